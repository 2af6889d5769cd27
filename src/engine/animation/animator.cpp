/*
 * Plays a controller's layers on an object and mixes them into one pose. What changes during play
 * is kept in an Instance, whose layers and values stand in the controller's order, so one index
 * fits both. Setters only store values; Step reads them while it advances the layers, clears the
 * triggers that were used and writes the pose.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/layer_player.h"
#include "engine/core/list.h"

namespace engine {
namespace {

// The order is that of layers, then states, then motions, and it decides which clip ClipLength
// finds first when names repeat. The pointers lead into the controller and must not outlive it.
std::vector<const AnimatorController::Motion*> MotionsOf(const AnimatorController& controller) {
    std::vector<const AnimatorController::Motion*> motions;
    for (const auto& layer : controller.Layers()) {
        for (const auto& state : layer.states) {
            for (const auto& motion : state.motions) motions.push_back(&motion);
        }
    }
    return motions;
}

}  // namespace

struct Animator::Instance {
    Puppet puppet;
    std::vector<LayerPlayer> layers;
    std::vector<float> values;
    std::vector<int> usedTriggers;  ///< Reset after the step, so that one trigger reaches every layer.
};

Animator::Animator(Asset<AnimatorController> controller) : _controller(std::move(controller)) {}
Animator::~Animator() = default;

Animator::Instance& Animator::Bound() const {
    if (_instance) return *_instance;
    // Stored only once it is complete, so if a layer fails to be made, the next call starts over.
    auto instance = std::make_unique<Instance>();
    for (const auto& layer : _controller->Layers()) instance->layers.emplace_back(layer, instance->puppet, GetObject());
    for (const auto& parameter : _controller->Parameters()) instance->values.push_back(parameter.start);
    return *(_instance = std::move(instance));
}

float Animator::GetFloat(AnimatorParameter parameter) const {
    // An unknown parameter is answered without Bound, and so makes no instance.
    const int index = _controller->FindParameter(parameter.hash);
    return index < 0 ? 0 : Bound().values[index];
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    const int index = _controller->FindParameter(parameter.hash);
    // A NaN let in here would read as true in GetBool, since NaN != 0.
    if (index >= 0) Bound().values[index] = std::isfinite(value) ? value : 0;
}

float Animator::GetLayerWeight(int layer) const {
    return HasIndex(Bound().layers, layer) ? Bound().layers[layer].Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasIndex(Bound().layers, layer)) Bound().layers[layer].SetWeight(weight);
}

bool Animator::HasState(std::string_view state, int layer) const {
    return HasIndex(_controller->Layers(), layer) && _controller->Layers()[layer].FindState(state) >= 0;
}

const std::string& Animator::CurrentState(int layer) const { return At(Bound().layers, layer).CurrentState().name; }

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // HasState checks the layer's index as well as the name, so both lookups below are in range.
    if (!HasState(state, layer)) return;
    Bound().layers[layer].Play(_controller->Layers()[layer].FindState(state), normalizedTime);
}

void Animator::Restart() {
    Instance& instance = Bound();
    std::ranges::for_each(instance.layers, &LayerPlayer::Restart);
    // This also drops a trigger that was set but not yet used.
    std::ranges::transform(_controller->Parameters(), instance.values.begin(), &AnimatorController::Parameter::start);
}

float Animator::ClipLength(std::string_view name) const {
    for (const auto* motion : MotionsOf(*_controller)) {
        if (motion->name == name) return motion->clip->Length();
    }
    return 0;
}

void Animator::Step(float seconds) {
    Instance& instance = Bound();
    // Queued, not delivered: a hearer may change the scene, and the other drivers have yet to
    // step.
    const auto send = [&](const Clip::Event& event) { Animation::Get().Queue(*this, GetObject(), event); };
    const auto useTriggers = [&](const AnimatorController::Transition& transition) {
        for (const auto& test : transition.tests) {
            // The same trigger may be noted more than once, when transitions in two layers test
            // it. Setting it to 0 twice changes nothing.
            if (_controller->Parameters()[test.parameter].isTrigger) instance.usedTriggers.push_back(test.parameter);
        }
    };
    for (LayerPlayer& layer : instance.layers) {
        layer.Advance(seconds, instance.values, send, useTriggers);
        layer.MixInto(instance.puppet, instance.values);
    }
    // Cleared only after the loop: a trigger used by layer 0 still reads 1 when layer 1 advances.
    for (const int trigger : instance.usedTriggers) instance.values[trigger] = 0;
    instance.usedTriggers.clear();
    instance.puppet.Write();
}

}  // namespace engine
