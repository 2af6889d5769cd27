/*
 * Registers the providers for how a level is run and filled: locks and delays, waves, spawn
 * points, drops, rewards that stand in the level, tutorial steps and notifications. Each call
 * hands one family of types to the same registry.
 */
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/alarm.h"
#include "game/model/levels/level.h"
#include "game/model/providers/providers.h"
#include "game/model/rewards/placements.h"
#include "game/model/spawning/drops.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/tutorial/tutorial_steps.h"
#include "game/model/waves/waves.h"
#include "korvane/ecs/authoring.h"

namespace game {

void AddLevelProviders(TypeRegistry& types) {
    AddProviders<Permanent, UnlockOnLevel, CanWork, Lock, ActionDelay>(types);
    AddProviders<AlarmExplosionEffects>(types);
    // Only the spawn points of enemies are here; PlayerSpawnPoint is registered with the
    // characters and BossLoopSpawnPoint with the bosses.
    AddProviders<WaveTarget, EnemySpawnPoint, FinalSpawnPoint, FinalWaveObstacle>(types);
    AddProviders<SpawnPoint, SpawnPointOneTime, ScaleAndRotationSpawnSettings, SpawnWithScaleAnimation,
                 DestroyWithScaleAnimation, SpawnAnimScale>(types);
    AddProviders<SpawnOnDestroy, SpawnOnRequest, RelativelyGround, StuffDrop, ManualStuffDrop, LootBoxDrop,
                 ManualLootBoxDrop>(types);
    // StuffChestView and RewardLootBoxView have no KR_FIELDS and are registered like the rest, so
    // a type without authored fields can still be listed. ExtraCashRewardView refers to
    // engine::Text, whose header is included above and not by placements.h itself.
    AddProviders<RewardPlacement, RewardPlacementSpawnPoint, CashCase, CashCaseView, CashCaseSpawnPoints,
                 ExtraCashRewardView, StuffChest, StuffChestView, StuffChestSpawnPoint, RewardLootBox,
                 RewardLootBoxView, RewardLootBoxSpawnPoint>(types);
    AddProviders<LockByTutorialSteps, UnlockByTutorialSteps, DeactivateColliderOnTutorialStep,
                 DeactivateInteractionOnTutorialStep>(types);
    AddProviders<TargetNotification, NotificationArrow, NotificationBorder, ViewOffset, HintTarget, ArrowHolder>(types);
}

}  // namespace game
