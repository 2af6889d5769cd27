#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playhead.h"
#include "engine/animation/puppet.h"
#include "engine/animation/weight.h"

namespace engine {

/// One layer of one animator: the state that it is in, and those that it is fading out of.
class LayerPlayer {
public:
    using Values = std::span<const float>;
    using Transition = AnimatorController::Transition;

    LayerPlayer(const AnimatorController::Layer& layer, Puppet& puppet, SceneObject& root);

    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = ClampWeight(weight); }
    const AnimatorController::State& CurrentState() const { return StateOf(_runs.back()); }

    void Restart();
    void Play(int state, float phase);

    /// A transition with an exit time is taken at that very moment, so timing does not depend on the frame rate.
    void Advance(float seconds, Values values, EventSink send, FunctionRef<void(const Transition&)> onTaken);
    void MixInto(Puppet& puppet, Values values) const;

private:
    struct Run {
        int state;
        Playhead playhead;
        float fade = 0;          ///< Seconds in which it comes to cover the earlier runs.
        float played = 0;        ///< Seconds.
        float left = kInfinity;  ///< Seconds until a later run has covered it. It sends its events until then.

        float Cover() const { return played >= fade ? 1 : played / fade; }
    };

    /// The two motions of a state that play now.
    struct Blend {
        const Puppet::Binding* low;
        const Puppet::Binding* high;
        float highShare;

        const Clip& Leading() const { return (highShare > 0.5f ? high : low)->GetClip(); }
    };

    struct Due {
        const Transition* transition = nullptr;
        float after = 0;  ///< Seconds.
    };

    const AnimatorController::State& StateOf(const Run& run) const { return _layer->states[run.state]; }
    Blend BlendOf(const Run& run, Values values) const;
    /// Rounds a second.
    float RateOf(const Run& run, const Blend& blend, Values values) const;
    Due FindDue(float seconds, Values values, bool timedOnly) const;
    float SecondsUntil(float exit, Values values) const;
    void Pass(float seconds, Values values, EventSink send);
    void FadeTo(int state, float seconds);

    const AnimatorController::Layer* _layer;
    std::vector<std::vector<Puppet::Binding>> _bindings;  ///< By state and motion.
    std::vector<Run> _runs;                               ///< Never empty; the last is the current one.
    float _weight = 1;
};

}  // namespace engine
