/*
 * Scrolls by moving the content's local position, through drags, the wheel and its own momentum.
 * While a drag lasts, OnLateUpdate measures the velocity; once it is over, Glide spends that
 * velocity and brings the content back from beyond its ends. Range gives those ends and Overshoot
 * the distance past them. Listeners hear of changes once a frame, after the movement.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// Rates are per second, of an exponential approach; lengths are canvas units.
constexpr float kFrictionRate = 2.5f;
constexpr float kBrakeRate = 30;  ///< Beyond the ends.
constexpr float kSpringRate = 14;
constexpr float kVelocityTrackingRate = 20;
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.1f;
// Resisted comes near this length but does not reach it: a pull of 480 shows as 480 * 240 / 960 =
// 120.
constexpr float kLongestPull = 240;
constexpr float kWheelStep = 70;

// The share left after a decay. Two half steps multiply to one whole step, so the result does not
// hang on the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

/// The further the pointer pulls beyond the end, the less the content follows.
Vec2 Resisted(Vec2 pull) { return pull * kLongestPull / (glm::abs(pull) + 2 * kLongestPull); }

}  // namespace

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    // Content smaller than the view counts as just as large, which leaves it a single position.
    const Vec2 size = glm::max(_content->Size() * Vec2(_content->GetObject().LocalScale()), view.Size());
    // With a view from -100 to 100, content 500 high and a pivot at its top, the pivot may lie
    // from 100, showing the top, to 400, showing the bottom.
    const Vec2 highest = view.Min() + size * _content->Pivot();
    return Rect::FromMinMax(highest - (size - view.Size()), highest);
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (_movement == ScrollMovement::Unrestricted) return {};
    const Rect range = Range();
    return (position - glm::clamp(position, range.Min(), range.Max())) * Axes();
}

void ScrollView::MoveTo(Vec2 position) {
    SceneObject& content = _content->GetObject();
    const Vec3 now = content.LocalPosition();
    content.SetLocalPosition({_horizontal ? position.x : now.x, _vertical ? position.y : now.y, now.z});
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 scrolled = range.Max() - Position();
    // Positions run against the scroll, hence the subtraction from the highest. With nothing to
    // scroll, the answer is the left and the top.
    return {range.width > 0 ? scrolled.x / range.width : 0, range.height > 0 ? scrolled.y / range.height : 1};
}

void ScrollView::SetNormalized(int axis, float position) {
    if (!std::isfinite(position)) return;
    Vec3 target = _content->GetObject().LocalPosition();
    target[axis] = Range().PointAt(Vec2(1 - position))[axis];
    // A listener that writes back the position it was told must not stop a fling.
    if (std::abs(target[axis] - Position()[axis]) < kRestDistance) return;
    _content->GetObject().SetLocalPosition(target);
    _velocity[axis] = 0;
}

void ScrollView::OnDragStart(PointerEvent& event) {
    // The grip is the distance from pointer to content, kept so that the content does not jump to
    // the pointer.
    if (const auto point = Viewport().ScreenToLocal(event.position)) _drag = {event.id, Position() - *point};
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
    if (!point || !_drag || _drag->pointer != event.id) return;
    const Vec2 wanted = *point + _drag->grip;
    const Vec2 pull = Overshoot(wanted);
    // Takes the content back to the end, then lets an elastic view give way a little: a pull of
    // 240 moves it 80.
    MoveTo(wanted - pull + (_movement == ScrollMovement::Elastic ? Resisted(pull) : Vec2()));
}

void ScrollView::OnDragEnd(PointerEvent& event) {
    if (_drag && _drag->pointer == event.id) _drag.reset();
}

void ScrollView::OnWheel(PointerEvent& event) {
    const Vec2 wanted = Position() + (_vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.wheel * kWheelStep;
    // The wheel stops at the ends without springing, and ends a fling.
    MoveTo(wanted - Overshoot(wanted));
    _velocity = {};
}

void ScrollView::OnDisable() {
    // Send passes over components that are not running, so the end of this drag might not be
    // heard.
    _drag.reset();
    _velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_drag) {
        Glide(seconds);
    } else if (_inertia && seconds > 0) {
        _velocity =
            Lerp((Position() - _reported.position) / seconds, _velocity, Remaining(kVelocityTrackingRate, seconds));
    }
    const Geometry geometry = CurrentGeometry();
    // Stored before listeners are called, so a position that they set is noticed in the next
    // frame.
    if (std::exchange(_reported, geometry) != geometry) ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    if (!_inertia || Length(_velocity) < kRestSpeed) _velocity = {};
    const Vec2 position = Position() + _velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    if (_velocity == Vec2() && overshoot == Vec2()) return;

    const bool springs = _movement == ScrollMovement::Elastic;
    // Within the rest distance the content snaps to its end, as the decay alone would not quite
    // arrive.
    const bool staysOut = springs && Length(overshoot) > kRestDistance;
    MoveTo(position - overshoot + (staysOut ? overshoot * Remaining(kSpringRate, seconds) : Vec2()));
    for (const int axis : {kAxisX, kAxisY}) {
        const float beyondTheEnd = springs ? Remaining(kBrakeRate, seconds) : 0;
        // Each axis slows by itself: an elastic one brakes hard beyond its end, and otherwise the
        // end stops it at once.
        _velocity[axis] *= overshoot[axis] == 0 ? Remaining(kFrictionRate, seconds) : beyondTheEnd;
    }
}

}  // namespace engine
