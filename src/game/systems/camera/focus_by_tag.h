#pragma once

#include "engine/ecs/world.h"
#include "game/model/camera/focus.h"

namespace game {

/// Turns the camera to the target with that tag for a while. Returns the focus, which a delay may be put on.
inline Entity StartFocus(World& world, const KRTag& tag, float seconds) {
    return world.Create(FocusOnCameraTargetTag{{seconds}, tag});
}

/// Turns the camera to the target that the entity's CameraFocusByTag names. Does nothing when it has none.
inline void FocusCameraFor(Entity entity) {
    if (const auto* wish = entity.TryGet<CameraFocusByTag>())
        StartFocus(entity.GetWorld(), wish->targetTag, wish->duration);
}

}  // namespace game
