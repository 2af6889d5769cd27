/*
 * Runs graphs, described in JSON, against the screen, event and scene services and checks what
 * their actions and conditions do and when they end. Tests start a graph, let frames pass and read
 * screen states, loaded scenes or the collected notes. Some break off a run halfway, since the
 * operations it started go on without it and must not disturb a later run.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/graph/blackboard.h"
#include "engine/graph/graph_owner.h"
#include "korvane/services_test.h"

namespace korvane {
namespace {

using enum KRScreenState;

class KRGraphTasksTest : public ServicesTest {
protected:
    // The view component starts the graph, which is why a frame passes before the owner is
    // returned. Doubled braces are literal ones for fmt.
    GraphOwner& StartGraph(std::string_view graph) {
        SceneObject& object = Build(
            fmt::format(R"({{"components": {{"KRGraphOwnerView": {{}}, "GraphOwner": {{"graph": {}}}}}}})", graph));
        RunFrames();
        return object.Require<GraphOwner>();
    }
};

class StartCounter final : public KRECSSystem {
public:
    StartCounter(KREvent start, int& count) : _start(start), _count(count) {}

private:
    void Tick() override { _count += HasEventCallback(_start); }

    KREvent _start;
    int& _count;
};

TEST_F(KRGraphTasksTest, ATapOnAButtonMakesAGraphShowAScreenAndItsBroadcastReachesASystem) {
    int starts = 0;
    // The counter has to stand between the step that creates callback components and the one that
    // deletes them; a broadcast is then counted in one pass only.
    _root.update->EventCallbackHere(kStart).Add<StartCounter>(kStart, starts).DelHere<KREventCallback<>>();
    Scenes::Get().LoadNow("korvane/menus");
    RunFrames(3);
    ASSERT_EQ(_ui.GetScreenState(kLobby), Shown);

    InputDevice::Tap({10, 10});
    RunFrames(2);
    EXPECT_EQ(_ui.GetScreenState(kShop), Closed);

    // The tap near the corner opened nothing; this one in the middle brings up the shop. The
    // counter stays at 0 while the screen is still showing and reaches 1 once it is shown.
    InputDevice::Tap(Screen::Size() / 2.0f);
    RunFrames(2);
    EXPECT_EQ(_ui.GetScreenState(kShop), Showing);
    EXPECT_EQ(starts, 0);

    RunSeconds(0.5f);
    EXPECT_EQ(_ui.GetScreenState(kShop), Shown);
    EXPECT_EQ(_ui.GetScreenState(kLobby), Closed);
    EXPECT_EQ(starts, 1);
}

TEST_F(KRGraphTasksTest, AShowThatIsWaitedForEndsWithItsRunButTheScreenStillOpens) {
    Scenes::Get().LoadNow("korvane/menus");
    _events.AddListener(kWon, _listener, [&] { _notes += "won "; });
    const auto interrupt = [](GraphOwner& graph, char how) {
        if (how == 'S') graph.Stop();
        if (how == 'D') graph.GetObject().Destroy();
        // Restarting begins a new wait for the same screen. It alone gets to the broadcast, and
        // the single note proves that the stopped run did not go on as well.
        if (how == 'R') graph.Stop(), graph.Start();
    };
    for (const char how : {'S', 'D', 'R'}) {
        SCOPED_TRACE(how);
        _ui.CloseScreen(kShop);
        RunSeconds(0.5f);
        GraphOwner& graph = StartGraph(R"([{"ShowScreen": "Screens/Shop", "EndWhenState": true},
                                           {"BroadcastEvent": "Game/Won"}])");
        ASSERT_EQ(_ui.GetScreenState(kShop), Showing);

        interrupt(graph, how);
        RunSeconds(0.5f);
        EXPECT_EQ(_ui.GetScreenState(kShop), Shown);
        EXPECT_EQ(TakeNotes(), how == 'R' ? "won " : "");
    }
}

TEST_F(KRGraphTasksTest, AConditionHearsItsOwnCauseAndNoOther) {
    struct Case {
        const char *condition, *other, *cause;
    };
    // Each waiter must outlast the second graph and end with the third. Order matters: the last
    // case unloads the yard that the one before it left loaded.
    const Case cases[] = {
        {R"({"EventReceived": "Game/Won"})", R"({"BroadcastEvent": "Game/Start"})",
         R"({"BroadcastEvent": "Game/Won"})"},
        {R"({"ButtonClickedScreen": "Screens/Lobby/Play"})", R"({"ButtonClick": "Screens/Lobby/Shop"})",
         R"({"ButtonClick": "Screens/Lobby/Play"})"},
        {R"({"ToggleClickedScreen": "Screens/Lobby/Music"})", R"({"ToggleClick": "None"})",
         R"({"ToggleClick": "Screens/Lobby/Music"})"},
        {R"({"ShowScreen": "Screens/Shop"})", R"({"CloseScreen": "Screens/Shop"})",
         R"({"ShowScreen": "Screens/Shop"})"},
        {R"({"CloseScreen": "Screens/Shop"})", R"({"ShowScreen": "Screens/Shop"})",
         R"({"CloseScreen": "Screens/Shop"})"},
        {R"({"LoadScene": "Levels/Yard"})", R"({"LoadScene": "Levels/Cellar"})", R"({"LoadScene": "Levels/Yard"})"},
        {R"("LoadedScene")", R"({"UnloadScene": "Levels/Yard"})", R"({"LoadScene": "Levels/Yard"})"},
    };
    _ui.Register(kShop, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        const GraphOwner& waiter = StartGraph(fmt::format(R"({{"WaitUntil": {}}})", c.condition));
        StartGraph(c.other);
        RunFrames(4);
        EXPECT_TRUE(waiter.IsStarted());
        StartGraph(c.cause);
        RunFrames(4);
        EXPECT_FALSE(waiter.IsStarted());
    }
}

TEST_F(KRGraphTasksTest, SceneActionsWaitForTheirOperations) {
    Scenes::Get().LoadNow("korvane/cellar");
    Note(_scenes.OnSceneLoaded, "loaded");
    Note(_scenes.OnSceneUnloaded, "unloaded");
    _events.AddListener(kWon, _listener, [&] { _notes += "done"; });
    StartGraph(R"(["UnloadActiveScene", {"LoadScene": "Levels/Yard", "SetActive": true},
                   {"Check": {"LoadedScene": "Levels/Yard"}}, "ReloadScene", "UnloadActiveScene",
                   {"BroadcastEvent": "Game/Won"}])");
    RunFrames(20);
    // No note precedes the first loaded, although the graph opens with an unload. That done comes
    // last shows the broadcast waiting for the scene operations ahead of it.
    EXPECT_EQ(TakeNotes(), "loaded unloaded loaded unloaded done");
}

TEST_F(KRGraphTasksTest, ALoadOutlivesTheRunThatStartedItButEndsNoLaterRun) {
    SceneObject& object = Build(R"({"components": {"GraphOwner": {
        "graph": {"LoadScene": "@level"}, "variables": {"level": "Levels/Yard"}}}})");
    GraphOwner& graph = object.Require<GraphOwner>();
    // No view sits on this object, so the runs are started by hand. The first leaves its load of
    // the yard behind, and the second gets another value for the variable before it starts.
    graph.Start();
    graph.Stop();
    graph.Variables()["level"].Set(KRScene::Fresh());
    graph.Start();
    StartGraph(R"({"LoadScene": "Levels/Cellar"})").GetObject().Destroy();

    RunFrames(4);
    EXPECT_TRUE(_scenes.IsLoaded(kYard) && _scenes.IsLoaded(kCellar));
    EXPECT_TRUE(graph.IsStarted());
}

TEST_F(KRGraphTasksTest, AViewStartsAndStopsStateMachinesBeforeTrees) {
    // The tree comes first among the components, yet the machine's broadcast is heard first. Wait
    // keeps the tree running, so its end comes from the destruction and not from its own last
    // step.
    SceneObject& object = Build(R"({"components": {"KRGraphOwnerView": {},
        "GraphOwner": {"graph": [{"BroadcastEvent": "Game/Won"}, {"Wait": 9}]},
        "GraphOwner#2": {"graph": {"States": {"Only": {"do": {"BroadcastEvent": "Game/Start"}}}}}}})");
    for (const KREvent& event : {kStart, kWon}) {
        _events.AddListener(event, _listener, [&](KREvent heard) { _notes += fmt::format("{} ", heard); });
    }
    Note(object.GetComponents<GraphOwner>()[0]->Finished, "tree");
    Note(object.GetComponents<GraphOwner>()[1]->Finished, "machine");
    object.Destroy();
    RunFrames();
    EXPECT_EQ(TakeNotes(), "Game/Start Game/Won machine tree ");
}

}  // namespace
}  // namespace korvane
