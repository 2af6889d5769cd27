#pragma once

#include "engine/math/rect.h"

namespace engine {

class Json;
class Reader;

/// A place in a rectangle, from (0, 0) at the bottom left to (1, 1).
/// Content writes [x, y], or "center", "left", "top", "bottom-right" and so on.
struct Align {
    Vec2 fraction{0.5f, 0.5f};

    void ReadJson(const Json& json, Reader& reader);
};

/// Distances from the edges of a rectangle. Content writes one for all, [x, y] or [left, top, right, bottom].
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    /// What is left of the rectangle; never less than empty.
    Rect Inside(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Low(), glm::max(rect.Min() + Low(), rect.Max() - High()));
    }

    void ReadJson(const Json& json, Reader& reader);
};

}  // namespace engine
