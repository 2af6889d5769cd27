/*
 * Polls the conditions attached to the fight and turns each one that holds into a request to move
 * on. ChangeBossPhaseHandlerSystem answers it: it takes off the old phase's parts, moves the index
 * and attaches the next phase's parts, whose condition is polled from then on. Progress lives in
 * BossFightProgression and the content of phases comes from BossService, so the condition handlers
 * keep no state between ticks.
 */
#include "game/ids/events.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/levels/level.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/waves/waves.h"
#include "game/services/level/boss_service.h"
#include "game/services/level/factories.h"
#include "game/systems/boss/boss_systems.h"
#include "game/systems/game_system.h"

// A fight is a loop of phases. Each phase puts its skills on the boss and its actions and condition on the fight's
// progression entity; the condition ends it, and the end of the last one wins the mission.

namespace game {
namespace {

using HealthBosses = Filter<With<Boss, Health, Spawned, korvane::Init>>;
using DeadBosses = Filter<With<Boss, Die, Spawned, korvane::Init>>;
using LiveWaveUnits = Filter<With<WaveUnit, Spawned, korvane::Init>, Without<Die>>;

}  // namespace

/// The base of the condition handlers: one step on for each entity whose condition holds.
template <class Condition>
class BossConditionHandler : public GameSystem {
    Filter<With<Condition>> _conditions{*this};

    // Final, so that a derived handler supplies only the test and the step stays the same for them
    // all.
    void Tick() final {
        for (Entity holder : _conditions) {
            if (!Holds(holder.Get<Condition>())) continue;
            Raise<ChangeBossPhaseRequest>().increaseIndexCount = 1;
        }
    }

    // Asked again on each tick while the condition component is there. A true answer is worth one
    // step every time, so the phase change has to remove the component to prevent a second step.
    virtual bool Holds(const Condition&) const = 0;
};

// Ends a phase on the event that ActivateBossSystem sends after it has unlocked the boss.
class BossActivateConditionHandlerSystem final : public BossConditionHandler<BossActivateCondition> {
    bool Holds(const BossActivateCondition&) const override { return HasEventCallback(KREvents::Boss__BossActivated); }
};
KR_SYSTEM(BossActivateConditionHandlerSystem);

/// Reads the health that the last frame's damage left.
class BossTargetHealthConditionHandlerSystem final : public BossConditionHandler<TargetBossHealthCondition> {
    HealthBosses _bosses{*this};

    bool Holds(const TargetBossHealthCondition& condition) const override {
        const auto boss = _bosses.First();
        // A boss that has not spawned counts as not yet hurt enough, so the phase waits for it.
        if (!boss) return false;
        const Health& health = boss->Get<Health>();
        // NeedHealthPercent is compared with a fraction, so 0.3 means 30 percent: 300 of 1000
        // health meets it, 301 does not. A boss already under the next phase's threshold ends that
        // phase at its next check.
        return health.value / health.maxValue <= condition.NeedHealthPercent;
    }
};
KR_SYSTEM(BossTargetHealthConditionHandlerSystem);

/// Waits while any boss wave still has enemies to send.
class WaveClearConditionHandlerSystem final : public GameSystem {
    Filter<With<WaveClearCondition>> _conditions{*this};
    Filter<With<WavesSpawnBossActionComponent>> _waves{*this};
    LiveWaveUnits _units{*this};

    void Tick() override {
        for (Entity holder [[maybe_unused]] : _conditions) {
            // Tested before the units are counted, since the arena can be empty between two spawns
            // of a wave that is not over.
            if (IsSpawning()) return;
            if (_units.IsEmpty()) Raise<ChangeBossPhaseRequest>().increaseIndexCount = 1;
        }
    }

    bool IsSpawning() const {
        for (Entity wave : _waves) {
            if (wave.Get<WavesSpawnBossActionComponent>().IsSpawning) return true;
        }
        return false;
    }
};
KR_SYSTEM(WaveClearConditionHandlerSystem);

// Looks for a dead boss that is still spawned; an entity that is already gone does not meet the
// condition.
class BossDieConditionHandlerSystem final : public BossConditionHandler<BossDieCondition> {
    DeadBosses _dead{*this};

    bool Holds(const BossDieCondition&) const override { return !_dead.IsEmpty(); }
};
KR_SYSTEM(BossDieConditionHandlerSystem);

// Any pickup event ends the phase, as the condition's own data is not looked at.
class StuffPickupConditionHandlerSystem final : public BossConditionHandler<StuffPickupCondition> {
    bool Holds(const StuffPickupCondition&) const override { return HasEventCallback(KREvents::Game__StuffPickupped); }
};
KR_SYSTEM(StuffPickupConditionHandlerSystem);

/// The request stays for the action starters later in this frame, which tell a phase change by it.
class ChangeBossPhaseHandlerSystem final : public GameSystem {
    Filter<With<ChangeBossPhaseRequest>> _requests{*this};
    Filter<With<BossFightProgression>> _fights{*this};
    Filter<With<Boss, Character, Spawned>> _bosses{*this};
    KRInject<BossService> _data{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto fight = _fights.First();
            if (!fight) return;
            // Each request is carried out in full, so two in one tick move the fight two phases
            // on, with the phase between attached and taken off again.
            Advance(*fight, request.Get<ChangeBossPhaseRequest>().increaseIndexCount);
        }
    }

    void Advance(Entity fight, int steps) const {
        auto& progression = fight.Get<BossFightProgression>();
        // After the last phase the index lies past the maximum, where there is no phase data to
        // take off.
        if (progression.CurrentPhaseIndex <= progression.MaxPhaseIndex) {
            ResetPhase(fight, progression.BossTag, progression.CurrentPhaseIndex);
        }
        progression.CurrentPhaseIndex += steps;
        // Asked with the new index, so a boss that is away carries on undisturbed if the next
        // phase has the phantoms skill too.
        if (!HasPhantoms(progression)) {
            for (Entity holder : _bosses) EndPhantomsState(holder);
        }
        // With three phases the maximum is 2: a step from 2 to 3 wins the mission and attaches
        // nothing.
        if (progression.CurrentPhaseIndex > progression.MaxPhaseIndex) {
            Raise<MissionWinRequest>();
        } else {
            AttachPhase(fight, progression.BossTag, progression.CurrentPhaseIndex);
        }
    }

    bool HasPhantoms(const BossFightProgression& progression) const {
        if (progression.CurrentPhaseIndex > progression.MaxPhaseIndex) return false;
        const auto phantoms = ComponentType::Of<SpawnPhantomsSkillComponent>();
        for (const auto& skill : _data->GetBossSkills(progression.BossTag, progression.CurrentPhaseIndex)) {
            // Entries may be null, and those are passed over.
            if (skill && skill->PartComponentType() == phantoms) return true;
        }
        return false;
    }

    /// A boss that was preparing or away when its phantoms skill ended fights again, in sight.
    static void EndPhantomsState(Entity boss) {
        if (!boss.Has<SpawnPhantomsPreparing>() && !boss.Has<SpawnPhantomsDisappearing>()) return;
        boss.Delete<SpawnPhantomsPreparing>();
        boss.Delete<AttackForbidden>();
        // A boss that was only preparing is still in sight, so its Lock is left alone: it would
        // have come from something else.
        if (!boss.Has<SpawnPhantomsDisappearing>()) return;
        boss.Delete<SpawnPhantomsDisappearing>();
        boss.Delete<Lock>();
        ObjectOf(boss).SetActive(true);
    }

    // Must be given the index that AttachPhase was given, because what to remove is read from the
    // same data again.
    void ResetPhase(Entity fight, const KRTag& boss, int phase) const {
        for (Entity holder : _bosses) {
            for (const auto& skill : _data->GetBossSkills(boss, phase))
                ParametersFactoryService::ResetSkill(holder, skill.get());
        }
        for (const auto& action : _data->GetBossPhaseActions(boss, phase)) {
            ParametersFactoryService::ResetBossAction(fight, action.get());
        }
        ParametersFactoryService::ResetBossCondition(fight, _data->GetBossCompleteCondition(boss, phase));
    }

    void AttachPhase(Entity fight, const KRTag& boss, int phase) const {
        // Skills go to the bosses spawned at this moment, while the actions and the condition are
        // attached to the fight even when there is no boss yet.
        for (Entity holder : _bosses) {
            for (const auto& skill : _data->GetBossSkills(boss, phase))
                ParametersFactoryService::AttachSkill(holder, skill.get());
        }
        for (const auto& action : _data->GetBossPhaseActions(boss, phase)) {
            ParametersFactoryService::AttachBossAction(fight, action.get());
        }
        ParametersFactoryService::AttachBossCondition(fight, _data->GetBossCompleteCondition(boss, phase));
    }
};
KR_SYSTEM(ChangeBossPhaseHandlerSystem);

}  // namespace game
