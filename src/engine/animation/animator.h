#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_driver.h"
#include "engine/core/crc32.h"

namespace engine {

/// Names an animator's parameter, by its name or by the signed CRC-32 of that.
struct AnimatorParameter {
    constexpr AnimatorParameter(std::int32_t nameHash) : hash(nameHash) {}
    constexpr AnimatorParameter(std::string_view name) : hash(SignedCrc32(name)) {}
    constexpr AnimatorParameter(const char* name) : hash(SignedCrc32(name)) {}

    std::int32_t hash;
};

/// Plays a controller on its object's hierarchy. It restarts when the object is deactivated, so a pooled one comes
/// back fresh. Unknown parameters and layers are ignored, and read as 0.
class Animator final : public ClipDriver {
public:
    explicit Animator(Asset<AnimatorController> controller = {});
    ~Animator() override;

    float GetFloat(AnimatorParameter parameter) const;
    bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0; }

    /// A value that is not finite counts as 0.
    void SetFloat(AnimatorParameter parameter, float value);
    void SetInteger(AnimatorParameter parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// It holds until a transition uses it.
    void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimatorParameter parameter) { SetBool(parameter, false); }

    float GetLayerWeight(int layer) const;
    /// Clamped to 0..1. A layer at 0 plays on unseen and sends no events.
    void SetLayerWeight(int layer, float weight);

    bool HasState(std::string_view state, int layer = 0) const;
    const std::string& CurrentState(int layer = 0) const;
    /// Goes there without a fade. Does nothing when there is no such state.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Back to the first states, parameter values and layer weights.
    void Restart();

    /// A clip is named as its file is; one that is written in place, as its state.
    /// Seconds, of the first clip of that name; 0 when there is none.
    float ClipLength(std::string_view name) const;

private:
    struct Instance;

    void OnLoaded(const Json&) const { Bound(); }
    void OnWake() override { Bound(); }
    void OnDeactivated() override { Restart(); }
    void Step(float seconds) override;

    Instance& Bound() const;

    Asset<AnimatorController> _controller;
    KR_DERIVED_FIELDS(ClipDriver, _controller);

    mutable std::unique_ptr<Instance> _instance;  ///< Made at first use, which may come before the wake.
};

}  // namespace engine
