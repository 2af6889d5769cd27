/*
 * Data for what a boss can do during a fight: jump away and back, vanish and appear, teleport, and
 * spawn enemies. The action components hold the settings, and the requests, timers and links
 * beside them hold the steps in progress.
 */
#pragma once

#include <vector>

#include "game/model/camera/camera_shake_data.h"
#include "game/model/definition_marks.h"
#include "game/model/waves/wave_data.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct JumpToSafeZoneBossActionComponent : IBossActionComponent {
    std::vector<CameraShakeData> ShakesData;
    KRTag JumpSoundTag;
};

struct JumpFromSafeZoneBossActionComponent : IBossActionComponent {
    std::vector<CameraShakeData> ShakesData;
    KRTag LandSoundTag;
};

/// Where the boss jumps to.
struct BossSaveZone {};

/// Where it lands when it jumps back.
struct BossReturnZone {};

struct DisappearBossActionComponent : IBossActionComponent {
    KRTag VfxTag;
    float Delay = 0;  ///< Seconds.
};

// Carries its own tag, so its handler can pick the effect without looking up the action.
struct DisappearRequest : IKREcsRequest {
    KRTag VfxTag;
};

struct DisappearDelay : IKREcsTimer {};

struct AppearBossActionComponent : IBossActionComponent {
    KRTag VfxTag;
    float Delay = 0;  ///< Seconds.
};

struct AppearRequest : IKREcsRequest {
    KRTag VfxTag;
};

struct AppearDelay : IKREcsTimer {};

struct TeleportBossActionComponent : IBossActionComponent {
    float Cooldown = 0;  ///< Seconds.
};

/// Keeps every BossLoopSpawnPoint filled.
struct PointLoopSpawnBossActionComponent : IBossActionComponent {
    KRPrefab SpawnPrefab;
    float StartDelay = 0;  ///< Seconds.
    float SpawnDelay = 0;  ///< Seconds.
};

struct BossLoopSpawnPoint {
    // Pairs with SpawnOwner, which points back from the spawned entity to this point; keep the two
    // in step.
    PackedEntity SpawnedPackedEntity;  ///< What stands on it now.
};

struct LoopSpawnPointDelay : IKREcsTimer {};

struct SpawnOwner : IKRPoolRemove {
    PackedEntity OwnerPackedEntity;  ///< The loop point that spawned it.
};

struct WavesSpawnBossActionComponent : IBossActionComponent {
    bool IsSpawning = false;
    // The type is qualified because the member takes the same name, which would otherwise change
    // its meaning inside the struct.
    game::WaveData WaveData;
    // With the index below, marks how far the wave has got, so spawning can go on across updates.
    int CurrentEnemyTypeIndex = 0;
    int CurrentEnemyTypeCountIndex = 0;
};

struct BossWaveDelayTimer : IKREcsTimer {};

}  // namespace game
