#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "game/model/engine_classes.h"
#include "game/model/objects/axes.h"
#include "korvane/ecs/marks.h"

namespace game {

/// Spins an object.
struct Rotation {
    float speed = 0;          ///< Degrees per second.
    Ref<SceneObject> target;  ///< Its own when empty.
    Axes axis = Axes::None;
    KR_FIELDS(speed, Optional(target), axis);
};

struct ScaleCurveAnimation {
    Ref<SceneObject> Graphic;
    engine::Curve Curve;
    Vec3 ReferanceScale = kOne;
    float CurrentTime = 0;  ///< Seconds.
    KR_FIELDS(Graphic, Curve, ReferanceScale, CurrentTime);
};

struct SlowMo {
    float duration = 0;     ///< Seconds.
    float targetValue = 0;  ///< The time scale that it eases to.
    int loopCount = 0;
    Ease ease = Ease::Unset;
    bool isUnscaledTime = false;
    KR_FIELDS(duration, targetValue, loopCount, ease, isUnscaledTime);
};

/// Starts the target's SlowMo.
struct SlowMoRequest : IKREcsRequest {};

struct SlowMoCancelRequest {};

/// No slow motion starts while it runs.
struct SlowMoIgnoreTimer : IKREcsTimer {};

}  // namespace game
