#pragma once

#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

struct VFXSpawnData {
    KRTag vfxTag;
    bool isCountRange = false;  ///< Spawns a random number from `count` to `maxCount`.
    int count = 1;
    int maxCount = 0;
    float spawnRadius = 0;  ///< Metres.
    float offsetY = 0;      ///< Metres.
    bool isSpecialPosition = false;
    Vec3 specialPosition;  ///< Local to the target.
    bool isSpecialRotation = false;
    Vec3 rotation;  ///< Euler angles in degrees, added to the target's.
    KR_FIELDS(vfxTag, isCountRange, count, maxCount, spawnRadius, offsetY, isSpecialPosition, specialPosition,
              isSpecialRotation, rotation);
};

}  // namespace game
