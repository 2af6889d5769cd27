/*
 * Plays the screens around the missions by taps, at three window sizes, and checks through the
 * services that a second run on the same save folder finds the results. One test starts with an
 * empty deck, equips and upgrades comrades, then claims from the daily tasks, the achievements and
 * the beginners' path. The other fills the deck through the service and lets a fifth comrade take
 * a slot by taps. In both, the first run sits in a block of its own, so it has ended before the
 * second starts. The helpers wait for the screen that a tap should open or close before they
 * return, which lets the steps follow one another directly.
 */
#include <gmock/gmock.h>

#include "game/ids/comrades.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/movement/movement.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/root/start.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "playtest/robot.h"
#include "playtest/sight.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr int kCash = 6000;          // pays two upgrades and completes the cash tasks of the day and of good
constexpr int kPathExperience = 40;  // the first reward of the beginners' path
constexpr float kStep = 0.05f;       // seconds of a short wait for a screen to settle

/// With PLAYTEST_SHOTS naming a folder, each screen that the player reaches is drawn there.
void Picture(Robot& hands, glm::ivec2 size, std::string_view name) {
    // Counts on through all tests and sizes of the process, so the pictures sort in the order they
    // were taken: the first could be 540x960_01_comrades.png. It stands still while no folder is
    // named.
    static int taken = 0;
    const char* folder = std::getenv("PLAYTEST_SHOTS");
    if (!folder) return;
    hands.Run().SavePicture(std::filesystem::path(folder) /
                            fmt::format("{}x{}_{:02}_{}.png", size.x, size.y, ++taken, name));
}

/// The comrades whose figures stand in the lobby.
std::vector<KRComrade> StandingInTheLobby(const GameRun& run) {
    std::vector<KRComrade> standing;
    for (const Entity figure : run.GetWorld().Query<With<ComradePreview, ComradeRef>>()) {
        // Matching the query is not enough: a figure counts only while its object is active in the
        // scene.
        if (ObjectOf(figure).IsActiveInHierarchy()) standing.push_back(figure.Get<ComradeRef>().Comrade);
    }
    return standing;
}

/// A player who sets up the squad and claims the tasks by tapping, and who finds it all again after a restart. Every
/// tap fails on a button that is covered or cut off, so each window size is played through.
class MetaScreensTest : public testing::TestWithParam<glm::ivec2> {
protected:
    // Called once for each run; the folder stays the same within a test, and that is all the two
    // runs share.
    RunSettings Settings() const {
        RunSettings settings;
        settings.engine.saveFolder = _save.Path();
        settings.size = GetParam();
        return settings;
    }

    /// Three comrades met, and the wallet's cash and path experience given as a mission would have.
    static void PrepareSave() {
        auto& comrades = GameRun::Get<KRComradeService>();
        for (const KRComrade& comrade : {KRComrades::Rookie, KRComrades::Buckshot, KRComrades::Doc}) {
            comrades.Unlock(comrade);
        }
        // Empties every slot, so the deck starts out the same whether or not unlocking fills it.
        // The comrade equipped first by a tap is then expected in slot 0.
        for (int slot = 0; slot < KRComradeService::kSlotsInDeck; ++slot) comrades.Unequip(slot);
        auto& wallet = GameRun::Get<IItemService<int>>();
        wallet.Add(KRTags::Items__Cash, kCash);
        wallet.Add(KRTags::Items__BeginnersPathExp, kPathExperience);
    }

    /// Into the station of the comrades, on the right of the lobby.
    static void WalkToComrades(Robot& hands) {
        // Two timed legs, a slanting one and then one straight along y. Neither looks at where the
        // player stands, so a new lobby layout or walking speed shows up as a wait for the
        // comrades' screen that is not met.
        Steer(hands, {0.8f, 0.5f}, 0.75f);
        Steer(hands, {0, 1}, 0.35f);
        hands.Until(KRScreens::Screens__Comrades);
    }

    // Sets the stick again before each frame and lets go at the end, so each leg starts from a
    // released stick.
    static void Steer(Robot& hands, Vec2 direction, float seconds) {
        for (int frame = 0; frame < hands.Run().FramesIn(seconds); ++frame) {
            hands.Steer(direction);
            hands.Run().RunFrame();
        }
        hands.ReleaseStick();
    }

    // The name serves both as the button to tap and as the name of the picture. The half second
    // lets the popup settle before it is drawn or tapped.
    void OpenComrade(Robot& hands, std::string_view name) {
        hands.Tap(name);
        hands.Until(KRScreens::Popups__Comrade_Info);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), name);
    }

    /// Claims with `button` and takes the rewards that it shows.
    void Claim(Robot& hands, std::string_view button) {
        // The button may be a path or just a label, such as the "20" of a chest.
        hands.Tap(button);
        hands.Until(KRScreens::Popups__Rewards);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "rewards");
        hands.Tap("Popups/Rewards/Claim");
        // Gives the screen beneath back to the caller, so that claims can follow one another; a
        // tap made while the rewards still cover it would fail.
        hands.Until("the rewards closed", [] { return !IsShown(KRScreens::Popups__Rewards); });
        hands.Wait(0.5f);
    }

    // Finds the task by the lowercase word "cash" in its description and returns the first match,
    // so a reworded description can break the lookup. The reference is to the task itself and not
    // to an element of the list, so a temporary list will do as long as the task lives on.
    static const IGameTask& CashTask(const TaskList& tasks) {
        for (const IGameTask* task : tasks) {
            if (task->GetDescription().find("cash") != std::string::npos) return *task;
        }
        // GoogleTest reports the exception as a failure of the running test.
        throw std::runtime_error("no task counts the cash");
    }

    // Made anew for each test and size, so no case sees the progress of another, and kept until
    // both runs of its test are over.
    test::TemporaryFolder _save;
};

TEST_P(MetaScreensTest, ASquadAndClaimsMadeByTapsAreThereAfterARestart) {
    {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        hands.ReachLobby();
        PrepareSave();
        // Lets the game run briefly after the direct changes to the services, before the first
        // input.
        hands.Wait(kStep);

        WalkToComrades(hands);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "comrades");
        OpenComrade(hands, "Doc");
        hands.Tap("Popups/Comrade Info/Equip");
        // With a free slot, equipping closes the info by itself; with a full deck it leads to the
        // choice of a slot, as the other test shows.
        hands.Until("the deck", [] { return !IsShown(KRScreens::Popups__Comrade_Info); });
        OpenComrade(hands, "Buckshot");
        hands.Tap("Screens/ComradesUpgrade/Upgrade");
        hands.Wait(0.3f);
        // The second of the two upgrades that the cash pays for. Both are needed for the level
        // checked after the restart.
        hands.Tap("Screens/ComradesUpgrade/Upgrade");
        hands.Wait(0.3f);
        Picture(hands, GetParam(), "upgraded");
        hands.Tap("Popups/Comrade Info/Close");
        hands.Until("the deck", [] { return !IsShown(KRScreens::Popups__Comrade_Info); });
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "deck");
        hands.Tap("Screens/Comrades/Close");
        hands.Until(KRScreens::Screens__Lobby);

        hands.Tap("Screens/Lobby/Daily Missions");
        hands.Until(KRScreens::Popups__DailyMissions);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "daily");
        // The path names no particular task. That it was the cash task which got claimed is
        // checked after the restart.
        Claim(hands, "Popups/DailyMissions/Receive Task");
        Claim(hands, "20");  // the first chest, by its threshold
        hands.Tap("Popups/DailyMissions/Open Achivements");
        hands.Until(KRScreens::Popups__Achievements);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "achievements");
        Claim(hands, "Popups/Achievements/Receive Task");
        // The achievements were opened from the daily missions, yet a single close leads from them
        // back to the lobby.
        hands.Tap("Screens/Missions Board/Close");
        hands.Until(KRScreens::Screens__Lobby);

        hands.Tap("Screens/Lobby/BeginnersPath");
        hands.Until(KRScreens::Screens__Beginners_Path);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "path");
        Claim(hands, "Screens/Beginners Path/Receive Task");
        Claim(hands, "40");  // the first reward, by its threshold
        Picture(hands, GetParam(), "path_claimed");
        hands.Tap("Screens/Beginners Path/Close");
        hands.Until(KRScreens::Screens__Lobby);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "lobby");
    }

    // Nothing is prepared in this run, so whatever the checks below find must have come from the
    // save.
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    const auto& comrades = GameRun::Get<KRComradeService>();
    EXPECT_EQ(comrades.GetComradeInSlot(0), KRComrades::Doc);
    // Two upgrades were bought and the level is 2, so levels count from 0.
    EXPECT_EQ(comrades.GetLevel(KRComrades::Buckshot), 2);
    EXPECT_TRUE(CashTask(GameRun::Get<DailyTasksService>().GetDayTasks()).IsRewardReceived());
    EXPECT_EQ(GameRun::Get<DailyTasksService>().GetCountOfOpenedChests(), 1);
    EXPECT_TRUE(CashTask(GameRun::Get<AchievementsService>().GetTasks()).IsRewardReceived());
    const auto& path = GameRun::Get<BeginnersPathService>();
    // Claiming one task and one reward must not mark the whole path as completed.
    EXPECT_FALSE(path.CheckTotalCompletedTasks());
    EXPECT_EQ(path.GetCountOfReceivedRewards(), 1);
}

TEST_P(MetaScreensTest, AComradeJoinsAFullSquadInTheSlotThatThePlayerTaps) {
    // Slots count from 0, so with four in the deck this is 3.
    constexpr int kLastSlot = KRComradeService::kSlotsInDeck - 1;
    {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        hands.ReachLobby();
        auto& comrades = GameRun::Get<KRComradeService>();
        int slot = 0;
        for (const KRComrade& comrade :
             {KRComrades::Rookie, KRComrades::Buckshot, KRComrades::Doc, KRComrades::Fuse, KRComrades::Ember}) {
            comrades.Unlock(comrade);
            // Rookie, Buckshot, Doc and Fuse take slots 0 to 3. By then the slot has reached 4, so
            // Ember is unlocked but not equipped, which leaves a full deck and one comrade
            // waiting.
            if (slot < KRComradeService::kSlotsInDeck) comrades.Equip(comrade, slot++);
        }
        hands.Wait(kStep);

        WalkToComrades(hands);
        OpenComrade(hands, "Ember");
        hands.Tap("Popups/Comrade Info/Equip");
        // No slot is free, so the tap on Equip must ask which comrade is to make room.
        hands.Until(KRScreens::Popups__Comrade_Selection);
        hands.Wait(0.5f);
        Picture(hands, GetParam(), "choosing");
        hands.Tap("Popups/Comrade Selection/Equip");  // the frontmost of the four: the last slot
        hands.Until("the deck", [] { return !IsShown(KRScreens::Popups__Comrade_Selection); });
        // The mode is kept by the service, apart from the popup, so the popup's closing alone does
        // not prove that it has ended.
        EXPECT_FALSE(comrades.IsSelectMode());
        hands.Tap("Screens/Comrades/Close");
        hands.Until(KRScreens::Screens__Lobby);
        // Compared without regard to order, since the figures come in whatever order the query
        // gives. Ember stands in for Fuse, and the other three are untouched.
        EXPECT_THAT(StandingInTheLobby(run), testing::UnorderedElementsAre(KRComrades::Rookie, KRComrades::Buckshot,
                                                                           KRComrades::Doc, KRComrades::Ember));
        // Their eyes follow the player.
        const Entity player = run.GetWorld().Query<With<Player, Character, Spawned>>().First().value();
        const Entity lookGoal = run.GetWorld().Query<With<LookGoal>>().First().value();
        // Compared by distance with a small tolerance, as the positions are floating-point values.
        EXPECT_LT(Distance(PositionOf(lookGoal), PositionOf(player)), 0.01f);
    }

    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    const auto& comrades = GameRun::Get<KRComradeService>();
    EXPECT_EQ(comrades.GetComradeInSlot(kLastSlot), KRComrades::Ember);
    // Giving the slot away must also take Fuse out of the deck for good, not just out of the
    // lobby.
    EXPECT_FALSE(comrades.IsEquip(KRComrades::Fuse));
}

// The last argument names each case after its size, as in 540x960. GoogleTest wants such names
// unique and made of letters, digits and underscores, so a new size must not repeat one already
// listed.
INSTANTIATE_TEST_SUITE_P(Sizes, MetaScreensTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024), glm::ivec2(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace playtest
