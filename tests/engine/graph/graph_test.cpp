/*
 * Runs graphs written as JSON through a GraphOwner and compares the words that their tasks say.
 * The text goes in as graphs/main, Load builds an object that refers to it, and Start also reports
 * the end as "done" or "failed". Tasks and the Finished handler append to one Stage, so the string
 * shows the order of events; Said empties it for the next check. Raised events drive the Heard
 * conditions, and running frames moves the graph on.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/graph/action_task.h"
#include "engine/graph/condition_task.h"
#include "engine/graph/graph_owner.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Stage {
    std::string said;
    Signal<std::string> events;
};

// Ends each word with a space, which is why the expected strings end with one.
void Say(const std::string& text) { PerRun<Stage>().said += text + ' '; }

class SayActionTask final : public ActionTask {
    void OnExecute() override {
        if (_text.Get() == "!") Fail("Lost for words");
        // Stops the owner from within its own action. Finished is raised inside Stop, so "failed"
        // is said before "stop", and the next step of the sequence no longer runs.
        if (_text.Get() == "stop") Agent().Require<GraphOwner>().Stop(false);
        Say(_text.Get());
        EndAction();
    }

    Parameter<std::string> _text;
    // The listed fields are those that a graph can fill. The parameter takes plain text or a
    // variable such as "@word", which is read at each execution.
    KR_FIELDS(_text);
};

/// Ends from a task two frames later, and tells of every hook.
class ErrandActionTask final : public ActionTask {
    void OnInit() override { Say("init:" + Agent().Name()); }
    // The scope lasts as long as this run of the action. Passing it to the coroutine makes the
    // wait end with the run, so an interrupted errand never says "back".
    void OnExecute() override { Go(RunScope()); }
    void OnStop(bool interrupted) override { Say(interrupted ? "interrupted" : "stopped"); }
    void OnPause() override { Say("paused"); }
    void OnResume() override { Say("resumed"); }

    Task<> Go(Scope&) {
        co_await Frames(2);
        Say("back");
        EndAction();
    }
};

class HeardConditionTask final : public ConditionTask {
    void OnInit() override {
        // Subscribes once, at initialisation, and so hears events also while no transition is
        // watching. Such a report must be dropped later and not kept for the next watch.
        PerRun<Stage>().events.Subscribe(*this, [this](const std::string& event) {
            if (event == _event) ReportOnce();
        });
    }

    std::string _event;
    KR_FIELDS(_event);
};

class GraphTest : public test::EngineTest {
protected:
    // Graphs name these types without their suffix, as Say, Errand and Heard, so they must be
    // registered before a graph is loaded.
    GraphTest() { TypeRegistry::Get().Add<SayActionTask, ErrandActionTask, HeardConditionTask>(); }

    static GraphOwner& Load(std::string_view graph) {
        Provide("graphs/main", graph);
        return Build(R"({"name": "Own", "components": {"GraphOwner": {
            "graph": "graphs/main", "variables": {"word": "first", "flag": false, "count": 2}}}})")
            .Require<GraphOwner>();
    }

    static GraphOwner& Start(std::string_view graph) {
        GraphOwner& owner = Load(graph);
        // Subscribed before Start, because a graph without waits finishes inside that call.
        owner.Finished.Subscribe(owner, [](bool success) { Say(success ? "done" : "failed"); });
        owner.Start();
        return owner;
    }

    // Reading also empties the text, so the next check sees new words alone.
    static std::string Said() { return std::exchange(PerRun<Stage>().said, {}); }

    /// What is said in a frame that follows these events.
    std::string After(std::initializer_list<const char*> events = {}) {
        // Raised before the frame runs, so all the events are waiting together when the graph next
        // looks at its conditions.
        for (const char* event : events) PerRun<Stage>().events.Raise(event);
        RunFrames();
        return Said();
    }
};

TEST_F(GraphTest, TreesRunWithinOneFrameUntilSomethingWaits) {
    Provide("graphs/greet", R"([{"Say": "hello"}, {"Say": "@word"}])");
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Say": "a"}, {"Say": "b"}, {"WaitFrames": "@count"}, {"Say": "c"}])", "a b | | c done | "},
        {R"(["graphs/greet", {"Set": "@word", "to": "again"}, "graphs/greet"])", "hello first hello again done | | | "},
        {R"([{"Check": "@flag"}, {"Say": "a"}])", "failed | | | "},
        {R"({"Selector": [{"Check": "@flag"}, {"Say": "a"}, {"Say": "b"}]})", "a done | | | "},
        {R"({"If": [{"Not": "@flag"}, {"Equals": "@count", "value": 2}], "then": ["WaitFrames", {"Say": "a"}]})",
         "| a done | | "},
        {R"({"If": {"Any": ["@flag", {"Equals": "@word", "value": "x"}]}, "else": {"Say": "b"}})", "b done | | | "},
        {R"({"Parallel": [[{"WaitFrames": 2}, {"Say": "a"}], {"Say": "b"}]})", "b | | a done | "},
        {R"({"Race": [[{"WaitFrames": 2}, {"Say": "a"}], ["WaitFrames", {"Say": "b"}]]})", "| b done | | "},
        {R"({"Race": [{"WaitFrames": 2}, {"Repeat": {"Say": "a"}}]})", "a | a | done | "},
        {R"({"While": {"Not": "@flag"}, "do": ["WaitFrames", {"Set": "@flag", "to": true}]})", "| done | | "},
        {R"([{"Say": "stop"}, {"Say": "a"}])", "failed stop | | | "},
        {R"({"States": {"A": {"do": {"Say": "a"}, "next": "B"}, "B": {"do": ["WaitFrames", {"GoTo": "End"}, {"Say": "b"}]}}})",
         "a | done | | "},
    };
    for (const auto& [graph, expected] : cases) {
        Start(graph);
        // A bar marks the start of each frame, and what stands before the first bar was said
        // inside Start. With count = 2, "a b | | c done | " means that c came in the second frame.
        for (int frame = 0; frame < 3; ++frame) Say("|"), RunFrames();
        EXPECT_EQ(Said(), expected) << graph;
    }
}

TEST_F(GraphTest, OnlyUnscaledAndFrameWaitsEndAtTimeScaleZero) {
    Start(R"([{"TimeScale": 0}, {"Parallel": [[{"Wait": 0.5}, {"Say": "scaled"}],
        [{"Wait": 0.5, "unscaled": true}, {"WaitFrames": 2}, {"Say": "unscaled"}, {"TimeScale": 1}]]}])");
    RunSeconds(0.9f);
    // The unscaled branch waits 0.5 s and two frames, then sets the scale back to 1. Less than 0.4
    // s of the 0.9 are left for the scaled wait, which needs 0.5; the next 0.2 s complete it.
    EXPECT_EQ(Said(), "unscaled ");
    RunSeconds(0.2f);
    EXPECT_EQ(Said(), "scaled done ");
}

// Play holds a machine of its own, whose "quit" transition leads out to the outer state Left. The
// "any" transitions apply in whichever outer state is current. The "wave" transition has no "to":
// it runs its steps and stays in Fight.
constexpr const char* kMission = R"({
  "States": {
    "Play": {
      "do": {"States": {
        "Fight": {"on": [{"when": {"Heard": "pause"}, "to": "Paused"},
                         {"when": {"Heard": "wave"}, "do": [{"Say": "wave"}, "WaitFrames", {"Say": "over"}]}]},
        "Paused": {"do": {"Say": "paused"},
                   "on": [{"when": {"Heard": "resume"}, "do": {"Say": "resumed"}, "to": "Fight"},
                          {"when": {"Heard": "quit"}, "to": "Left"}]}}}},
    "Won": {"do": {"Say": "won"}},
    "Lost": {"do": {"Say": "lost"}},
    "Left": {"do": {"Say": "left"}, "next": "End"}},
  "any": [{"when": {"Heard": "won"}, "to": "Won"}, {"when": {"Heard": "died"}, "to": "Lost"}]})";

TEST_F(GraphTest, ConditionsHearOnlyWhileTheyAreWatched) {
    EXPECT_TRUE(Start(kMission).IsStateMachine());
    EXPECT_EQ(After({"wave"}), "wave ");
    EXPECT_EQ(After(), "over ");
    EXPECT_EQ(After({"pause"}), "paused ");
    // Paused does not watch for "wave", so it is lost and is not made up for on the return to
    // Fight.
    EXPECT_EQ(After({"wave", "resume"}), "resumed ");
    // Fight does not watch for "quit". The empty frame that follows shows that the report was not
    // saved up for Paused either.
    EXPECT_EQ(After({"quit", "pause"}), "paused ");
    EXPECT_EQ(After(), "");
    EXPECT_EQ(After({"quit"}), "left done ");
}

TEST_F(GraphTest, TheFirstOutcomeWinsOnceFromUnderAPopup) {
    Start(kMission);
    EXPECT_EQ(After({"pause"}), "paused ");
    // "died" was raised first, but the order of the transitions decides, and "won" is listed
    // before it. The outer machine also goes before the inner one, so "resumed" is not said.
    EXPECT_EQ(After({"died", "resume", "won"}), "won ");
    EXPECT_EQ(After({"won"}), "");
}

TEST_F(GraphTest, AReportThatNobodyTakesLastsOneFrame) {
    GraphOwner& owner = Start(R"({"WaitUntil": {"Heard": "go"}})");
    // A paused owner does not look at its conditions, so the report of "go" runs out before the
    // owner resumes.
    owner.SetPaused(true);
    After({"go"});
    owner.SetPaused(false);
    EXPECT_EQ(After(), "");
    EXPECT_EQ(After({"go"}), "done ");
}

TEST_F(GraphTest, StatesThatNeverWaitTakeAFrameForEachRound) {
    Start(R"({"States": {"A": {"do": {"Say": "a"}, "next": "B"}, "B": {"do": {"Say": "b"}, "next": "A"}}})");
    // A and B each get one turn, and the return to A waits for the next frame. Without that limit
    // the ring would spin forever inside Start.
    EXPECT_EQ(Said(), "a b ");
    EXPECT_EQ(After(), "a b ");
}

TEST_F(GraphTest, AnActionIsInitialisedPerAgentAndItsScopeEndsWithItsRun) {
    GraphOwner& owner = Start(R"(["Errand"])");
    owner.SetEnabled(false);
    owner.SetEnabled(true);
    owner.Stop();
    // One frame more than the errand needs, so a coroutine that outlived Stop would show up as
    // "back".
    RunFrames(3);
    EXPECT_EQ(Said(), "init:Own paused resumed interrupted done ");

    owner.Start();
    RunFrames(3);
    // No second "init", since the agent is the same as before. A new agent brings one, as the next
    // part shows.
    EXPECT_EQ(Said(), "back stopped done ");

    owner.SetAgent(SceneObject::Create("Other"));
    owner.Start();
    // Destroying the object pauses the running action first, then interrupts it.
    owner.GetObject().Destroy();
    RunFrames(3);
    EXPECT_EQ(Said(), "init:Other paused interrupted done ");
}

TEST_F(GraphTest, ACopyHasItsOwnTasksAndVariables) {
    // Load does not subscribe to Finished, so no "done" is said here. The original still has
    // "first" after the copy's variable was set.
    GraphOwner& original = Load(R"({"Say": "@word"})");
    GraphOwner& copy = Instantiate(original.GetObject()).Require<GraphOwner>();
    copy.Variables()["word"].Set("second");
    copy.Start();
    original.Start();
    EXPECT_EQ(Said(), "second first ");
}

TEST_F(GraphTest, AnErrorFailsItsActionAndNamesItsPlace) {
    const test::ExpectedErrors errors;
    Start(R"({"Selector": [
        {"Say": "!"}, {"Say": "on"}]})");
    EXPECT_EQ(Said(), "on done ");
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("SayActionTask at graphs/main.json:2")));
}

TEST_F(GraphTest, FaultsAreRefusedAtLoadWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Dance")", "there is no ActionTask 'Dance'"},
        {R"({"WaitUntil": "Errand"})", "there is no ConditionTask 'Errand'"},
        {R"({"States": {"A": {"next": "B"}}})", "there is no state 'B'"},
        {R"({"States": {"A": {"on": [{"to": "A"}]}}})", "Transition needs 'when'"},
        {R"({"Say": "@nothing"})", "there is no variable 'nothing'"},
        {R"({"Set": "flag", "to": true})", "a variable is written \"@flag\""},
        {R"({"Say": "a", "loud": true})", "has no field 'loud'"},
        {R"({"Errand": 1})", "takes no value"},
        {R"("graphs/main")", "'graphs/main' holds itself"},
        {R"("graphs/other")", "there is no file 'graphs/other'"},
    };
    for (const auto& [step, fault] : cases) {
        // Puts the step on the second line, where every fault must be located. The faults come
        // from Load, before anything has run.
        const std::string graph = fmt::format("[\n{}]", step);
        EXPECT_THAT(test::ThrownBy([&] { Load(graph); }), AllOf(HasSubstr("graphs/main.json:2"), HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace engine
