#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon along its object's recent way, which narrows and fades towards its tail, in its first material's colour.
/// It starts afresh whenever it is enabled.
class TrailRenderer final : public Renderer {
public:
    /// Forgets the way so far, as after a jump to another place.
    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    float _seconds = 0.3f;   ///< How long a point of the way stays.
    float _width = 0.5f;     ///< At the head.
    float _softness = 0.5f;  ///< How far the edges fade, as a fraction of half the width.
    KR_DERIVED_FIELDS(Renderer, _seconds, _width, _softness);

    std::vector<Point> _points;  ///< The oldest first.
};

}  // namespace engine
