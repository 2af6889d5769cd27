#pragma once

#include <span>

#include <glm/common.hpp>

#include "engine/math/vector.h"

namespace engine {

/// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// The smallest that holds the points, of which there is at least one.
    static Rect Around(std::span<const Vec2> points) {
        Vec2 min = points.front(), max = min;
        for (const Vec2& point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return FromMinMax(min, max);
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return PointAt({0.5f, 0.5f}); }

    /// (0, 0) is Min and (1, 1) is Max.
    Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }

    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The low edges are inside and the high ones are not, so that neighbours share no point.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < Max().x && point.y >= y && point.y < Max().y; }

    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    /// By that much on every side; a negative amount shrinks it.
    Rect Grown(float amount) const { return FromMinMax(Min() - amount, Max() + amount); }
    Rect Moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
