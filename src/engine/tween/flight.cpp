/*
 * Moves a scene object along a line of waypoints or in hops to a point. Both motions read the
 * object's position when the delay first ends, and then turn each eased progress into a world
 * position. They hold a plain reference to the object, which is also their target, so Playback
 * stops calling them once it is gone.
 */
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

class PathMotion final : public detail::Motion {
public:
    PathMotion(SceneObject& object, std::span<const Vec3> waypoints, float duration)
        : Motion(object, duration), _object(object), _points(waypoints.begin(), waypoints.end()) {}

private:
    void ReadStart() override {
        // With the start as the first point, an empty list of waypoints still leaves one point to
        // return.
        _points.insert(_points.begin(), _object.Position());
        for (std::size_t i = 1; i < _points.size(); ++i) _length += Distance(_points[i - 1], _points[i]);
    }

    void Write(float progress) override {
        _object.SetPosition(progress < 1 ? PointAt(_length * progress) : _points.back());
    }

    Vec3 PointAt(float distance) const {
        for (std::size_t i = 1; i < _points.size(); ++i) {
            const float segment = Distance(_points[i - 1], _points[i]);
            // Without the first test, a negative distance, from an ease that dips below 0, would
            // divide by zero on a repeated point. With segments of 3 and 1, a distance of 3.5
            // comes out halfway along the second.
            if (segment > 0 && distance < segment) return Lerp(_points[i - 1], _points[i], distance / segment);
            distance -= segment;
        }
        return _points.back();
    }

    SceneObject& _object;
    std::vector<Vec3> _points;
    float _length = 0;
};

class JumpMotion final : public detail::Motion {
public:
    JumpMotion(SceneObject& object, Vec3 to, float height, int hops, float duration)
        : Motion(object, duration), _object(object), _to(to), _height(height), _hops(std::max(hops, 1)) {}

private:
    void ReadStart() override { _from = _object.Position(); }

    void Write(float progress) override {
        const float hop = Repeat(Clamp01(progress) * static_cast<float>(_hops), 1);
        // A parabola that is 0 at both ends of a hop and reaches the height in its middle: with
        // two hops, progress 0.25 is the top of the first.
        const float lift = _height * 4 * hop * (1 - hop);
        _object.SetPosition(progress == 1 ? _to : LerpUnclamped(_from, _to, progress) + kUp * lift);
    }

    SceneObject& _object;
    Vec3 _from;
    Vec3 _to;
    float _height;
    int _hops;
};

}  // namespace

Tween Tween::Path(Ref<SceneObject> object, std::span<const Vec3> waypoints, float duration) {
    return Tween(Tweens::Start<PathMotion>(*object, waypoints, duration));
}

Tween Tween::Jump(Ref<SceneObject> object, Vec3 to, float height, int hops, float duration) {
    return Tween(Tweens::Start<JumpMotion>(*object, to, height, hops, duration));
}

}  // namespace engine
