#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "game/flow/flow_test.h"
#include "game/ids/comrades.h"
#include "game/ids/events.h"
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/sent_events.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/events/events_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr StuffPiece kRareRevolver{KRStuffs::Weapons__Revolver, Rarity::Rare};

/// A mission of the first level that has picked up some loot.
class MissionEndFlowTest : public FlowTest {
protected:
    MissionEndFlowTest() {
        EnterLevel();
        RunFrames(5);
        auto& loot = Get<TemporaryItemService>();
        loot.AddItem(KRTags::Items__Cash, 40, false);
        loot.AddItem(KRTags::Blueprints__Helmet, 3, false);
        loot.AddStuff(kRareRevolver, 2, false);
        _cashBefore = Cash();
        _stuffBefore = Count(Get<KRStuffService>().GetAvailableStuff());
    }

    static int Cash() { return Get<IItemService<int>>().Get(KRTags::Items__Cash); }
    static void Broadcast(const KREvent& event) { Get<IKREventsService>().Broadcast(event); }

    void ExpectLootCredited() const {
        EXPECT_EQ(Cash(), _cashBefore + 40);
        EXPECT_EQ(Get<IItemService<int>>().Get(KRTags::Blueprints__Helmet), 3);
        EXPECT_EQ(Count(Get<KRStuffService>().GetAvailableStuff()), _stuffBefore + 2);
    }

    void Continue() {
        Click(KRButtons::Screens__MissionResult__Continue);
        RunUntilShown(KRScreens::Screens__Lobby);
        RunSeconds(1);
    }

    void LoseByRefusingTheRevive() {
        Broadcast(KREvents::Game__PlayerDied);
        RunUntilShown(KRScreens::Popups__Revive);
        RunSeconds(0.5f);
        Press(KRScreens::Popups__Revive, "Window/Refuse");
        RunUntilShown(KRScreens::Screens__MissionResult);
    }

    /// Whether the game loop runs, which holds the player while it is paused.
    static void ExpectInPlay(bool isInPlay) { EXPECT_EQ((GetWorld().Query<With<Player, Lock>>().IsEmpty()), isInPlay); }

    int _cashBefore = 0;
    int _stuffBefore = 0;
};

TEST_F(MissionEndFlowTest, AWinCreditsTheLootOnceAndMovesTheCampaignOn) {
    auto& levels = Get<IKRLevelService>();
    levels.SetLevelComplete(true, levels.GetSelectedKRLevel());
    Broadcast(KREvents::Game__MissionWon);
    Broadcast(KREvents::Game__PlayerDied);  // A death in the frame of the win is no loss.
    RunUntilShown(KRScreens::Screens__MissionResult);

    ExpectLootCredited();
    EXPECT_EQ(levels.GetCurrentLevel(), 1);
    EXPECT_EQ(levels.GetSelectedLevelIndex(), 1);
    EXPECT_THAT(SentEvents("level_finish"), ElementsAre(HasSubstr(R"("state":"win")")));
    EXPECT_EQ(StateOf(KRScreens::Screens__Game), KRScreenState::Closed);

    Continue();
    ExpectLootCredited();
    EXPECT_EQ(Get<TemporaryItemService>().GetCount(KRTags::Items__Cash), 0);
    EXPECT_EQ(levels.GetCurrentLevel(), 1);
}

TEST_F(MissionEndFlowTest, ARefusedReviveIsALossThatCreditsTheLootAndKeepsTheLevel) {
    Broadcast(KREvents::Game__PlayerDied);
    RunUntilShown(KRScreens::Popups__Revive);
    ExpectInPlay(false);
    RunSeconds(0.5f);
    Press(KRScreens::Popups__Revive, "Window/Refuse");
    RunUntilShown(KRScreens::Screens__MissionResult);

    ExpectLootCredited();
    EXPECT_EQ(Get<IKRLevelService>().GetCurrentLevel(), 0);
    EXPECT_THAT(SentEvents("level_finish"), ElementsAre(HasSubstr(R"("state":"lose","lose_type":"die")")));
    Continue();
}

/// Else he would fight in the next missions without having been won.
TEST_F(MissionEndFlowTest, ALostMissionTakesALockedComradeOutOfTheSquad) {
    auto& comrades = Get<KRComradeService>();
    comrades.Equip(KRComrades::Buckshot, 1);  // As the helicopter of his level does.
    LoseByRefusingTheRevive();
    EXPECT_FALSE(comrades.IsEquip(KRComrades::Buckshot));
    EXPECT_FALSE(comrades.IsUnlock(KRComrades::Buckshot));
}

TEST_F(MissionEndFlowTest, ALostMissionTakesOutTheLevelsOwnComradeWhomItDoesNotKeep) {
    auto& comrades = Get<KRComradeService>();
    ASSERT_EQ(comrades.GetUnlockComradeOnLevel(Get<IKRLevelService>().GetSelectedKRLevel()), KRComrades::Rookie);
    ASSERT_FALSE(comrades.CheckComradeEquipAfterUnlockOnLevel(Get<IKRLevelService>().GetSelectedKRLevel()));
    for (const KRComrade& comrade : {KRComrades::Rookie, KRComrades::Buckshot}) comrades.Unlock(comrade);
    comrades.Equip(KRComrades::Rookie, 0);
    comrades.Equip(KRComrades::Buckshot, 1);
    LoseByRefusingTheRevive();
    EXPECT_FALSE(comrades.IsEquip(KRComrades::Rookie));
    EXPECT_TRUE(comrades.IsUnlock(KRComrades::Rookie));
    EXPECT_TRUE(comrades.IsEquip(KRComrades::Buckshot));
}

TEST_F(MissionEndFlowTest, AClaimedReviveBringsThePlayerBackAndAnOfferLeftToRunOutIsALoss) {
    Broadcast(KREvents::Game__PlayerDied);
    RunUntilShown(KRScreens::Popups__Revive);
    Press(KRScreens::Popups__Revive, "Window/Revive");
    RunSeconds(3);  // The advertisement.
    EXPECT_EQ(StateOf(KRScreens::Popups__Revive), KRScreenState::Closed);
    ExpectInPlay(true);
    EXPECT_EQ((GetWorld().Query<With<Player, CanControl>>().Count()), 1);

    Broadcast(KREvents::Game__AlarmExpired);
    RunUntilShown(KRScreens::Popups__Revive);
    RunSeconds(9);
    EXPECT_EQ(StateOf(KRScreens::Screens__MissionResult), KRScreenState::Closed);
    RunUntilShown(KRScreens::Screens__MissionResult, 120);
    EXPECT_THAT(SentEvents("level_finish"), ElementsAre(HasSubstr(R"("state":"lose")")));
}

TEST_F(MissionEndFlowTest, ThePauseHoldsTimeUntilItIsResumed) {
    Pause();
    RunFrames(5);
    EXPECT_EQ(Time::Scale(), 0);
    Click(KRButtons::Popups__Pause__Close);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NE(StateOf(KRScreens::Popups__Pause), KRScreenState::Shown);
    EXPECT_EQ(StateOf(KRScreens::Screens__Game), KRScreenState::Shown);
}

TEST_F(MissionEndFlowTest, AWinOrADeathDuringThePauseEndsIt) {
    for (const KREvent& outcome : {KREvents::Game__PlayerDied, KREvents::Game__MissionWon}) {
        Pause();
        Broadcast(outcome);
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), 1) << outcome.Name();
        EXPECT_NE(StateOf(KRScreens::Popups__Pause), KRScreenState::Shown) << outcome.Name();
        if (outcome != KREvents::Game__PlayerDied) continue;
        RunUntilShown(KRScreens::Popups__Revive);
        Press(KRScreens::Popups__Revive, "Window/Revive");
        RunSeconds(3);
    }
    RunUntilShown(KRScreens::Screens__MissionResult);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MissionEndFlowTest, QuittingFromThePauseLosesTheLoot) {
    LeaveLevel();
    EXPECT_EQ(Cash(), _cashBefore);
    EXPECT_EQ(Get<IItemService<int>>().Get(KRTags::Blueprints__Helmet), 0);
    EXPECT_THAT(SentEvents("level_finish"), ElementsAre(HasSubstr(R"("state":"quit")")));
    EXPECT_EQ(StateOf(KRScreens::Screens__MissionResult), KRScreenState::Closed);
}

TEST_F(FlowTest, AnAdvertisementFollowsTheResultsAfterTheThirdMissionUnlessTheCashWasMultiplied) {
    const auto finishMission = [&](int mission, bool isMultiplied) {
        Restart([mission] { Preferences::Get().SetInt("CurrentMission", mission); });
        StartFlow();
        EnterLevel();
        RunFrames(5);
        Get<IKREventsService>().Broadcast(KREvents::Game__PlayerDied);
        RunUntilShown(KRScreens::Popups__Revive);
        Click(KRButtons::Popups__Revive__Refuse);
        RunUntilShown(KRScreens::Screens__MissionResult);
        if (isMultiplied) Get<TemporaryItemService>().SelectMultiplier();
        Click(KRButtons::Screens__MissionResult__Continue);
        RunFrames(2);
        return StateOf(KRScreens::Popups__Ads_Timer);
    };
    EXPECT_EQ(finishMission(3, false), KRScreenState::Closed);
    EXPECT_EQ(finishMission(4, true), KRScreenState::Closed);
    EXPECT_NE(finishMission(4, false), KRScreenState::Closed);
    RunUntilShown(KRScreens::Screens__Lobby);
    EXPECT_THAT(SentEvents("video_ads_available"), ElementsAre(HasSubstr(R"("placement":"ad_on_mission_end")")));
}

}  // namespace
}  // namespace game
