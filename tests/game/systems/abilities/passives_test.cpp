/*
 * Checks how passive abilities add up on one holder and how they change the damage dealt in its
 * name. Give builds abilities from JSON and puts them on the holder, Hit queues damage, and the
 * outcome can be read after RunFrames. Abilities given earlier in a test stay on the holder, so
 * later numbers build on them.
 */
#include "game/model/abilities/passives.h"

#include "game/model/abilities/ability.h"
#include "game/model/abilities/hit_effects.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/shooting.h"
#include "game/systems/battle/battle_test.h"

namespace game {
namespace {

class PassivesTest : public BattleTest {
protected:
    static Abilities Give(Entity holder, std::string_view json) {
        auto abilities = FromJson<Abilities>(Json::Parse(json));
        for (const auto& ability : abilities) {
            ability->Init(Container());
            ability->Create(holder);
        }
        return abilities;
    }

    // With a range of 0 the holder fires no shots of its own, so they cannot disturb the health
    // that the tests compare.
    Entity _holder = Gunner(R"("_Range": {"value": 0})");
};

TEST_F(PassivesTest, EachKindStacksInItsOwnWayAndOnlyStackingIsCapped) {
    const Abilities given = Give(_holder, R"([
        {"type": "ArsonAbility", "Damage": 2.5, "Delay": 1}, {"type": "ArsonAbility", "Damage": 1, "Delay": 1},
        {"type": "ShieldAbility", "Duration": 1}, {"type": "ShieldAbility", "Duration": 5},
        {"type": "InvulnerabilityAbility", "Duration": 1}, {"type": "InvulnerabilityAbility", "Duration": 5},
        {"type": "SlowdownAbility", "SlowCoefficient": 60, "Duration": 1}, {"type": "SlowdownAbility", "SlowCoefficient": 60, "Duration": 3},
        {"type": "DefuseBombAbility", "Percent": 95}])");
    // Arson adds both numbers: 2.5 + 1 = 3.5 damage and 1 + 1 = 2 s. Two slowdowns of 60 would
    // make 120 but stop at 90, and their duration becomes 3, not the sum of 4.
    EXPECT_EQ(ToJson(_holder.Get<ArsonAbilityData>()).Dump(), R"({"Damage":3.5,"Delay":2})");
    EXPECT_EQ(ToJson(_holder.Get<SlowdownAbilityData>()).Dump(), R"({"SlowCoefficient":90,"Duration":3})");
    // A second shield of 5 leaves the 1 in place, while a second invulnerability of 5 takes over
    // from 1.
    EXPECT_EQ(_holder.Get<ShieldAbilityData>().Duration, 1);
    EXPECT_EQ(_holder.Get<InvulnerabilityAbilityData>().Duration, 5);
    // Given once, 95 stays as it is, although stacked slowdowns stop at 90.
    EXPECT_EQ(_holder.Get<DefuseBombAbilityData>().Percent, 95);
    // The text gives the ability's own numbers, not the totals on the holder.
    EXPECT_EQ(given[0]->GetDescription(), "Hits set enemies on fire: 2.5 damage every 1 s");
}

TEST_F(PassivesTest, EveryRequestAppliesTheBonusesAgain) {
    Give(_holder,
         R"([{"type": "IncreaseHealthComradeAbility", "Percent": 15}, {"type": "IncreaseDamageAbility", "Percent": 50},
                      {"type": "IncreaseRateOfFireAbility", "Percent": 50}, "MobilityFireAbility"])");
    GetWorld().Create(UpdateAbilitiesStaticDataRequest());
    GetWorld().Create(UpdateAbilitiesStaticDataRequest());
    RunFrames();
    EXPECT_EQ(_holder.Get<Health>().maxValue, 132);  // 115, and then 17 whole points.
    // Damage goes 10, 15, 22.5. The pause between shots is halved twice: 0.5, 0.25, 0.125.
    EXPECT_EQ(_holder.Get<Damage>().value, 22.5f);
    EXPECT_EQ(_holder.Get<RateOfFire>().value, 0.125f);
    EXPECT_TRUE(_holder.Has<MobilityFireAvailable>());
}

TEST_F(PassivesTest, HitsAreModifiedByAttackTypeAndAOneShotSparesWhoIgnoresIt) {
    const Entity brawler = Dummy({50, 0, 0}),
                 shooter = Dummy({60, 0, 0}, R"("_TagRef": {"tags": ["Enemies/range_01"]})");
    const Entity boss = Dummy({70, 0, 0}, R"("_IgnoreOneShotDamage": {})");
    Give(_holder, R"([{"type": "IncreaseToMeleeUnitsDamageAbility", "Percent": 50}])");
    for (const Entity victim : {brawler, shooter}) Hit(victim, 10, _holder.Pack());
    Hit(brawler, 10);
    RunFrames();
    // The bonus makes the holder's hit 15, and the hit with no attacker stays 10, so 100 - 15 - 10
    // = 75.
    EXPECT_EQ(HealthOf(brawler), 75);
    EXPECT_EQ(HealthOf(shooter), 90);

    Give(_holder, R"([{"type": "OneShotAbility", "Percent": 100}])");
    for (const Entity victim : {brawler, boss}) Hit(victim, 10, _holder.Pack());
    RunFrames();
    EXPECT_FALSE(brawler.IsAlive());
    // The boss has the dummy's melee tag, so the bonus given earlier still turns 10 into 15.
    EXPECT_EQ(HealthOf(boss), 85);
}

TEST_F(PassivesTest, ABurnTicksFromItsFirstFrameAndASlowdownEndsByDividing) {
    const Entity victim = Dummy({50, 0, 0}, R"("_MoveSpeed": {"value": 10})");
    Give(
        _holder,
        R"([{"type": "ArsonAbility", "Damage": 3, "Delay": 0.25}, {"type": "SlowdownAbility", "SlowCoefficient": 50, "Duration": 0.5}])");
    // Hits of 0 points still bring the burn and the slowdown, so the health lost is the burn's
    // alone. The second hit doubles neither.
    Hit(victim, 0, _holder.Pack());
    Hit(victim, 0, _holder.Pack());
    RunFrames(4, 0.0625f);
    EXPECT_EQ(HealthOf(victim), 97);
    EXPECT_EQ(victim.Get<MoveSpeed>().value, 5);

    // The speed is now 6, and ending the slowdown divides it by 0.5 to give 12; handing back the
    // lost 5 would give 11. Burn ticks at frames 1, 5 and 9 explain 97 after four frames and 91
    // after nine.
    victim.Get<MoveSpeed>().value += 1;
    RunFrames(5, 0.0625f);
    EXPECT_EQ(HealthOf(victim), 91);
    EXPECT_EQ(victim.Get<MoveSpeed>().value, 12);
}

}  // namespace
}  // namespace game
