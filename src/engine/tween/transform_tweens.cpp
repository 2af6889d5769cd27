/*
 * Builds the tweens of position, rotation and scale. A Channel pairs a getter with its setter;
 * Drive tweens the whole value, and DriveAxis tweens one number of it and puts that back among the
 * other two. They all go through Tween::Property with the object as target. The lambdas hold the
 * object by reference, which relies on Property calling them only while the target lives.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

/// One value of a scene object's transform.
template <class T>
struct Channel {
    // The setter has to take T by value, or its address does not fit the pointer below.
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);

    T Read(const SceneObject& object) const { return (object.*get)(); }
    void Write(SceneObject& object, T value) const { (object.*set)(value); }
};

constexpr Channel<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel<Quat> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Channel<Quat> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};
constexpr Channel<Vec3> kWorldScale{&SceneObject::WorldScale, &SceneObject::SetWorldScale};
constexpr Channel<Vec3> kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

template <class T>
ValueTween<T> Drive(SceneObject& object, Channel<T> channel, T to, float duration) {
    const auto get = [=, &object] { return channel.Read(object); };
    const auto set = [=, &object](T value) { channel.Write(object, value); };
    return Tween::Property(object, get, set, to, duration);
}

/// Leaves the other two axes to whatever else writes them.
ValueTween<float> DriveAxis(SceneObject& object, Channel<Vec3> channel, Tween::Axis axis, float to, float duration) {
    const auto get = [=, &object] { return channel.Read(object)[axis]; };
    const auto set = [=, &object](float value) {
        // Read afresh at each write, so a tween of X and one of Y can run on the same object
        // together.
        Vec3 whole = channel.Read(object);
        whole[axis] = value;
        channel.Write(object, whole);
    };
    return Tween::Property(object, get, set, to, duration);
}

ValueTween<float> DriveAxis(SceneObject& object, Channel<Quat> channel, Tween::Axis axis, float to, float duration) {
    constexpr float kSameRotation = 0.01f;  // degrees
    // The start is given as an angle within half a turn of the goal, so that the tween goes the
    // shorter way: from 350 to 10 the difference is 20, and it runs from -10 to 10.
    const auto get = [=, &object] { return to - DeltaAngle(ToEuler(channel.Read(object))[axis], to); };
    // A pitch beyond the vertical reads back as other angles, so they are read only when something else has written.
    auto set = [=, &object, angles = kZero](float value) mutable {
        // The first call compares with zero angles, and so reads the object's unless it is
        // unrotated. A pitch of 100 would read back as 80 with the other two turned by 180, and
        // writing one axis into that would give another rotation.
        if (Angle(channel.Read(object), FromEuler(angles)) > kSameRotation) angles = ToEuler(channel.Read(object));
        angles[axis] = value;
        channel.Write(object, FromEuler(angles));
    };
    return Tween::Property(object, get, set, to, duration);
}

}  // namespace

// The goal is in world space, so a parent that moves meanwhile does not shift it.
ValueTween<Vec3> Tween::Move(Ref<SceneObject> object, Vec3 to, float duration) {
    return Drive(*object, kPosition, to, duration);
}

ValueTween<float> Tween::Move(Ref<SceneObject> object, Axis axis, float to, float duration) {
    return DriveAxis(*object, kPosition, axis, to, duration);
}

ValueTween<Vec3> Tween::LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
    return Drive(*object, kLocalPosition, to, duration);
}

ValueTween<float> Tween::LocalMove(Ref<SceneObject> object, Axis axis, float to, float duration) {
    return DriveAxis(*object, kLocalPosition, axis, to, duration);
}

ValueTween<Quat> Tween::Rotate(Ref<SceneObject> object, Quat to, float duration) {
    return Drive(*object, kRotation, to, duration);
}

ValueTween<float> Tween::Rotate(Ref<SceneObject> object, Axis axis, float to, float duration) {
    return DriveAxis(*object, kRotation, axis, to, duration);
}

ValueTween<Quat> Tween::LocalRotate(Ref<SceneObject> object, Quat to, float duration) {
    return Drive(*object, kLocalRotation, to, duration);
}

ValueTween<float> Tween::LocalRotate(Ref<SceneObject> object, Axis axis, float to, float duration) {
    return DriveAxis(*object, kLocalRotation, axis, to, duration);
}

ValueTween<Vec3> Tween::Scale(Ref<SceneObject> object, Vec3 to, float duration) {
    return Drive(*object, kLocalScale, to, duration);
}

ValueTween<float> Tween::Scale(Ref<SceneObject> object, Axis axis, float to, float duration) {
    return DriveAxis(*object, kLocalScale, axis, to, duration);
}

ValueTween<Vec3> Tween::Scale(Ref<SceneObject> object, float to, float duration) {
    // One number stands for all three axes.
    return Scale(object, Vec3(to), duration);
}

ValueTween<Vec3> Tween::WorldScale(Ref<SceneObject> object, Vec3 to, float duration) {
    return Drive(*object, kWorldScale, to, duration);
}

}  // namespace engine
