#include <gmock/gmock.h>

#include <functional>
#include <tuple>
#include <vector>

#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "game/flow/flow_test.h"
#include "game/ids/comrades.h"
#include "game/ids/events.h"
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/model/waves/waves.h"
#include "game/sent_events.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/ecs/lifecycle.h"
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

/// The result screen comes 5.5 s after the win. A game that ends in between has the win, its loot (what the player
/// picked up after it too) and the campaign's step at its next start, once, however often the mission was won.
TEST_F(MissionEndFlowTest, AGameThatEndsBeforeTheResultScreenCreditsTheWinAtItsNextStart) {
    auto& comrades = Get<KRComradeService>();
    comrades.Equip(KRComrades::Rookie, 0);  // The level's own comrade, whom it unlocks and does not keep.
    const KRLevel level = Get<IKRLevelService>().GetSelectedKRLevel();
    GetWorld().Create(MissionWinRequest{});
    RunSeconds(1);
    Get<TemporaryItemService>().AddItem(KRTags::Items__Cash, 5, false);
    GetWorld().Create(MissionWinRequest{});  // The last enemy of the wave, who fell later.
    RunSeconds(1);
    ASSERT_EQ(StateOf(KRScreens::Screens__MissionResult), KRScreenState::Closed);

    for (int start = 0; start < 2; ++start) {
        Restart();
        StartFlow();
        auto& levels = Get<IKRLevelService>();
        EXPECT_TRUE(levels.IsLevelCompleted(level));
        EXPECT_EQ(levels.GetCurrentLevel(), 1);
        EXPECT_EQ(levels.GetCurrentMission(), 2);
        EXPECT_EQ(Cash(), _cashBefore + 45);
        EXPECT_EQ(Get<IItemService<int>>().Get(KRTags::Blueprints__Helmet), 3);
        EXPECT_EQ(Count(Get<KRStuffService>().GetAvailableStuff()), _stuffBefore + 2);
        EXPECT_TRUE(Get<KRComradeService>().IsUnlock(KRComrades::Rookie));
        EXPECT_FALSE(Get<KRComradeService>().IsEquip(KRComrades::Rookie)) << start;
    }
}

TEST_F(MissionEndFlowTest, AWinThatTheResultScreenCreditedIsNotCreditedAgainAtTheNextStart) {
    GetWorld().Create(MissionWinRequest{});
    RunUntilShown(KRScreens::Screens__MissionResult);
    Continue();
    Restart();
    StartFlow();
    EXPECT_EQ(Get<IKRLevelService>().GetCurrentMission(), 2);
    ExpectLootCredited();
}

/// Paid by an advertisement, an offer of the level is earned after the frame's systems have run, and they grant it in
/// the next frame. A game that ends in between has what of it outlasts the level at its next start, once; one that
/// ends after has it once.
TEST_F(MissionEndFlowTest, AnOfferEarnedAsTheGameEndsIsGrantedAtTheNextStartOnce) {
    const auto boxes = [] { return Get<LootBoxService>().GetLootBoxCount(KRTags::LootBox__Reward); };
    const std::vector<std::tuple<KRTag, std::function<int()>>> offers{{KRTags::Rewards__ExtraCash, &Cash},
                                                                      {KRTags::Rewards__Reward_Loot_Box, boxes}};
    for (const auto& [offer, held] : offers) {
        for (const bool isGranted : {false, true}) {
            auto& rewards = Get<RewardService>();
            rewards.SetOpenCount(offer, 1);  // The first may be free, and this one takes an advertisement.
            rewards.SelectOffer(offer);
            RunSeconds(1);
            Broadcast(KREvents::UI__OfferOpenRequest);
            RunUntilShown(KRScreens::Screens__Offer);
            const int before = held();
            const int gain = offer == KRTags::Rewards__ExtraCash ? rewards.GetCurrentExtraCashValue() : 1;
            Press(KRScreens::Screens__Offer, "Window/Claim");
            for (int frame = 0; rewards.GetOpenCount(offer) == 1; ++frame) {
                ASSERT_LT(frame, 600) << "the advertisement does not end";
                RunFrames();
            }
            ASSERT_EQ(held(), before);  // Earned, and not yet granted.
            if (isGranted) RunFrames();
            for (int start = 0; start < 2; ++start) {
                Restart();
                StartFlow();
                RunFrames();
                EXPECT_EQ(held(), before + gain) << offer.Name() << isGranted << start;
            }
            EnterLevel();
        }
    }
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

/// The final wave of the second level fought down to its last enemy by blows from the test, while the squad stands
/// aside, so that the last enemy and the player can be struck down in the frames that a case chooses.
class LastBlowFlowTest : public FlowTest {
protected:
    LastBlowFlowTest() {
        auto& levels = Get<IKRLevelService>();  // The tutorial behind the player, whose waves wait for him.
        levels.SetLevelComplete(true, levels.GetSelectedKRLevel());
        levels.AdvanceAfterWin();
        EnterLevel("Level 2");
        auto& events = Get<IKREventsService>();
        events.AddListener<int, int>(KREvents::Game__FinalWaveUnitKilled, _listening,
                                     [this](KREvent, int killed, int total) { _killed = killed, _total = total; });
        for (const KREvent& event : {KREvents::Game__MissionWon, KREvents::Game__PlayerDied}) {
            events.AddListener(event, _listening, [this, event] { _heard.emplace_back(event, Time::Frame()); });
        }
    }

    /// Strikes every enemy of the waves but the final wave's last, and stops with that one up.
    Entity FightToTheLastEnemy() {
        RunSeconds(1);  // The mission has started.
        GetWorld().NewEntity().Add<MissionItemCollectRequest>().Value = 100;
        for (int frame = 0;; ++frame) {
            if (frame == 60 * 120) Fail("the final wave was not down to its last enemy after 120 seconds");
            for (Entity member : GetWorld().Query<With<Character>, Without<Enemy, Lock>>()) member.Add<Lock>();
            const EntitySet standing = GetWorld().Query<With<Enemy, WaveUnit, Spawned, Init>, Without<Die>>();
            // Blows land in the next frame, and the final wave counts its dead in the frame after.
            const int falling = GetWorld().Query<With<DamageRequest>>().Count() +
                                GetWorld().Query<With<Enemy, WaveUnit, Die>>().Count();
            const bool isFinal = _total > 0;
            if (isFinal && falling == 0 && _killed == _total - 1 && standing.Count() == 1) {
                return standing.First().value();
            }
            if (!standing.IsEmpty() && (!isFinal || _killed + falling < _total - 1)) Strike(standing.First().value());
            RunFrames();
        }
    }

    /// A mortal blow, which lands in the next frame.
    static void Strike(Entity victim) {
        auto& blow = GetWorld().NewEntity().Add<DamageRequest>();
        blow.TargetPackedEntity = victim.Pack();
        blow.Value = 1e6f;
    }

    static Entity ThePlayer() { return GetWorld().Query<With<Player, Character, Spawned>>().First().value(); }

    Scope _listening;
    int _killed = 0;
    int _total = 0;
    std::vector<std::pair<KREvent, int>> _heard;  ///< With the frame.
};

/// However close the player's fall comes to the last kill, the win is taken, once, and its result leads to the lobby.
TEST_F(LastBlowFlowTest, APlayerWhoFallsWithTheLastEnemyStillWinsTheMission) {
    struct Case {
        const char* name;
        int enemyFrame, playerFrame;
        bool isPlayerStruckFirst;  ///< In the same frame.
        int deathBeforeWin;        ///< Frames from the one to the other.
    };
    for (const Case& blows :
         {Case{"in one frame, the player first", 0, 0, true, 1}, Case{"in one frame, the enemy first", 0, 0, false, 1},
          Case{"the player a frame later", 0, 1, false, 0}, Case{"the player a frame sooner", 1, 0, true, 2}}) {
        SCOPED_TRACE(blows.name);
        const Entity last = FightToTheLastEnemy();
        const Entity player = ThePlayer();
        player.Delete<Lock>();
        _heard.clear();
        for (int frame = 0; frame <= 1; ++frame) {
            if (frame == blows.playerFrame && blows.isPlayerStruckFirst) Strike(player);
            if (frame == blows.enemyFrame) Strike(last);
            if (frame == blows.playerFrame && !blows.isPlayerStruckFirst) Strike(player);
            RunFrames();
        }
        RunUntilShown(KRScreens::Screens__MissionResult);

        ASSERT_EQ(Count(_heard), 2);
        const auto& [death, win] = _heard[0].first == KREvents::Game__PlayerDied ? std::pair(_heard[0], _heard[1])
                                                                                 : std::pair(_heard[1], _heard[0]);
        EXPECT_EQ(death.first, KREvents::Game__PlayerDied);
        EXPECT_EQ(win.first, KREvents::Game__MissionWon);
        EXPECT_EQ(win.second - death.second, blows.deathBeforeWin);
        EXPECT_TRUE(Get<IKRLevelService>().IsLevelCompleted());
        EXPECT_EQ(StateOf(KRScreens::Popups__Revive), KRScreenState::Closed);
        const std::vector<std::string> finishes = SentEvents("level_finish");
        ASSERT_FALSE(finishes.empty());
        EXPECT_THAT(finishes.back(), HasSubstr(R"("state":"win")"));
        Click(KRButtons::Screens__MissionResult__Continue);
        RunUntilShown(KRScreens::Screens__Lobby);
        EXPECT_EQ(Count(SentEvents("level_finish")), Count(finishes));
        _killed = _total = 0;
        EnterLevel("Level 2");
    }
}

/// The fight goes on behind a lost mission's result, but it can no longer win: the loss stays the result.
TEST_F(LastBlowFlowTest, TheLastEnemyFallingAfterARefusedReviveWinsNothing) {
    const Entity last = FightToTheLastEnemy();
    auto& levels = Get<IKRLevelService>();
    const KRLevel level = levels.GetSelectedKRLevel();
    ThePlayer().Delete<Lock>();
    Strike(ThePlayer());
    RunUntilShown(KRScreens::Popups__Revive);
    Click(KRButtons::Popups__Revive__Refuse);
    RunUntilShown(KRScreens::Screens__MissionResult);
    ASSERT_TRUE(last.IsAlive());
    Strike(last);  // As its burning would.
    RunSeconds(1);

    EXPECT_FALSE(levels.IsLevelCompleted());
    EXPECT_FALSE(levels.IsLevelCompleted(level));
    EXPECT_THAT(SentEvents("level_finish"), ElementsAre(HasSubstr(R"("state":"lose","lose_type":"die")")));
    Click(KRButtons::Screens__MissionResult__Continue);
    RunUntilShown(KRScreens::Screens__Lobby);
    EXPECT_FALSE(levels.IsLevelCompleted(level));
    EXPECT_EQ(levels.GetCurrentLevel(), 1);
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

/// Until it is closed, a popup of the result's flow keeps the lobby away; a test that waits for the lobby names it.
TEST_F(FlowTest, APopupAfterTheResultHoldsTheLobbyBackAndIsNamedAsShown) {
    Restart([] { Preferences::Get().SetInt("CurrentMission", 4); });
    StartFlow();
    EnterLevel();
    RunFrames(5);
    auto& levels = Get<IKRLevelService>();
    levels.SetLevelComplete(true, levels.GetSelectedKRLevel());
    Get<IKREventsService>().Broadcast(KREvents::Game__MissionWon);
    RunUntilShown(KRScreens::Screens__MissionResult);
    Get<TemporaryItemService>().SelectMultiplier();  // So that no advert comes first.
    Click(KRButtons::Screens__MissionResult__Continue);

    RunUntilShown(KRScreens::Popups__RateUs);
    EXPECT_THAT([this] { RunUntilShown(KRScreens::Screens__Lobby, 120); },
                testing::ThrowsMessage<Error>(
                    HasSubstr("Screens/Lobby does not show (shown: Screens/MissionResult, Popups/RateUs)")));
}

}  // namespace
}  // namespace game
