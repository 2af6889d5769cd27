/*
 * Turns the written settings of a boss phase into components on the boss entity. Each concrete
 * part holds the fields read from content and derives from BossPart, which ties it to one
 * component type and one kind: skill, action or condition. Create sets a new component and passes
 * it to the part's Fill, which copies the settings over. The parts themselves are const
 * throughout, so what changes during a fight lives in the components.
 */
#pragma once

#include <vector>

#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/boss_definitions.h"
#include "game/model/boss/skills.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The skills, actions and conditions of the boss database, each named for what it does.
namespace boss_parts {

// T is the component to make, Kind the interface under which a phase stores the part. A new part
// names both, declares its fields and overrides Fill if it has something to copy.
template <class T, class Kind>
class BossPart : public Kind {
public:
    // The load check in boss_database.cpp recognises parts by this value. Being final, it cannot
    // drift from the type that Create sets.
    ComponentType PartComponentType() const final { return ComponentType::Of<T>(); }
    // Starting from T() means that whatever Fill leaves alone, such as IsInitialized in the
    // skills, returns to its default on each call.
    void Create(Entity entity) const final { Fill(entity.Set(T())); }

private:
    // Empty by default for parts without settings, such as WaveClearCompleteCondition, whose
    // component says all there is to say by being present.
    virtual void Fill(T&) const {}
};

// Skills.

class TeleportSkill final : public BossPart<TeleportSkillComponent, ISkill> {
public:
    float delay = 0;  ///< Seconds before the first teleport and between two.
    KRTag disappearVfxTag;
    KRTag appearVfxTag;
    KRTag teleportSFXTag;
    KR_FIELDS(delay, disappearVfxTag, appearVfxTag, teleportSFXTag);

private:
    // Copies the settings only. IsInitialized and LastPointEntity are running state and keep the
    // defaults of the new component.
    void Fill(TeleportSkillComponent& skill) const override {
        skill.Delay = delay;
        skill.DisappearVfxTag = disappearVfxTag;
        skill.AppearVfxTag = appearVfxTag;
        skill.TeleportSFXTag = teleportSFXTag;
    }
};

class SpawnPhantomsSkill final : public BossPart<SpawnPhantomsSkillComponent, ISkill> {
public:
    float commonDelay = 0;       ///< Seconds before the first preparation and after each spawning.
    float preparingDelay = 0;    ///< Seconds.
    float disappearingTime = 0;  ///< Seconds away.
    KRTag vfxPreparingTag;
    KRTag vfxDisappearTag;
    KRTag vfxPhantomSpawnTag;
    KRTag sfxPreparingTag;
    KRTag sfxPhantomSpawnTag;
    KRTag enemySpawnTag;
    int enemyLevel = 0;
    KR_FIELDS(commonDelay, preparingDelay, disappearingTime, vfxPreparingTag, vfxDisappearTag, vfxPhantomSpawnTag,
              sfxPreparingTag, sfxPhantomSpawnTag, Required(enemySpawnTag), enemyLevel);

private:
    // Each setting is copied by hand, so a new one needs a line here as well as a member in the
    // component and an entry in KR_FIELDS.
    void Fill(SpawnPhantomsSkillComponent& skill) const override {
        skill.CommonDelay = commonDelay;
        skill.PreparingDelay = preparingDelay;
        skill.DisappearingTime = disappearingTime;
        skill.VfxPreparingTag = vfxPreparingTag;
        skill.VfxDisappearTag = vfxDisappearTag;
        skill.VfxPhantomSpawnTag = vfxPhantomSpawnTag;
        skill.SfxPreparingTag = sfxPreparingTag;
        skill.SfxPhantomSpawnTag = sfxPhantomSpawnTag;
        skill.EnemySpawnTag = enemySpawnTag;
        skill.EnemyLevel = enemyLevel;
    }
};

class DashSkill final : public BossPart<DashSkillComponent, ISkill> {
public:
    float dashSpeed = 0;             ///< Metres per second.
    float dashPreparationDelay = 0;  ///< Seconds of wind-up.
    float dashDuration = 0;          ///< Seconds.
    float dashDelay = 0;             ///< Seconds from one wind-up to the next.
    KR_FIELDS(dashSpeed, dashPreparationDelay, dashDuration, dashDelay);

private:
    void Fill(DashSkillComponent& skill) const override {
        skill.DashSpeed = dashSpeed;
        skill.DashPreparationDelay = dashPreparationDelay;
        skill.DashDuration = dashDuration;
        skill.DashDelay = dashDelay;
    }
};

// Actions.

class WavesSpawnBossAction final : public BossPart<WavesSpawnBossActionComponent, IBossAction> {
public:
    WaveData waveData;
    KR_FIELDS(Required(waveData));

private:
    void Fill(WavesSpawnBossActionComponent& action) const override {
        // Not a setting from content: each Create switches it on, so the new component begins in
        // the spawning state.
        action.IsSpawning = true;
        action.WaveData = waveData;
    }
};

class PointLoopSpawnerBossAction final : public BossPart<PointLoopSpawnBossActionComponent, IBossAction> {
public:
    KRPrefab spawnPrefab;
    float startDelay = 0;  ///< Seconds.
    float spawnDelay = 0;  ///< Seconds.
    KR_FIELDS(Required(spawnPrefab), startDelay, spawnDelay);

private:
    void Fill(PointLoopSpawnBossActionComponent& action) const override {
        action.SpawnPrefab = spawnPrefab;
        action.StartDelay = startDelay;
        action.SpawnDelay = spawnDelay;
    }
};

// The load check takes the boss as out of reach from the phase that lists this action until one
// that lists JumpFromSafeZone or Appear. Conditions that need hits are refused in between.
class JumpToSafeZoneBossAction final : public BossPart<JumpToSafeZoneBossActionComponent, IBossAction> {
public:
    std::vector<CameraShakeData> shakesData;
    KRTag jumpSoundTag;
    KR_FIELDS(shakesData, jumpSoundTag);

private:
    void Fill(JumpToSafeZoneBossActionComponent& action) const override {
        action.ShakesData = shakesData;
        action.JumpSoundTag = jumpSoundTag;
    }
};

// Brings the boss back into reach for the load check, even if it went away by Disappear. Listed
// together with a leaving action in one phase, this one prevails, whatever their order in the
// list.
class JumpFromSafeZoneBossAction final : public BossPart<JumpFromSafeZoneBossActionComponent, IBossAction> {
public:
    std::vector<CameraShakeData> shakesData;
    KRTag landSoundTag;
    KR_FIELDS(shakesData, landSoundTag);

private:
    void Fill(JumpFromSafeZoneBossActionComponent& action) const override {
        action.ShakesData = shakesData;
        action.LandSoundTag = landSoundTag;
    }
};

/// Disappearing and appearing.
template <class T>
class VisibilityBossAction : public BossPart<T, IBossAction> {
public:
    KRTag vfxTag;
    float delay = 0;  ///< Seconds.
    KR_FIELDS(vfxTag, delay);

private:
    // Serves both actions below, so T must have the members VfxTag and Delay. It is final: the
    // derived classes differ only in their component type.
    void Fill(T& action) const final {
        action.VfxTag = vfxTag;
        action.Delay = delay;
    }
};

// Empty, yet a class of its own, because the component type carries the meaning: the load check
// counts this one as leaving and AppearBossAction as coming back.
class DisappearBossAction final : public VisibilityBossAction<DisappearBossActionComponent> {};
class AppearBossAction final : public VisibilityBossAction<AppearBossActionComponent> {};

// Conditions.

class BossActivatedCompleteCondition final : public BossPart<BossActivateCondition, IBossPhaseCompleteCondition> {};
// The load check accepts this condition in any phase, since clearing a wave does not depend on
// reaching the boss.
class WaveClearCompleteCondition final : public BossPart<WaveClearCondition, IBossPhaseCompleteCondition> {};
// Refused by the load check while the boss is away. Once a phase ends on it, the boss counts as
// dead and later phases are no longer held to its being in reach.
class BossDieCompleteCondition final : public BossPart<BossDieCondition, IBossPhaseCompleteCondition> {};
class StuffPickupCompleteCondition final : public BossPart<StuffPickupCondition, IBossPhaseCompleteCondition> {};

class TargetBossHealthCompleteCondition final
    : public BossPart<TargetBossHealthCondition, IBossPhaseCompleteCondition> {
public:
    // A fraction in spite of its name: 0.25 stands for a quarter of the health, and the default 1
    // for all of it.
    float needHealthPercent = 1;  ///< The part of its health that is left, from 0.1 to 1.
    KR_FIELDS(Required(needHealthPercent));

private:
    void Fill(TargetBossHealthCondition& condition) const override { condition.NeedHealthPercent = needHealthPercent; }
};

}  // namespace boss_parts

// Called from RegisterDatabaseTypes. A part class added above also needs its entry in this
// function's lists.
void RegisterBossParts(TypeRegistry& types);

}  // namespace game
