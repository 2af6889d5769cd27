#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {

/// The topmost object that catches a pointer at that point of the screen.
Ref<SceneObject> HitTest(Vec2 screenPoint);

/// The part of a rectangle that masks and the screen's edges leave, in screen pixels. Empty when it is inactive,
/// faded out or on no running canvas. It may still be covered.
Rect VisibleRect(const RectTransform& rect);
inline bool IsVisible(const RectTransform& rect) { return !VisibleRect(rect).IsEmpty(); }

/// A point at which a pointer reaches the visible rectangle or something in it; nothing when it is hidden or covered.
std::optional<Vec2> FindReachablePoint(const RectTransform& rect);

}  // namespace engine
