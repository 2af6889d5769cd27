#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/namespace.h"

namespace game {

/// A large screen that is squarer than a phone's.
bool IsTablet();

/// Whether the camera shows the point within the rectangle, edges included. A point behind it comes out mirrored.
bool IsPointInside(const RectTransform& rect, const Camera& camera, Vec3 worldPoint);

/// The anchored position at which the pivot of `to` lies over the middle of `from`, whatever their parents.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

}  // namespace game
