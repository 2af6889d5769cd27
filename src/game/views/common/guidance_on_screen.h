#pragma once

#include <optional>
#include <vector>

#include "engine/ecs/world.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/namespace.h"

namespace game {

/// The upright box on the screen round the part of a box in the world that lies before the camera's near plane;
/// nothing when none does.
std::optional<Rect> DrawnOnScreen(const Bounds& bounds, const Camera& camera);
/// Round what the enabled renderers among these draw.
std::optional<Rect> DrawnOnScreen(const std::vector<Ref<Renderer>>& renderers, const Camera& camera);

/// Where the screen shows what guides the player in a mission: the player, the goal that the tutorial points at with
/// its ring or zone, the arrows over the goal, at the player and at the screen's border, and the markers on targets.
/// Each is the upright box round what it draws. Empty while the world has no main camera. `guidance` is emptied and
/// filled, keeping what it holds, so that a caller that keeps it between frames allocates nothing once it is large
/// enough.
void GuidanceOnScreen(World& world, std::vector<Rect>& guidance);

/// The parts of those boxes that `rect` would cover.
int CoveredBy(const Rect& rect, const std::vector<Rect>& guidance);

/// Of `places`, the one over which a box would cover the fewest of `guidance`; `current` while it is as good as any.
/// Nothing when there are no places.
Ref<RectTransform> ClearestPlace(const std::vector<Ref<RectTransform>>& places, const std::vector<Rect>& guidance,
                                 const Ref<RectTransform>& current);

}  // namespace game
