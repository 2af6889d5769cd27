#include <gmock/gmock.h>

#include "game/ids/screens.h"
#include "game/ids/stuffs.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/rewards/bubbles.h"
#include "game/model/rewards/placements.h"
#include "game/root/start.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/ecs/lifecycle.h"
#include "playtest/bot.h"
#include "playtest/errands.h"
#include "playtest/saved_game.h"
#include "support/campaign.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;            // seconds of play
constexpr const char* kChestLevel = "Level 5";  // with a chest and a reward box in its yard
constexpr int kMostMissionsWithoutAChest = 4;
const StuffPiece kLeftLying{KRStuffs::Helmet__Riot_Helmet, Rarity::Common};

/// What the player has of the offers' rewards, and what it saw offered.
struct Watch {
    std::set<std::string> offered;
    bool hasDrunk = false;
    bool hasGoldWeapon = false;
    float healthBeforeHeal = -1;
    float healthAfterHeal = -1;
    float maxHealth = 0;

    void Look(GameRun& run) {
        const auto player = run.GetWorld().Query<With<Player, Health>>().First();
        if (!player) return;
        const Health& health = player->Get<Health>();
        const KRTag offer = GameRun::Get<RewardService>().GetCurrentSelectedOffer();
        const bool isOffered = IsShown(KRScreens::Screens__Offer);
        if (isOffered) offered.insert(std::string(offer.Name()));
        if (isOffered && offer == KRTags::Rewards__RecoverHealth) healthBeforeHeal = health.value;
        if (!isOffered && _wasHealOffered) healthAfterHeal = health.value, maxHealth = health.maxValue;
        _wasHealOffered = isOffered && offer == KRTags::Rewards__RecoverHealth;
        hasDrunk |= player->Has<EnergyDrinkBonus>();
        hasGoldWeapon |= GameRun::Get<KRBonusStuffService>().IsEquipped(KRStuffsGroups::Weapons);
    }

private:
    bool _wasHealOffered = false;
};

int CopiesOf(const StuffPiece& piece) {
    int copies = 0;
    for (const StuffCopy& copy : GameRun::Get<KRStuffService>().GetAvailableStuffForInventory()) {
        copies += copy.stuff == piece.stuff && GameRun::Get<KRStuffService>().GetRarity(copy) == piece.rarity;
    }
    return copies;
}

/// A player who watches an advert for whatever a mission offers: the bubbles of the gold weapon, the energy drink and
/// the heal, the chest of gear left lying before, and the reward box.
TEST(OffersTest, EachOfferOfAMissionShowsIsClaimedAndTakesEffect) {
    const SavedGame save;
    save.WinLevelsBefore(test::CampaignIndexOf(kChestLevel));
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
    hands.ReachLobby();
    GameRun::Get<KRStuffService>().AddTempStuff(kLeftLying);  // as a mission before would have left it
    const int boxes = GameRun::Get<LootBoxService>().GetLootBoxCount(KRTags::LootBox__Reward);
    const int helmets = CopiesOf(kLeftLying);
    EnterLevel(hands);

    Watch watch;
    const auto watching = run.WatchFrames([&] { watch.Look(run); });
    const MissionOutcome outcome = Bot(hands, {.takesEveryOffer = true}).Play(kPatience);
    EXPECT_EQ(outcome, MissionOutcome::Won);
    EXPECT_THAT(watch.offered,
                testing::IsSupersetOf({"Rewards/GoldWeapon", "Rewards/Energy Drink", "Rewards/RecoverHealth",
                                       "Rewards/StuffChest", "Rewards/Reward Loot Box"}));
    EXPECT_TRUE(watch.hasGoldWeapon);
    EXPECT_TRUE(watch.hasDrunk);
    EXPECT_LT(watch.healthBeforeHeal, watch.maxHealth);
    EXPECT_EQ(watch.healthAfterHeal, watch.maxHealth);
    EXPECT_EQ(CopiesOf(kLeftLying), helmets + 1);
    EXPECT_EQ(GameRun::Get<LootBoxService>().GetLootBoxCount(KRTags::LootBox__Reward), boxes + 1);

    // Back in the lobby, the drink is over and nothing of it waits for the next mission.
    LeaveMission(hands, outcome);
    EXPECT_TRUE((run.GetWorld().Query<With<EnergyDrinkBonus>>().IsEmpty()));
    EXPECT_TRUE((run.GetWorld().Query<With<DeactivateEnergyDrinkRequest>>().IsEmpty()));
    EXPECT_TRUE((run.GetWorld().Query<With<EnergyDrinkRewardProgression>>().IsEmpty()));
}

/// What the last missions left lying is not lost for long: a later mission soon has a chest that offers it again.
TEST(OffersTest, GearLeftLyingIsOfferedAgainWithinAFewMissions) {
    const SavedGame save;
    const int chestLevel = test::CampaignIndexOf(kChestLevel);
    save.WinLevelsBefore(chestLevel);
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
    hands.ReachLobby();
    int withoutAChest = 0;
    for (int level = chestLevel; level < test::CampaignLength(); ++level) {
        GameRun::Get<KRStuffService>().AddTempStuff(kLeftLying);
        EnterLevel(hands, {.level = level});
        hands.Until(KRScreens::Screens__Game);
        hands.Wait(1);
        const bool hasChest = !run.GetWorld().Query<With<StuffChest, Spawned>>().IsEmpty();
        withoutAChest = hasChest ? 0 : withoutAChest + 1;
        EXPECT_LE(withoutAChest, kMostMissionsWithoutAChest) << "up to level " << level;
        hands.Tap("Screens/Game/OpenPause");
        hands.Until(KRScreens::Popups__Pause);
        hands.Tap("Popups/Pause/Lobby");
        hands.Until(KRScreens::Screens__Lobby);
    }
}

}  // namespace
}  // namespace playtest
