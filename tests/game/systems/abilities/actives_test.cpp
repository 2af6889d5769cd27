/*
 * Lets comrades use their active abilities in a running battle and checks the outcome through the
 * components on the entities. Field deploys the player with one comrade, Foe puts an enemy in
 * front of them, and Toughen keeps that enemy alive long enough for the ability to show. The tests
 * then run frames until a component appears or goes, with a time limit in seconds, and read
 * damage, positions or active objects at that moment. Several go on to a withdrawal or a death in
 * the middle of an ability, to see that nothing of it carries over.
 */
#include "engine/scene/scene_object.h"
#include "game/ids/tags.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/abilities/throws.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/squad/squad.h"
#include "game/model/waves/waves.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/field_test.h"

namespace game {
namespace {

/// The real player with one real comrade, against real enemies that are hard to kill.
class ActivesTest : public FieldTest {
protected:
    static constexpr float kTough = 100000;

    /// As a wave sends one, in front of the squad.
    static Entity Foe(Vec3 position, const KRTag& kind = KRTags::Enemies__range_01) {
        const KRPrefab prefab = Get<EnemyService>().GetEnemyPrefab(kind);
        const Entity enemy = SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab, {.Position = position});
        enemy.Add<SpawnedEvent>();
        enemy.GetOrAdd<WaveUnit>();
        enemy.GetOrAdd<EnemyLevel>().value = 0;
        return enemy;
    }

    // Both numbers are raised, so the health is full and not above its maximum.
    static void Toughen(Entity enemy) {
        auto& health = enemy.Get<Health>();
        health.maxValue = health.value = kTough;
    }

    static float Wounds(Entity enemy) { return kTough - enemy.Get<Health>().value; }

    /// The squad of the player and that comrade; both shrug off the enemies' fire.
    Entity Field(const KRComrade& comrade) {
        Deploy({comrade});
        // Only the current value is raised here. The maximum stays that of the unit, which the
        // healing test relies on when it sets the player to half of it.
        for (Entity member : All<Character, Health, Spawned>()) member.Get<Health>().value = kTough;
        return The<ComradeRef, Spawned>();
    }

    // Needs an explosion in play, since the result of First is used unchecked. Wait for one with
    // InPlay first.
    static float BlastDamage() { return All<Explosion, Spawned>().First()->Get<Damage>().value; }

    // Spawned is added to the components asked for, so an entity that is out of play does not
    // count.
    template <class... Components>
    static int InPlay() {
        return CountOf<Components..., Spawned>();
    }
};

TEST_F(ActivesTest, AHeavyShotArmsTheNextVolleyOnceACooldownAndTheVolleyFiresHeavyBullets) {
    const Entity deadeye = Field(KRComrades::Deadeye);
    Toughen(Foe({0, 0, 14}));
    // The override on the comrade marks the armed volley; it goes when the volley is fired. The
    // cooldown already runs from the arming, so it must still have time left when the override is
    // gone.
    RunUntil([&] { return deadeye.Has<ProjectileOverride>(); }, 10);
    EXPECT_TRUE(deadeye.Has<HeavyShootCooldown>());
    RunUntil([&] { return !deadeye.Has<ProjectileOverride>(); }, 10);
    EXPECT_TRUE(deadeye.Get<HeavyShotSFX>().WasShot);
    EXPECT_GT(deadeye.Get<HeavyShootCooldown>().Timer, 0) << "armed again before the cooldown ended";
}

TEST_F(ActivesTest, AShieldComesAfterItsFirstCooldownAndCoversTheWholeSquadForItsDuration) {
    const Entity bulwark = Field(KRComrades::Bulwark);
    const Entity player = ThePlayer();
    // The checks fall at 11, 12.5, 16 and 28.5 seconds: before the first shield, during it, after
    // it, and during the second one.
    RunSeconds(11);
    EXPECT_FALSE(player.Has<Invulnerability>());
    RunSeconds(1.5f);
    for (const Entity member : {bulwark, player}) {
        EXPECT_TRUE(member.Has<Invulnerability>());
        EXPECT_TRUE(member.Get<ShieldRef>().ShieldObject->IsActive());
    }
    RunSeconds(3.5f);
    for (const Entity member : {bulwark, player}) {
        EXPECT_FALSE(member.Has<Invulnerability>());
        EXPECT_FALSE(member.Get<ShieldRef>().ShieldObject->IsActive());
        EXPECT_FALSE(member.Has<ShieldActivated>());
    }
    RunSeconds(12.5f);
    EXPECT_TRUE(player.Has<Invulnerability>()) << "the second shield did not come";
}

TEST_F(ActivesTest, AHolderThatShowsNoShieldItselfStillShieldsTheSquadAgainAndAgain) {
    Deploy();
    const Entity player = ThePlayer();
    // This holder is a bare entity without a shield object of its own, so the ability has to work
    // without one.
    const Entity holder = Place(R"("_Spawned": {}, "_Init": {})");
    holder.Add(ShieldAbilityData{.Duration = 1, .Cooldown = 2});
    // Three rounds show that the cycle repeats. The limits of 3 and 2 seconds leave a second to
    // spare over the cooldown of 2 and the duration of 1.
    for (int shield = 0; shield < 3; ++shield) {
        SCOPED_TRACE(shield);
        RunUntil([&] { return player.Has<Invulnerability>(); }, 3);
        RunUntil([&] { return !player.Has<Invulnerability>(); }, 2);
    }
    EXPECT_FALSE(holder.Has<ShieldActivated>());
}

TEST_F(ActivesTest, AnInvulnerableComradeIsSoAgainAfterItsDelay) {
    const Entity blitz = Field(KRComrades::Blitz);
    // No cooldown comes first here: a few frames are enough for the protection to start. It is
    // over by 4 seconds and back by 13.
    RunFrames();
    EXPECT_TRUE(blitz.Has<Invulnerability>());
    RunSeconds(4);
    EXPECT_FALSE(blitz.Has<Invulnerability>());
    RunSeconds(9);
    EXPECT_TRUE(blitz.Has<Invulnerability>());
}

TEST_F(ActivesTest, BombsFlyInAnArcLandAroundTheTargetAndBlowUp) {
    Field(KRComrades::Fuse);
    const Entity enemy = Foe({0, 0, 16});
    Toughen(enemy);
    // Waiting for exactly three catches the whole throw in the air, before the first bomb is gone.
    RunUntil([] { return InPlay<DelayedDamage>() == 3; }, 10);
    const Entity bomb = All<DelayedDamage, Spawned>().First().value();
    EXPECT_EQ(bomb.Get<Damage>().value, 30);
    float highest = 0;
    // The height is sampled on every check of the condition, since the peak lies somewhere between
    // the throw and the blast and is gone by the end.
    RunUntil([&] {
        highest = std::max(highest, PositionOf(bomb).y);
        return InPlay<DelayedDamage>() == 0;
    });
    EXPECT_GT(highest, 3.5f) << "it did not arc";
    EXPECT_GT(InPlay<Explosion>(), 0);
}

TEST_F(ActivesTest, AMolotovLeavesAFireThatBurnsAndAnElectricBombAFieldThatSlows) {
    struct Case {
        KRComrade comrade;
        bool slows;
    };
    // Both throwers leave a zone that hurts whoever stays in it; the slowing component tells them
    // apart.
    for (const Case& thrower : {Case{KRComrades::Ember, false}, Case{KRComrades::Volt, true}}) {
        SCOPED_TRACE(thrower.comrade.Name());
        Field(thrower.comrade);
        const Entity enemy = Foe({0, 0, 16}, KRTags::Enemies__melee_01);
        Toughen(enemy);
        RunUntil([] { return InPlay<DamageOnStay>() > 0; }, 10);
        const Entity zone = All<DamageOnStay, Spawned>().First().value();
        EXPECT_EQ(zone.Has<DecelerationZone>(), thrower.slows);
        EXPECT_GT(zone.Get<Damage>().value, 0);
        // The next round waits for any damaging zone, so one left over from this thrower would end
        // that wait at once and be taken for the new one.
        Withdraw();
    }
}

TEST_F(ActivesTest, AMedicalDeviceLandsBeforeThePlayerAndHealsTheWounded) {
    Field(KRComrades::Doc);
    const Entity player = ThePlayer();
    Toughen(Foe({0, 0, 18}));
    RunUntil([] { return InPlay<MedicalDevice>() > 0; }, 10);
    const Entity device = All<MedicalDevice, Spawned>().First().value();
    // Gives the device time to land; its distance is then measured on the ground, with the height
    // left out.
    RunSeconds(0.6f);
    EXPECT_NEAR(Length(Flat(PositionOf(device) - PositionOf(player))), 3, 0.5f);
    // This is a reference to the live component, so the starting value is copied before the frames
    // run. The player is wounded only now, because Field had set the health far above the maximum,
    // where no healing could be seen.
    auto& health = player.Get<Health>();
    health.value = health.maxValue / 2;
    const float wounded = health.value;
    RunSeconds(1.5f);
    EXPECT_GT(health.value, wounded);
}

TEST_F(ActivesTest, AQuakeGoesOffAtTheHolderOnceItsTargetIsNearAndHurtsAllAround) {
    const Entity tremor = Field(KRComrades::Tremor);
    const Entity enemy = Foe(PositionOf(tremor) + Vec3(0, 0, 8.5f), KRTags::Enemies__melee_01);
    Toughen(enemy);
    // The quake has two steps: activation, when the target is within 9 metres, and the blast up to
    // 3 seconds later. The cooldown is already running once the blast is there.
    RunUntil([&] { return tremor.Has<EarthquakeActivated>(); }, 10);
    EXPECT_LE(Length(Flat(PositionOf(enemy) - PositionOf(tremor))), 9);
    RunUntil([] { return InPlay<Explosion>() > 0; }, 3);
    EXPECT_EQ(BlastDamage(), 45);
    EXPECT_TRUE(tremor.Has<EarthquakeCooldownTimer>());
}

TEST_F(ActivesTest, ADroneArrivesWithItsHolderFightsAndFallsWithIt) {
    const Entity tinker = Field(KRComrades::Tinker);
    ASSERT_EQ(InPlay<Assistant>(), 1);
    const Entity drone = All<Assistant, Spawned>().First().value();
    // The maximum is checked and not the current health, which Field may have raised for the drone
    // too.
    EXPECT_EQ(drone.Get<Health>().maxValue, 120);
    EXPECT_EQ(drone.Get<Damage>().value, 4);
    const Entity enemy = Foe({0, 0, 14});
    Toughen(enemy);
    RunUntil([&] { return drone.Has<AttackTarget>(); }, 10);

    Kill(tinker);
    // The drone loses its health within frames of its holder's death, but leaves play a little
    // later, hence the second wait.
    RunFrames();
    EXPECT_LE(drone.Get<Health>().value, 0);
    RunUntil([&] { return !drone.Has<Spawned>(); }, 0.5f);
}

TEST_F(ActivesTest, ABladeCutsFromEnemyToEnemy) {
    Field(KRComrades::Ricochet);
    // Two enemies on either side give the blade somewhere to go after its first cut, and being
    // tough they are still there when it returns.
    const Entity first = Foe({-3, 0, 14}), second = Foe({3, 0, 16});
    for (const Entity enemy : {first, second}) Toughen(enemy);
    RunUntil([] { return InPlay<BounceMovement>() > 0; }, 10);
    const Entity blade = All<BounceMovement, Spawned>().First().value();
    EXPECT_EQ(blade.Get<BounceDamage>().MaxBounceCount, 4);
    // Two bounces prove that it went on from the first enemy; the limit of 4 need not be reached.
    RunUntil([&] { return blade.Get<BounceDamage>().CurrentBounceCount >= 2; }, 5);
}

TEST_F(ActivesTest, ARushSwapsTheGunForTheBladeStrikesInvulnerableAndEndsWithTheGunBack) {
    const Entity cleaver = Field(KRComrades::Cleaver);
    const Entity enemy = Foe({0, 0, 14}, KRTags::Enemies__melee_01);
    Toughen(enemy);
    const auto& blade = cleaver.Get<FreshmeatWeapon>().Object;
    // The gun is looked up before the rush, while the comrade still holds it, so that the same
    // entity can be checked during the rush and after it.
    const Entity gun = *GetWorld().Unpack(cleaver.Get<WeaponContainer>().CurrentWeaponPackedEntity);
    EXPECT_FALSE(blade->IsActive());
    RunUntil([&] { return cleaver.Has<FreshmeatDurationTimer>(); }, 10);
    // The timer appears first; the swap of gun and blade is checked after further frames have run.
    RunFrames();
    EXPECT_TRUE(blade->IsActive());
    EXPECT_FALSE(ObjectOf(gun).IsActive());
    EXPECT_TRUE(cleaver.Has<Invulnerability>());
    // The strike of the blade is an explosion too, so its damage is read in the same way as that
    // of a bomb.
    RunUntil([] { return InPlay<Explosion>() > 0; }, 4);
    EXPECT_EQ(BlastDamage(), 40);
    RunUntil([&] { return cleaver.Has<FreshmeatCooldownTimer>(); }, 6);
    EXPECT_FALSE(blade->IsActive());
    EXPECT_TRUE(ObjectOf(gun).IsActive());
    EXPECT_FALSE(cleaver.Has<AttackForbidden>());
}

TEST_F(ActivesTest, ARushCutShortByTheHoldersPoolLeavesItArmedWithItsGunWhenItComesBack) {
    const Entity cleaver = Field(KRComrades::Cleaver);
    Toughen(Foe({0, 0, 14}, KRTags::Enemies__melee_01));
    RunUntil([&] { return cleaver.Has<FreshmeatDurationTimer>(); }, 10);
    RunFrames();
    Withdraw();
    const Entity again = Field(KRComrades::Cleaver);
    // The point is a reused entity that was withdrawn in the middle of its rush. With another
    // entity the checks below would say nothing about leftovers, so the test stops here.
    ASSERT_EQ(again, cleaver) << "the pool made another";
    RunFrames();
    EXPECT_FALSE(cleaver.Get<FreshmeatWeapon>().Object->IsActive());
    EXPECT_TRUE(ObjectOf(*GetWorld().Unpack(cleaver.Get<WeaponContainer>().CurrentWeaponPackedEntity)).IsActive());
    EXPECT_FALSE(cleaver.Has<FreshmeatDurationTimer>());
}

TEST_F(ActivesTest, ARushWithNoEnemyNearEndsAtOnceAndARusherKilledInItsRushStrikesNoMore) {
    const Entity cleaver = Field(KRComrades::Cleaver);
    cleaver.Get<Range>().value = 0;  // It searches five metres round.
    Toughen(Foe({0, 0, 14}));
    bool chased = false;
    RunUntil(
        [&] {
            // Remembers a target seen in any frame, as it could come and go before the cooldown
            // starts.
            chased = chased || cleaver.Has<FreshmeatTarget>();
            return cleaver.Has<FreshmeatCooldownTimer>();
        },
        10);
    EXPECT_FALSE(chased);
    EXPECT_FALSE(cleaver.Has<AttackForbidden>());
    EXPECT_FALSE(cleaver.Get<FreshmeatWeapon>().Object->IsActive());

    // Without the cooldown the next rush can begin at once, and the wider range now takes in the
    // enemy placed 4 metres ahead.
    cleaver.Delete<FreshmeatCooldownTimer>();
    cleaver.Get<Range>().value = 16;
    const Entity near = Foe(PositionOf(cleaver) + Vec3(0, 0, 4), KRTags::Enemies__melee_01);
    Toughen(near);
    RunUntil([&] { return cleaver.Has<FreshmeatPreparationTimer>(); }, 5);
    // A rush makes its holder invulnerable, so that has to go before the comrade can be killed.
    // The preparation is still running, which means the strike has not happened yet.
    cleaver.Delete<Invulnerability>();
    Kill(cleaver);
    bool struck = false;
    for (int frame = 0; frame < 90; ++frame) {  // a second and a half
        RunFrames();
        // Looks in every frame, because an explosion may be over before the last one.
        struck = struck || InPlay<Explosion>() > 0;
    }
    EXPECT_FALSE(struck) << "the body struck";
}

TEST_F(ActivesTest, AQuakeWoundUpBeforeAWithdrawalDoesNotGoOffInTheNextLife) {
    const Entity tremor = Field(KRComrades::Tremor);
    const Entity enemy = Foe(PositionOf(ThePlayer()) + Vec3(0, 0, 8), KRTags::Enemies__melee_01);
    Toughen(enemy);
    RunUntil([&] { return tremor.Has<EarthquakeActivated>(); }, 10);
    // The withdrawal comes between activation and blast. The mark must go with it, or a comrade
    // reused from the pool would start its next life with a quake already wound up.
    Withdraw();
    EXPECT_FALSE(tremor.Has<EarthquakeActivated>());
}

}  // namespace
}  // namespace game
