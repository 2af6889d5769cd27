/*
 * Deploys the player with different gear, levels and buffs and checks weapon, parameters and
 * position. Gear goes on through the stuff service, either before the player is deployed or while
 * it is in play, and the result is read from the player's components. Several tests send the same
 * kind of change more than once or send the player through its pool, because effects that pile up
 * would only show then.
 */
#include "game/ids/bonus_stuffs.h"
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/model/abilities/passives.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/shooting.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/services/level/player_service.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/field_test.h"
#include "support/expected_errors.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlayerTest : public FieldTest {
protected:
    // Needs a deployed player with a living weapon; an empty reference throws here.
    static Entity Weapon() {
        return GetWorld().Unpack(ThePlayer().Get<WeaponContainer>().CurrentWeaponPackedEntity).value();
    }

    // Equips exactly the piece that was just added, then lets the systems take note of it. It
    // works before the player is deployed as well.
    void Wear(const KRStuff& stuff, Rarity rarity = Rarity::Common) {
        auto& gear = Get<KRStuffService>();
        gear.Equip(gear.AddStuff(stuff, rarity));
        RunFrames();
    }
};

TEST_F(PlayerTest, ItHoldsAndShowsOnlyTheWeaponThatIsWorn) {
    Deploy();
    const Entity pistol = Weapon();
    Wear(KRStuffs::Weapons__Shotgun);
    const Entity shotgun = Weapon();
    EXPECT_EQ(shotgun.Get<StuffRef>().Stuff, KRStuffs::Weapons__Shotgun);
    EXPECT_TRUE(ObjectOf(shotgun).IsActive());
    EXPECT_FALSE(ObjectOf(pistol).IsActive());

    // A bonus weapon takes the place of the worn one, though the shotgun is still equipped in the
    // other service.
    Get<KRBonusStuffService>().Equip(KRBonusStuffs::Weapons__Golden_Rifle);
    RunFrames();
    EXPECT_EQ(Weapon().Get<StuffRef>().Stuff, KRBonusStuffs::Weapons__Golden_Rifle);
    EXPECT_FALSE(ObjectOf(shotgun).IsActive());
}

TEST_F(PlayerTest, AWornWeaponWithoutItsFigureIsNamedWithTheFileThatLacksIt) {
    Deploy();
    for (Entity weapon : GetWorld().Query<With<StuffRef, WeaponSettings>>()) {
        // The reference matters: the assignment changes the component itself, after which no
        // figure on the player answers to the SMG.
        auto& stuff = weapon.Get<StuffRef>().Stuff;
        if (stuff == KRStuffs::Weapons__SMG) stuff = KRStuffs::Weapons__Sniper_Rifle;  // A copied figure.
    }
    const test::ExpectedErrors errors;
    Wear(KRStuffs::Weapons__SMG);
    EXPECT_THAT(errors.Messages(), Contains(HasSubstr("The weapon 'Weapons/SMG' that 'player' wears does not hang on "
                                                      "it: give the 'held' of figures/player.json a figure whose "
                                                      "'stuff' is 'Weapons/SMG'")));
}

TEST_F(PlayerTest, GearAddsToItsOwnParametersAndNeverCompounds) {
    Wear(KRStuffs::Body_Armor__Patrol_Vest);
    Wear(KRStuffs::Accessory__Dog_Tags);
    const Entity player = Deploy();
    // The expected maximum is the player's own value plus that of the gear. Each event below has
    // it worked out again: with 100 and 20 it must stay 120, where adding to the last result would
    // give 140.
    const float health = Get<PlayerService>().GetParameterValue(KRTags::Parameters__Health) +
                         Get<KRStuffService>().GetEquippedParameterValue(KRTags::Parameters__Health);
    const float damage = player.Get<Damage>().value;

    for (const KREvent& event : {KREvents::Game__StuffUpgraded, KREvents::Game__BonusStuffChanged}) {
        Send(event);
        EXPECT_EQ(player.Get<Health>().maxValue, health);
        EXPECT_EQ(player.Get<Damage>().value, damage);
    }
}

TEST_F(PlayerTest, APlayerInItsPoolTakesNoAbilitiesFromGearChanges) {
    const auto percent = [] { return ThePlayer().Get<IncreaseRateOfFireAbilityData>().Percent; };
    Wear(KRStuffs::Weapons__Pistol, Rarity::Rare);
    Deploy();
    const float fresh = percent();
    // Without an ability from the rare pistol both values would be 0 and the comparison at the end
    // would hold for no reason.
    ASSERT_GT(fresh, 0);
    Withdraw();
    // Each of these changes would add to the ability if it reached the player in its pool, and the
    // next deployment would show a higher percentage.
    for (int change = 0; change < 3; ++change) Send(KREvents::Game__StuffChanged);
    Deploy();
    EXPECT_EQ(percent(), fresh);
}

TEST_F(PlayerTest, ARevivedPlayerStandsWhereItFellAndWalksOn) {
    Kill(Deploy());
    RunSeconds(2);
    Withdraw();
    // Saved after the player is withdrawn and before it is deployed again, which is when the
    // position is used.
    Get<PlayerService>().SaveLastPlayerPosition({20, 0, 5});
    const Entity player = Deploy();
    EXPECT_LT(Distance(PositionOf(player), Vec3(20, 0, 5)), 0.2f);
    EXPECT_EQ(player.Get<Health>().value, player.Get<Health>().maxValue);
    Push({0, 1}, 1);
    // From z = 5 this takes more than 7 metres in one second, so the revived player really moves.
    EXPECT_GT(PositionOf(player).z, 12);
}

TEST_F(PlayerTest, ABossLevelWidensItsReach) {
    SelectLevel("Bruiser");
    const Entity player = Deploy();
    EXPECT_EQ(player.Get<Range>().value, 50);
    EXPECT_EQ(player.Get<FindTargetRange>().radius, 50);
}

TEST_F(PlayerTest, ASecondBuffReplacesTheTimeOfTheFirst) {
    const Entity player = Deploy();
    // The second round replaces about 9 remaining seconds with 1. Both buffs still hold after 0.9
    // seconds and are gone at 1.1, so neither the longer time nor the sum of both is kept.
    for (const float seconds : {10.0f, 1.0f}) {
        player.Add<InvulnerabilityRequest>().Duration = seconds;
        player.Set(DamageBonusRequest{{}, seconds, 2});
        RunSeconds(0.9f);
        EXPECT_TRUE(player.Has<Invulnerability>());
        EXPECT_EQ(player.Get<DamageBonus>().Coefficient, 2);
    }
    RunSeconds(0.2f);
    EXPECT_FALSE(player.Has<Invulnerability>());
    EXPECT_FALSE(player.Has<DamageBonus>());
}

}  // namespace
}  // namespace game
