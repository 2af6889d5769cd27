/*
 * Punches and shakes an object's position, rotation or scale. Each public function picks the value
 * and calls Start, which turns the settings into a list of offsets, one for each swing, and gives
 * it to a Wobble that Tweens owns. The Wobble then eases from one offset to the next as progress
 * runs from 0 to 1. Wobbles of the same value on one object share a rest, so that overlapping ones
 * do not mistake a displaced pose for it.
 */
#include <glm/common.hpp>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

enum class Wobbled { Position, Rotation, Scale };

/// Swings a local value from its rest through a list of offsets and back to its rest.
class Wobble final : public detail::Motion {
public:
    Wobble(SceneObject& object, Wobbled value, std::vector<Vec3> offsets, float duration)
        : Motion(object, duration), _object(object), _value(value), _offsets(std::move(offsets)) {
        // With rest added at both ends, n swings make n + 1 stretches of equal duration.
        _offsets.insert(_offsets.begin(), kZero);
        _offsets.push_back(kZero);
    }

private:
    struct Pose {
        Quat rotation;
        Vec3 scale;
    };

    void ReadStart() override {
        _rest = {_object.LocalRotation(), _object.LocalScale()};
        // If another wobble is swinging this value, the pose just read is displaced. Its rest is
        // taken over instead, or the object would end up away from where it began.
        Tweens::Get().ForEachOn(_object.GetLifetime(), [this](const Playback& playback) {
            const auto* other = dynamic_cast<const Wobble*>(&playback);
            if (other && other->_value == _value && other->_isSwinging) _rest = other->_rest;
        });
    }

    void Write(float progress) override {
        const Vec3 offset = OffsetAt(progress);
        // Position gets only the difference from the last offset, so that movement from elsewhere
        // during the wobble is kept. Rotation and scale are set from the rest and overwrite such
        // changes.
        const Vec3 change = offset - std::exchange(_lastOffset, offset);
        _isSwinging = progress != 1;
        switch (_value) {
            case Wobbled::Position: return _object.SetLocalPosition(_object.LocalPosition() + change);
            case Wobbled::Rotation: return _object.SetLocalRotation(_rest.rotation * FromEuler(offset));
            case Wobbled::Scale: return _object.SetLocalScale(_rest.scale + offset);
        }
    }

    Vec3 OffsetAt(float progress) const {
        // With four offsets, progress 0.5 gives place 1.5: halfway, after easing, between offsets
        // 1 and 2. At progress 1 the place is 3, which has no successor, so rest is returned.
        const float place = Clamp01(progress) * static_cast<float>(_offsets.size() - 1);
        const auto passed = static_cast<std::size_t>(place);
        if (passed + 1 >= _offsets.size()) return kZero;
        return Lerp(_offsets[passed], _offsets[passed + 1], Eased(Ease::InOutSine, Repeat(place, 1)));
    }

    SceneObject& _object;
    Wobbled _value;
    std::vector<Vec3> _offsets;
    Pose _rest;  ///< A position has none, because it only ever gets the change of the offset.
    Vec3 _lastOffset;
    bool _isSwinging = false;
};

/// Quicker swings would fall between the frames and look like noise.
int VisibleSwings(int wanted, float duration) {
    constexpr float kMostSwingsPerSecond = 30;
    // Half a second allows at most 15 swings. At least one is left however short the duration,
    // which also keeps Fading from dividing by zero.
    return std::max(1, std::min(wanted, TruncateToInt(duration * kMostSwingsPerSecond)));
}

// Four swings get 1, 0.75, 0.5 and 0.25; the final return to zero is the Wobble's own.
float Fading(int swing, int swings) { return 1 - static_cast<float>(swing) / static_cast<float>(swings); }

Tween Start(SceneObject& object, Wobbled value, const Punch& punch) {
    const int swings = VisibleSwings(punch.oscillations, punch.duration);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        // Odd swings go to the other side, weakened by elasticity. Strength 1, elasticity 0.5 and
        // four swings give 1, -0.375, 0.5 and -0.125.
        const float side = swing % 2 == 0 ? 1 : -Clamp01(punch.elasticity);
        offsets.push_back(punch.strength * side * Fading(swing, swings));
    }
    return Tween(Tweens::Start<Wobble>(object, value, std::move(offsets), punch.duration));
}

Tween Start(SceneObject& object, Wobbled value, const Shake& shake) {
    Random& random = Tweens::Get().ShakeRandom();
    const int swings = VisibleSwings(shake.vibrations, shake.duration);
    Vec3 direction = glm::sign(random.InsideUnitSphere());  // Towards a corner, so that every axis is felt.
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        const float fade = shake.fadeOut ? Fading(swing, swings) : 1;
        // A corner is longer than one unit, so turning it can push a component past 1; the clamp
        // keeps each axis within strength.
        offsets.push_back(shake.strength * glm::clamp(direction, -kOne, kOne) * fade);
        const Vec3 axis = Cross(direction, random.OnUnitSphere());
        // Goes back the opposite way, turned by a random angle about an axis at right angles to
        // the direction. A randomness of 0 swings along a single line.
        direction = AngleAxis(random.Range(0, shake.randomness), axis) * -direction;
    }
    return Tween(Tweens::Start<Wobble>(object, value, std::move(offsets), shake.duration));
}

}  // namespace

Tween Tween::PunchScale(Ref<SceneObject> object, const Punch& punch) { return Start(*object, Wobbled::Scale, punch); }

Tween Tween::PunchRotation(Ref<SceneObject> object, const Punch& punch) {
    return Start(*object, Wobbled::Rotation, punch);
}

Tween Tween::ShakePosition(Ref<SceneObject> object, const Shake& shake) {
    return Start(*object, Wobbled::Position, shake);
}

Tween Tween::ShakeRotation(Ref<SceneObject> object, const Shake& shake) {
    return Start(*object, Wobbled::Rotation, shake);
}

Tween Tween::ShakeScale(Ref<SceneObject> object, const Shake& shake) { return Start(*object, Wobbled::Scale, shake); }

}  // namespace engine
