/*
 * Treats the local pose as the source and works out the world pose when it is read. Each setter
 * ends in SetLocal, which marks the object and its descendants stale; the next read refreshes any
 * stale ancestors first and computes back down. World setters convert into the parent's space, so
 * their result depends on the parent's pose at the time of the call.
 */
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing cannot be undone, and gives the fallback's.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    constexpr float kNoScale = 1e-12f;
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > kNoScale ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

bool IsUsable(Vec3 vector) { return IsFinite(vector); }
bool IsUsable(Quat rotation) { return std::isfinite(glm::dot(rotation, rotation)); }

}  // namespace

template <class Part>
void SceneObject::SetLocal(Part& part, const Part& value) {
    if (part == value) return;
    // A NaN equals nothing, itself included, so it gets past the comparison above and is refused
    // here before anything is stored.
    if (!IsUsable(value)) Fail("'{}' was given a pose that is not a number", Path());
    part = value;
    InvalidateWorld();
}

void SceneObject::SetLocalPosition(Vec3 position) { SetLocal(_local.position, position); }
void SceneObject::SetLocalRotation(Quat rotation) { SetLocal(_local.rotation, rotation); }
void SceneObject::SetLocalScale(Vec3 scale) { SetLocal(_local.scale, scale); }

void SceneObject::SetPosition(Vec3 position) {
    const Pose& parent = ParentWorld();
    // Undoes the parent's offset, then its rotation, then its scale. Under an unrotated parent at
    // x 10 with scale 2, world x 16 becomes (16 - 10) / 2 = 3.
    SetLocalPosition(Unscale(Inverse(parent.rotation) * (position - parent.position), parent.scale, _local.position));
}

void SceneObject::SetRotation(Quat rotation) {
    // Normalised, or a rotation that is read, turned and written back every frame would drift into a scale.
    if (rotation != Rotation())
        SetLocalRotation(IsUsable(rotation) ? Normalized(Inverse(ParentWorld().rotation) * rotation) : rotation);
}

void SceneObject::SetWorldScale(Vec3 scale) { SetLocalScale(Unscale(scale, ParentWorld().scale, _local.scale)); }

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return Unscale(Inverse(Rotation()) * (world - Position()), WorldScale(), kZero);
}

const SceneObject::Pose& SceneObject::ParentWorld() const {
    static constexpr Pose kOrigin;
    return _parent ? _parent->World() : kOrigin;
}

void SceneObject::UpdateWorld() const {
    const Pose& parent = ParentWorld();
    _world.position = parent.position + parent.rotation * (parent.scale * _local.position);
    _world.rotation = parent.rotation * _local.rotation;
    _world.scale = parent.scale * _local.scale;
    _worldIsStale = false;
}

void SceneObject::InvalidateWorld() {
    // Further moves stop here until the pose is read again, so watchers are not called for each of
    // them.
    if (_worldIsStale) return;
    _worldIsStale = true;
    // A stale child's descendants are stale already.
    for (const auto& child : _children) {
        if (!child->_worldIsStale) child->InvalidateWorld();
    }
    // By index, as a watcher may start another one watching.
    for (std::size_t i = 0; i < _poseWatchers.size(); ++i) _poseWatchers[i]->OnMoved();
}

void SceneObject::AddPoseWatcher(Component& component) {
    component._watchesPose = true;
    // Rebuilt from the component list, which keeps the watchers in component order and free of
    // duplicates.
    _poseWatchers.clear();
    for (const auto& each : _components) {
        if (each->_watchesPose) _poseWatchers.push_back(each.get());
    }
}

}  // namespace engine
