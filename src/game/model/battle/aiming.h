#pragma once

#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

struct Aim {
    float AimSpeedCoefficient = 1;  ///< A factor on its turning speed while it aims.
    KR_FIELDS(AimSpeedCoefficient);
};

/// Shooting waits for this.
struct AimedOnTarget {};

/// Bends the figure towards what it aims at.
struct IKRigRef {
    Ref<Rig> rigBuilder;  ///< Switched off while the figure is out of view.
    Ref<AimConstraint> headConstraint;
    Ref<AimConstraint> spineConstraint;
    Ref<TwoBoneConstraint> leftArmConstraint;
    Ref<Rig> rigBody;
    Vec3 farOffset;    ///< Of the spine, for a far target.
    Vec3 closeOffset;  ///< Of the spine, for a near one.
    Ref<SceneObject> bodyTarget;
    KR_FIELDS(Optional(rigBuilder), Optional(headConstraint), Optional(spineConstraint), Optional(leftArmConstraint),
              Optional(rigBody), farOffset, closeOffset, Optional(bodyTarget));
};

/// It steps sideways while it aims.
struct StrafeOnAim {
    int strafeChance = 0;  ///< Per cent.
    Vec3 targetPosition;
    KR_FIELDS(strafeChance, targetPosition);
};

struct StrafeOnAimTimer : IKREcsTimer {};

}  // namespace game
