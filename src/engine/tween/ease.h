#pragma once

#include "engine/core/enum.h"

namespace engine {

/// How a tween spreads its change over its time. Unset stands for the default, OutQuad. Back and Elastic overshoot;
/// Flash runs to the end, back to the start and to the end again.
KR_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
        InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
        Flash, InFlash, OutFlash, InOutFlash);

/// The part of the change that is done after the part `t` of the time: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace engine
