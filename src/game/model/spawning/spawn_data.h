#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/enum.h"
#include "engine/tween/ease.h"
#include "game/model/engine_classes.h"
#include "korvane/pools/prefab.h"

namespace game {

KR_ENUM(TweenType, Jump, Move, LocalMove);

/// How a thrown object travels.
struct SpawnAnimData {
    TweenType type = TweenType::Jump;
    Ease ease = Ease::Unset;
    float duration = 0;        ///< Seconds.
    float delay = 0;           ///< Seconds before the first throw.
    bool physicThrow = false;  ///< Launches its rigid body by `jumpPower` instead.
    bool isRangeNum = false;   ///< Hops from `minNumJumps` to `numJumps` times, both included.
    int minNumJumps = 0;
    int numJumps = 1;
    bool isRangePower = false;  ///< Hops from `minPowerJumps` to `jumpPower` high.
    float minPowerJumps = 0;
    float jumpPower = 0;
    KR_FIELDS(type, ease, duration, delay, physicThrow, isRangeNum, minNumJumps, numJumps, isRangePower, minPowerJumps,
              jumpPower);
};

/// What an object throws out.
struct SpawnData {
    std::vector<KRPrefab> prefabs;  ///< Each thrown object is one of these, at random.
    bool isCountRange = false;      ///< Throws from `count` to `maxCount` objects, both included.
    int count = 1;
    int maxCount = 0;
    bool WithChance = false;
    float ChanceValue = 0;         ///< From 0 to 1.
    float spawnRadius = 0;         ///< Metres to the landing points.
    bool isHalfRadius = false;     ///< They land only in front of the thrower.
    float offsetY = 0;             ///< Metres added to the landing height.
    float delayBetweenSpawns = 0;  ///< Seconds.
    bool withAnim = false;         ///< Without it they are put down at once.
    SpawnAnimData animData;
    Ref<SceneObject> graphicObject;  ///< Shows that the thrower carries something.
    KR_FIELDS(prefabs, isCountRange, count, maxCount, WithChance, ChanceValue, spawnRadius, isHalfRadius, offsetY,
              delayBetweenSpawns, withAnim, animData, Optional(graphicObject));
};

}  // namespace game
