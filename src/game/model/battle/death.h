#pragma once

#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

/// It is dead.
struct Die : IKRPoolRemove {};

/// It dies by an animation, not as a ragdoll.
struct DeathAnimation {};

/// How long a body of the squad stays.
struct CharacterDeathEffect {
    float effectTime = 0;  ///< Seconds.
    KR_FIELDS(effectTime);
};

struct DeathGraphicTimer : IKREcsTimer, IKRPoolRemove {};

/// How long an enemy's body stays.
struct DestroyDelayAfterDie {
    float Delay = 0;  ///< Seconds.
    KR_FIELDS(Delay);
};

struct Ragdoll {
    std::vector<Ref<Rigidbody>> bones;
    Ref<SceneObject> parent;                   ///< It falls along this object's forward axis.
    Ref<SceneObject> root;                     ///< Of the skeleton.
    std::vector<Vec3> _initialBonesPositions;  ///< Local. Left out, both lists are taken from the bones.
    std::vector<Quat> _initialBonesRotations;
    KR_FIELDS(bones, parent, root, _initialBonesPositions, _initialBonesRotations);

    /// Stands the skeleton up again.
    void PoolReset(const Ragdoll& authored) const;
    void OnLoaded(const Json& source);
};

}  // namespace game
