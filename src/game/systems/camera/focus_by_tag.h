#pragma once

#include "engine/ecs/world.h"
#include "game/model/camera/focus.h"

namespace game {

/// Turns the camera to the target that the entity's CameraFocusByTag names. Does nothing when it has none.
inline void FocusCameraFor(Entity entity) {
    const auto* wish = entity.TryGet<CameraFocusByTag>();
    if (!wish) return;
    auto& focus = entity.GetWorld().NewEntity().Add<FocusOnCameraTargetTag>();
    focus.focusTag = wish->targetTag;
    focus.Timer = wish->duration;
}

}  // namespace game
