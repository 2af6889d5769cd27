#include <gtest/gtest.h>

#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/root/start.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/events/events_service.h"
#include "playtest/bot.h"
#include "playtest/errands.h"
#include "support/campaign.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;                     // seconds of play
constexpr const char* kStandingLevel = "Bomb Tutorial";  // where a player who stands still is beaten
constexpr float kWalkIn = 4;                             // seconds
constexpr int kPausedFrames = 30;
constexpr int kBestMultiplier = 3;  // of the result's bar

int Cash() { return GameRun::Get<IItemService<int>>().Get(KRTags::Items__Cash); }

/// A player who taps too often, at the wrong moments, and leaves in the middle of things.
class BadInputTest : public testing::Test {
protected:
    BadInputTest() { _settings.engine.saveFolder = _save.Path(); }

    /// A game on the save of this test, started and through to the lobby.
    struct Session {
        explicit Session(const RunSettings& settings) : run(settings) {
            StartGame();
            hands.ReachLobby();
        }

        GameRun run;
        Robot hands{run};
    };

    /// Two taps on the same spot, the second in the frames right after the first, whatever it meets then.
    static void DoubleTap(Robot& hands, std::string_view button) {
        std::optional<Vec2> point;
        hands.Until(button, [&] {
            for (const SeenButton& seen : VisibleButtons()) {
                if (seen.IsCalled(button)) point = seen.FreePoint();
            }
            return point.has_value();
        });
        hands.TapAt(*point);
        hands.TapAt(*point);
    }

    /// The application sent to the background for a moment, and back.
    static void PauseTheApplication(Robot& hands) {
        Engine::Get().SetPaused(true);
        for (int frame = 0; frame < kPausedFrames; ++frame) hands.Run().RunFrame();
        Engine::Get().SetPaused(false);
    }

    test::TemporaryFolder _save;
    RunSettings _settings;
};

TEST_F(BadInputTest, DoubleTapsAndPausesThroughTheLoopStartOneMissionAndPayItsLootOnce) {
    Session session(_settings);
    Robot& hands = session.hands;
    const int cashBefore = Cash();
    DoubleTap(hands, "Screens/Lobby/Map");
    PauseTheApplication(hands);
    hands.Until(KRScreens::Screens__LevelsMap);
    hands.Wait(1);
    // The second tap on the lobby's button may already have met the map's, which stands in the same place.
    if (!IsShown(KRScreens::Popups__SelectLevel)) DoubleTap(hands, "Screens/LevelsMap/SelectLevel");
    hands.Until(KRScreens::Popups__SelectLevel);
    DoubleTap(hands, "Popups/SelectLevel/StartLevel");
    PauseTheApplication(hands);
    hands.Until(KRScreens::Screens__Game);
    ASSERT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won);

    hands.Until(KRScreens::Screens__MissionResult);
    hands.Wait(2);
    const int collected = GameRun::Get<TemporaryItemService>().GetCount(KRTags::Items__Cash);
    DoubleTap(hands, "Screens/MissionResult/Reward");  // The multiplier, paid for with an advert.
    PauseTheApplication(hands);
    hands.Until("the multiplier", [] { return GameRun::Get<TemporaryItemService>().IsMultiplierSelected(); });
    hands.Wait(2);
    const int loot = GameRun::Get<TemporaryItemService>().GetCount(KRTags::Items__Cash);
    EXPECT_GT(loot, collected);
    EXPECT_LE(loot, collected * kBestMultiplier);  // Once.
    DoubleTap(hands, "Screens/MissionResult/Continue");
    hands.Until(KRScreens::Screens__Lobby);
    EXPECT_EQ(Cash(), cashBefore + loot);
    EXPECT_EQ(GameRun::Get<IKRLevelService>().GetCurrentMission(), 2);
}

TEST_F(BadInputTest, AReviveAdvertClosedEarlyRevivesNoOneAndLeavesTheOfferToRefuse) {
    Session session(_settings);
    Robot& hands = session.hands;
    EnterLevel(hands, {.level = test::CampaignIndexOf(kStandingLevel)});  // Still closed on the map.
    StandUntilBeaten(hands, kWalkIn);

    hands.Tap("Popups/Revive/Revive");
    hands.Wait(1);
    PauseTheApplication(hands);
    hands.Tap("panel/Content/Close");
    hands.Wait(1);
    EXPECT_TRUE(IsShown(KRScreens::Popups__Revive));
    EXPECT_EQ((hands.Run().GetWorld().Query<With<Player, CanControl>, Without<Lock>>().Count()), 0);
    hands.Tap("Popups/Revive/Refuse");
    hands.Until(KRScreens::Screens__MissionResult);
    hands.Tap("Screens/MissionResult/Continue");
    hands.Until(KRScreens::Screens__Lobby);
}

TEST_F(BadInputTest, ClosingTheGameInAMissionLosesOnlyThatMissionsLoot) {
    int cashAfterTheFirst = 0;
    {
        Session session(_settings);
        Robot& hands = session.hands;
        for (int mission = 1; mission <= 2; ++mission) {
            if (mission == 2) cashAfterTheFirst = Cash();
            EnterLevel(hands);
            if (mission == 2) break;
            ASSERT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won);
            LeaveMission(hands, MissionOutcome::Won);
        }
        ASSERT_EQ(Bot(hands).PlayFor(30), MissionOutcome::Running);
        ASSERT_GT(GameRun::Get<TemporaryItemService>().GetCount(KRTags::Items__Cash), 0);
    }
    Session again(_settings);
    EXPECT_EQ(Cash(), cashAfterTheFirst);
    EXPECT_EQ(GameRun::Get<IKRLevelService>().GetCurrentMission(), 2);
}

}  // namespace
}  // namespace playtest
