#pragma once

#include "engine/assets/fields.h"
#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "game/ids/namespace.h"

namespace game {

KR_ENUM(ShakeType, ShakeRotation, ShakePosition);

struct CameraShakeData {
    ShakeType Type = ShakeType::ShakeRotation;
    float Duration = 0;  ///< Seconds.
    int Vibrato = 0;
    float Randomness = 0;  ///< Degrees.
    engine::Ease Ease = engine::Ease::Unset;
    bool IgnoreTimeScale = false;
    float Power = 0;
    bool IsSpecialPower = false;  ///< Takes `SpecialPower`, a strength for each axis, instead of `Power`.
    Vec3 SpecialPower;
    KR_FIELDS(Type, Duration, Vibrato, Randomness, Ease, IgnoreTimeScale, Power, IsSpecialPower, SpecialPower);
};

}  // namespace game
