/*
 * Adds the concrete skills, actions and conditions to the type registry, one call for each kind.
 * The templates BossPart and VisibilityBossAction are only bases and stay out of the lists.
 */
#include "game/model/boss/boss_parts.h"

#include "engine/assets/type_registry.h"

namespace game {

void RegisterBossParts(TypeRegistry& types) {
    using namespace boss_parts;
    types.Add<TeleportSkill, SpawnPhantomsSkill, DashSkill>();
    types.Add<WavesSpawnBossAction, PointLoopSpawnerBossAction, JumpToSafeZoneBossAction, JumpFromSafeZoneBossAction,
              DisappearBossAction, AppearBossAction>();
    types.Add<BossActivatedCompleteCondition, TargetBossHealthCompleteCondition, WaveClearCompleteCondition,
              BossDieCompleteCondition, StuffPickupCompleteCondition>();
}

}  // namespace game
