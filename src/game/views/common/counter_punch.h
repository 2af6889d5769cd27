#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/ids/namespace.h"

namespace game {

/// The jolt of a counter whose number has changed. One that is moving already is left alone.
inline void PunchCounter(Ref<SceneObject> counter) {
    if (Tween::IsTweening(counter)) return;
    Tween::PunchScale(counter, {.strength = kOne * 0.25f, .duration = 0.1f, .oscillations = 3});
}

}  // namespace game
