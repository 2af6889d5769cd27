#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/model/effects/vfx_spawn_data.h"
#include "korvane/ecs/marks.h"

namespace game {

struct SpawnVFXRequest : IKREcsRequest {
    std::vector<VFXSpawnData> spawnData;
    Vec3 position;
};

struct VFXOnInit : IKRPoolRestore {
    std::vector<VFXSpawnData> spawnDatas;
    KR_FIELDS(spawnDatas);
};

/// Played where the hit lands.
struct VFXOnDamage {
    std::vector<VFXSpawnData> spawnDatas;
    KR_FIELDS(spawnDatas);
};

struct VFXOnHeal {
    std::vector<VFXSpawnData> spawnDatas;
    KR_FIELDS(spawnDatas);
};

struct VFXOnDie : IKRPoolRestore {
    std::vector<VFXSpawnData> spawnDatas;
    bool isActivate = false;  ///< They have been played.
    KR_FIELDS(spawnDatas, isActivate);
};

struct VFXOnDestroy {
    std::vector<VFXSpawnData> spawnDatas;
    KR_FIELDS(spawnDatas);
};

/// Played a while after an enemy's death.
struct DeathVFX {
    std::vector<VFXSpawnData> SpawnDatas;
    float PlayDelay = 0;  ///< Seconds.
    KR_FIELDS(SpawnDatas, PlayDelay);
};

/// A collider on a bone, which plays its VFXOnRequest when it is hit.
struct BoneTrigger {};

struct VFXOnRequest {
    std::vector<VFXSpawnData> spawnDatas;
    KR_FIELDS(spawnDatas);
};

}  // namespace game
