#pragma once

#include <functional>
#include <span>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/tween/ease.h"

namespace engine {

namespace detail {
class Playback;
}

class SceneObject;
class TweenSequence;
template <class T>
class ValueTween;

/// A swing out to `strength` and back that dies down.
struct Punch {
    Vec3 strength;
    float duration = 0;
    int oscillations = 10;  ///< Swings to either side. Fewer are made when they would be too quick to see.
    float elasticity = 1;   ///< 0 never swings past the start; 1 swings as far to the other side.
};

/// Jolts in random directions.
struct Shake {
    Vec3 strength;  ///< The farthest that it goes along each axis.
    float duration = 0;
    int vibrations = 10;    ///< Fewer are made when they would be too quick to see.
    float randomness = 90;  ///< Degrees by which a jolt may stray from the opposite of the last.
    bool fadeOut = true;
};

/// Starts tweens, and is the handle to one:
///
///     Tween::Scale(panel, kOne, 0.3f).From(kZero).Ease(Ease::OutBack).OnComplete(*this, [this] { Pulse(); });
///
/// A tween plays whether or not its handle is kept, and ends silently with its target. An empty handle, or one whose
/// tween has ended, ignores every call. Durations are in seconds; 0 or less completes at the first step.
class Tween {
public:
    enum Axis { X, Y, Z };

    // Transforms. The target is the scene object; angles are in degrees, and rotations go the shorter way.

    static ValueTween<Vec3> Move(Ref<SceneObject> object, Vec3 to, float duration);
    static ValueTween<float> Move(Ref<SceneObject> object, Axis axis, float to, float duration);
    static ValueTween<Vec3> LocalMove(Ref<SceneObject> object, Vec3 to, float duration);
    static ValueTween<float> LocalMove(Ref<SceneObject> object, Axis axis, float to, float duration);

    static ValueTween<Quat> Rotate(Ref<SceneObject> object, Quat to, float duration);
    static ValueTween<float> Rotate(Ref<SceneObject> object, Axis axis, float to, float duration);
    static ValueTween<Quat> LocalRotate(Ref<SceneObject> object, Quat to, float duration);
    static ValueTween<float> LocalRotate(Ref<SceneObject> object, Axis axis, float to, float duration);

    /// Scale is the local one.
    static ValueTween<Vec3> Scale(Ref<SceneObject> object, Vec3 to, float duration);
    static ValueTween<Vec3> Scale(Ref<SceneObject> object, float to, float duration);
    static ValueTween<float> Scale(Ref<SceneObject> object, Axis axis, float to, float duration);
    static ValueTween<Vec3> WorldScale(Ref<SceneObject> object, Vec3 to, float duration);

    /// In straight lines from where it is through the world points, at an even speed; eased as a whole.
    static Tween Path(Ref<SceneObject> object, std::span<const Vec3> waypoints, float duration);

    /// Hops of that height over a straight move to a world point.
    static Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int hops, float duration);

    // These work on local values and end where they began. One that begins during another of the same value ends
    // where that one began, so that overlapping them leaves nothing askew.

    static Tween PunchScale(Ref<SceneObject> object, const Punch& punch);
    static Tween PunchRotation(Ref<SceneObject> object, const Punch& punch);
    /// Adds to whatever else moves the object, so a camera goes on following while it shakes.
    static Tween ShakePosition(Ref<SceneObject> object, const Shake& shake);
    static Tween ShakeRotation(Ref<SceneObject> object, const Shake& shake);
    static Tween ShakeScale(Ref<SceneObject> object, const Shake& shake);

    // Components. The target is the component, given by reference or by Ref, and not its scene object.

    /// For anything with GetColor and SetColor.
    static ValueTween<engine::Color> Color(auto&& target, engine::Color to, float duration);
    /// For anything with Alpha and SetAlpha, or else with a colour.
    static ValueTween<float> Alpha(auto&& target, float to, float duration);
    /// For anything with FillAmount and SetFillAmount.
    static ValueTween<float> Fill(auto&& target, float to, float duration);
    /// For anything with Value and SetValue.
    static ValueTween<float> Value(auto&& target, float to, float duration);

    // Anything else. The functions are called only while the target lives.

    /// `T` is float, Vec2, Vec3, Quat or Color.
    template <class T>
    static ValueTween<T> Property(const Object& target, std::type_identity_t<std::function<T()>> get,
                                  std::type_identity_t<std::function<void(T)>> set, T to, float duration);

    /// Hands each value to `set`, the first when the delay is over.
    static Tween Float(const Object& target, float from, float to, float duration, std::function<void(float)> set);

    /// An empty sequence, whose target is `owner`.
    static TweenSequence Sequence(const Object& owner);

    // By target, members of sequences included. A sequence goes on without the members that it loses.

    static void StopAll(Ref<const Object> target);
    static void CompleteAll(Ref<const Object> target);
    /// True during delays and pauses too, and for a member until its whole sequence is complete.
    static bool IsTweening(Ref<const Object> target);

    /// Pools call this as they take an object back. See StopOnRelease.
    static void NotifyReleased(const Object& pooled);

    Tween() = default;
    explicit Tween(detail::Playback& playback);

    // Settings, for a tween that has not yet taken a step or joined a sequence.

    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Unscaled(bool isUnscaled = true) const;
    /// Runs there and back, each leg taking the whole duration, so that an even count ends at the start. -1 is endless.
    Tween Yoyo(int legs) const;
    /// Stays alive after its completion, to be restarted.
    Tween Keep() const;
    /// Also stops when `pooled` goes back to its pool.
    Tween StopOnRelease(Ref<const Object> pooled) const;
    /// Called after every write.
    Tween OnUpdate(const Object& owner, std::function<void()> function) const;
    Tween OnComplete(const Object& owner, std::function<void()> function) const;

    Tween Pause() const;
    void Play() const;
    /// Plays again from the delay on, with the start values that it read the first time. Works from OnComplete too.
    void Restart() const;
    /// The value stays where it is, and no callback is called.
    void Stop() const;
    /// Writes the end value and calls back, at once.
    void Complete() const;

    bool IsAlive() const { return Find() != nullptr; }
    /// Alive and not yet complete.
    bool IsTweening() const;

protected:
    /// Null once it has ended.
    detail::Playback* Find() const;

private:
    friend class TweenSequence;

    template <class Change>
    Tween With(Change change) const;

    Ref<detail::Playback> _playback;
};

/// A new tween of one value, which starts at whatever the value is when its delay ends unless it is given a start.
template <class T>
class ValueTween : public Tween {
public:
    using Tween::Tween;

    /// Writes the start at once.
    Tween From(T start) const;
    /// Writes nothing until the delay is over.
    Tween FromAfterDelay(T start) const;
};

/// Plays tweens on one clock, which is scaled or not as the sequence is:
///
///     Tween::Sequence(*this).Append(Tween::Scale(icon, 1.3f, 0.4f)).Append(Tween::Scale(icon, 1, 0.4f)).Loop();
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Starts after all that is there, and after its own delay. Throws for an endless tween.
    TweenSequence Append(Tween tween) const;
    /// Starts with the tween that was appended last; each then waits for its own delay.
    TweenSequence Join(Tween tween) const;
    TweenSequence AppendInterval(float seconds) const;

    /// Starts over without end, from the sequence's delay on.
    Tween Loop() const;
};

ValueTween<engine::Color> Tween::Color(auto&& target, engine::Color to, float duration) {
    auto& tinted = *Ref(target);
    return Property(
        tinted, [&] { return tinted.GetColor(); }, [&](engine::Color color) { tinted.SetColor(color); }, to, duration);
}

ValueTween<float> Tween::Alpha(auto&& target, float to, float duration) {
    auto& faded = *Ref(target);
    if constexpr (requires { faded.SetAlpha(faded.Alpha()); }) {
        return Property(
            faded, [&] { return faded.Alpha(); }, [&](float alpha) { faded.SetAlpha(alpha); }, to, duration);
    } else {
        const auto set = [&](float alpha) { faded.SetColor(WithAlpha(faded.GetColor(), alpha)); };
        return Property(
            faded, [&] { return faded.GetColor().a; }, set, to, duration);
    }
}

ValueTween<float> Tween::Fill(auto&& target, float to, float duration) {
    auto& filled = *Ref(target);
    return Property(
        filled, [&] { return filled.FillAmount(); }, [&](float fill) { filled.SetFillAmount(fill); }, to, duration);
}

ValueTween<float> Tween::Value(auto&& target, float to, float duration) {
    auto& slider = *Ref(target);
    return Property(
        slider, [&] { return slider.Value(); }, [&](float value) { slider.SetValue(value); }, to, duration);
}

}  // namespace engine
