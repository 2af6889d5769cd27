/*
 * Plays two boss levels from the hidden wait to later phases and checks which components, events
 * and speeds each step leaves on the boss and on the fight. A test enters a level, activates the
 * boss into phase 1, then moves the fight on by wounding, by killing or by waiting for a skill.
 * Fight and boss are separate entities: the phase index, its end condition and its actions sit on
 * the fight, while skills, locks and health sit on the boss. Two tests leave the level halfway and
 * enter it again, to see that nothing carries over.
 */
#include <gmock/gmock.h>

#include "game/model/abilities/hit_effects.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/levels/level.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/waves/waves.h"
#include "game/systems/mission_test.h"

namespace game {
namespace {

constexpr const char* kBruiser = "Bruiser";  // the boss levels
constexpr const char* kCardsharp = "Cardsharp";

/// The real boss levels, with the flow's own steps and the boss's own data; the test plays the preview's part.
class BossFightTest : public MissionTest {
protected:
    void Enter(const char* level) {
        SelectLevel(level);
        EnterLevel();
        // Both must exist before a test goes on, because the helpers below look them up in the
        // world instead of keeping them.
        RunUntil([] { return CountOf<BossFightProgression>() == 1 && CountOf<Boss, Character, Spawned>() == 1; });
    }

    /// Past the preview and the boss's entrance, into phase 1.
    void Activate() {
        Send(KREvents::Boss__BossPreviewEnded);
        // The index is 0 through the preview and the entrance, so 1 means that the entrance is
        // over.
        RunUntil([] { return Phase() == 1; });
    }

    static Entity TheBoss() { return The<Boss, Character, Spawned>(); }
    static int Phase() { return The<BossFightProgression>().Get<BossFightProgression>().CurrentPhaseIndex; }

    /// Takes the boss's health to that share of its maximum, as the last frame's damage would have.
    static void WoundTo(float share) {
        // Writes through the reference straight into the component, with no damage request, so
        // only the phase condition has anything to react to.
        Health& health = TheBoss().Get<Health>();
        health.value = health.maxValue * share;
    }
};

TEST_F(BossFightTest, TheBoutWaitsHiddenForThePreviewThenPhasesSwapSkillsActionsAndConditions) {
    Enter(kBruiser);
    const Entity boss = TheBoss();
    EXPECT_TRUE(boss.Has<Lock>() && boss.Has<Idle>());
    // The entity counts as spawned while its scene object is still switched off, which is why it
    // can be found before it is seen.
    EXPECT_FALSE(ObjectOf(boss).IsActive());
    EXPECT_EQ(Phase(), 0);
    EXPECT_TRUE(The<BossFightProgression>().Has<BossActivateCondition>());

    // Times hands back a reference to a running count, so it is taken before the event and read
    // after it.
    const int& activated = Times(KREvents::Boss__BossActivated);
    Activate();
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(ObjectOf(boss).IsActive());
    EXPECT_FALSE(boss.Has<Lock>() || boss.Has<Idle>());
    EXPECT_TRUE(boss.Has<DashSkillComponent>());
    EXPECT_TRUE(The<BossFightProgression>().Has<TargetBossHealthCondition>());

    const int& hidden = Times(KREvents::Boss__BossHidden);
    // Phase 1 ends on the boss's health, and half of the maximum is low enough to meet that
    // condition.
    WoundTo(0.5f);
    RunUntil([] { return Phase() == 2; });
    const Entity fight = The<BossFightProgression>();
    EXPECT_FALSE(boss.Has<DashSkillComponent>());
    EXPECT_TRUE(fight.Has<JumpToSafeZoneBossActionComponent>() && fight.Has<WavesSpawnBossActionComponent>());
    // The old condition has to go when the new one comes: phase 2 ends by clearing the wave, not
    // by a further wound.
    EXPECT_TRUE(fight.Has<WaveClearCondition>() && !fight.Has<TargetBossHealthCondition>());
    EXPECT_TRUE(boss.Has<Lock>());
    EXPECT_EQ(hidden, 1);
}

TEST_F(BossFightTest, ADashGivesBackTheSpeedOfBeforeUnderTheSlowdownThatHoldsWhenItStops) {
    Enter(kBruiser);
    Activate();
    const Entity boss = TheBoss();
    // Read before the dash begins, as the dash changes this value while it runs.
    const float speed = boss.Get<MoveSpeed>().value;
    RunUntil([&] { return boss.Has<DashActivated>(); });
    // A slowdown that begins during the run and still holds at its end.
    auto& slowdown = GetWorld().NewEntity().Add<StartSlowdownRequest>();
    slowdown.TargetPackedEntity = boss.Pack();
    slowdown.Coefficient = 0.5f;
    // Long enough to outlast the dash, so the slowdown is still in force when the speed is given
    // back.
    slowdown.Duration = 30;
    RunUntil([&] { return !boss.Has<DashActivated>(); });
    // With a speed of 4 before the dash, 2 is expected after it. Plain 4 would mean that the dash
    // had wiped out the slowdown.
    EXPECT_FLOAT_EQ(boss.Get<MoveSpeed>().value, speed * 0.5f);
}

/// A slowdown to a standstill is not divided by: the boss stands still after its dash, rather than at no number.
TEST_F(BossFightTest, ADashUnderASlowdownToAStandstillLeavesTheBossStill) {
    Enter(kBruiser);
    Activate();
    const Entity boss = TheBoss();
    // Unlike in the test above, the request goes in before the dash is waited for.
    auto& slowdown = GetWorld().NewEntity().Add<StartSlowdownRequest>();
    slowdown.TargetPackedEntity = boss.Pack();
    slowdown.Coefficient = 0;
    slowdown.Duration = 30;
    RunUntil([&] { return boss.Has<DashActivated>(); });
    RunUntil([&] { return !boss.Has<DashActivated>(); });
    // This also fails on a result that is not a number, since such a value equals nothing, not
    // even itself.
    EXPECT_EQ(boss.Get<MoveSpeed>().value, 0);
}

TEST_F(BossFightTest, APhaseChangeWhileThePhantomsKeepTheBossAwayBringsItBackInSight) {
    Enter(kCardsharp);
    Activate();
    WoundTo(0.6f);
    RunUntil([] { return Phase() == 2; });
    // With spawning off, no new units replace those killed on the next line, and the wave counts
    // as cleared.
    The<BossFightProgression>().Get<WavesSpawnBossActionComponent>().IsSpawning = false;
    for (Entity unit : All<WaveUnit, Spawned>()) Kill(unit);
    RunUntil([] { return Phase() == 3; });
    const Entity boss = TheBoss();
    RunUntil([&] { return boss.Has<SpawnPhantomsDisappearing>(); });
    EXPECT_TRUE(boss.Has<Lock>() && !ObjectOf(boss).IsActive());

    // Out of reach of any blow, it can only be ended by hand.
    boss.Add<Die>();
    // The death ends phase 3 while the boss is still away, so the phase change itself has to lift
    // the marks of the vanishing and switch the object on again.
    RunUntil([] { return Phase() == 4; });
    EXPECT_FALSE(boss.Has<SpawnPhantomsDisappearing>() || boss.Has<AttackForbidden>() || boss.Has<Lock>());
    EXPECT_TRUE(ObjectOf(boss).IsActive());
}

TEST_F(BossFightTest, ALevelLeftMidFightStartsAgainWithAFreshBoss) {
    Enter(kBruiser);
    Activate();
    const Entity boss = TheBoss();
    // Leaves in mid-dash, when the boss carries both the skill and the running dash, the two marks
    // looked for on the next visit.
    RunUntil([&] { return boss.Has<DashActivated>(); });
    LeaveLevel();
    EXPECT_EQ(CountOf<BossFightProgression>(), 0);

    Enter(kBruiser);
    const Entity again = TheBoss();
    EXPECT_FALSE(again.Has<DashSkillComponent>() || again.Has<DashActivated>());
    EXPECT_TRUE(again.Has<Lock>() && again.Has<Idle>());
    EXPECT_EQ(Phase(), 0);
}

TEST_F(BossFightTest, ALevelLeftDuringTheEntranceSendsNothingOfItToTheRetry) {
    Enter(kBruiser);
    Send(KREvents::Boss__BossPreviewEnded);
    RunFrames(10);
    LeaveLevel();
    // The entrance hands its steps on through these entities, and one that outlived the level
    // would act on the next boss.
    EXPECT_EQ(CountOf<ActivateBossRequest>() + CountOf<EmergenceBossRequest>() + CountOf<LockInputTimer>(), 0);

    Enter(kBruiser);
    const int& activated = Times(KREvents::Boss__BossActivated);
    // Gives 240 frames for anything left of the first entrance to come through. The preview is not
    // ended on this visit, so the boss has to stay locked in phase 0.
    RunFrames(4 * 60);
    EXPECT_EQ(activated, 0);
    EXPECT_TRUE(TheBoss().Has<Lock>() && TheBoss().Has<Idle>());
    EXPECT_EQ(Phase(), 0);
}

}  // namespace
}  // namespace game
