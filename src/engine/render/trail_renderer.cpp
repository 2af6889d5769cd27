/*
 * Records the object's way in late updates and draws it as strips between neighbouring points,
 * each turned across the view.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kShortestStep = 0.15f;  // world units

}  // namespace

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const float now = Time::Elapsed();
    // Old points go first, so that a trail that has run empty gets a new point at once, even if
    // the object stands still.
    std::erase_if(_points, [&](const Point& point) { return now - point.time >= _seconds; });
    const Vec3 head = GetObject().Position();
    if (_points.empty() || Distance(_points.back().position, head) >= kShortestStep) _points.push_back({head, now});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{GetObject().Position(), kZero};
    for (const Point& point : _points) bounds.Encapsulate(point.position);
    return {bounds.center, bounds.extents + _width * 0.5f};
}

void TrailRenderer::Submit(DrawQueue& queue) {
    if (_points.size() < 2 || !queue.Sees(WorldBounds())) return;
    const auto ribAt = [&](std::size_t i) {
        // The direction runs between the neighbours on both sides, or from the point itself at an
        // end, so adjoining strips share the same rib.
        const Vec3 along = _points[std::min(i + 1, _points.size() - 1)].position - _points[i ? i - 1 : 0].position;
        const Vec3 across = Normalized(Cross(along, queue.ViewRotation() * kForward));
        // Falls from 1 to 0 with age: at 0.3 seconds, a point 0.1 old gets 2/3.
        const float freshness = InverseLerp(_seconds, 0, Time::Elapsed() - _points[i].time);
        return DrawQueue::Rib{_points[i].position, across * (_width * 0.5f * freshness), freshness};
    };
    for (std::size_t i = 1; i < _points.size(); ++i) queue.AddRibbon(ribAt(i - 1), ribAt(i), MaterialOf(0), _softness);
}

}  // namespace engine
