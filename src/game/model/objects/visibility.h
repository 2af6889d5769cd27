#pragma once

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"

namespace game {

/// The box that is tested against the camera's view.
struct VisibilityBounds : IEcsInit {
    Vec3 offset;  ///< Of its centre.
    Vec3 size;
    Bounds bounds;
    KR_FIELDS(offset, size);

    void Init() { bounds = Bounds::FromSize(offset, size); }
};

/// It is in the main camera's view.
struct IsVisible {};

/// It came into view or left it, this frame.
struct VisibilityChangeEvent {};

/// Its animator keeps running off screen.
struct IgnoreAnimatorVisibility {};

}  // namespace game
