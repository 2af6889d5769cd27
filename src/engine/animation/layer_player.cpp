/*
 * Plays a layer as a stack of runs, where the last is the current state and the earlier ones fade
 * out. Advance splits a step at each transition that falls due: it passes the time up to it,
 * starts the fade and goes on with the rest. BlendOf and RateOf turn the parameters into motions
 * and speed, for timing and mixing alike. MixInto then shares the layer's weight among the runs.
 */
#include "engine/animation/layer_player.h"

#include <ranges>

namespace engine {
namespace {

// Bounds the chain of exits within one step; after that many, the remaining time passes in the
// state reached.
constexpr int kMostTransitionsPerStep = 8;

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorController::Layer& layer, Puppet& puppet, SceneObject& root) : _layer(&layer) {
    for (const AnimatorController::State& state : layer.states) {
        std::vector<Puppet::Binding>& bindings = _bindings.emplace_back();
        for (const auto& motion : state.motions) bindings.push_back(puppet.Bind(*motion.clip, root, layer.mask));
    }
    Restart();
}

void LayerPlayer::Restart() {
    SetWeight(_layer->weight);
    Play(0, 0);
}

// Drops every earlier run, so the state shows at once without a fade. The phase is wrapped or
// clamped by the state's first motion.
void LayerPlayer::Play(int state, float phase) {
    _runs.assign(1, {state, Playhead(_bindings[state].front().GetClip(), phase)});
}

void LayerPlayer::Advance(float seconds, Values values, EventSink send, FunctionRef<void(const Transition&)> onTaken) {
    for (int taken = 0; taken < kMostTransitionsPerStep; ++taken) {
        // After the first transition, those without an exit time or with a trigger wait for the
        // next call. Two states whose tests both hold thus cannot swap back and forth within one
        // step.
        const Due due = FindDue(seconds, values, taken > 0);
        if (!due.transition) break;
        Pass(due.after, values, send);
        // Of a step of 0.1 s with a transition due after 0.03 s, the new state gets the other 0.07
        // s.
        seconds -= due.after;
        FadeTo(due.transition->to, due.transition->fade);
        onTaken(*due.transition);
    }
    Pass(seconds, values, send);
}

LayerPlayer::Due LayerPlayer::FindDue(float seconds, Values values, bool timedOnly) const {
    Due first;
    const auto consider = [&](const Transition& transition) {
        if (timedOnly && (!transition.exit || transition.isTriggered)) return;
        if (!std::ranges::all_of(transition.tests, [&](const auto& test) { return test.Holds(values); })) return;
        const float after = transition.exit ? SecondsUntil(*transition.exit, values) : 0;
        // The earliest wins. On a tie the first one considered stays, so transitions from any
        // state go before the state's own.
        if (after <= seconds && (!first.transition || after < first.after)) first = {&transition, after};
    };
    if (!CurrentState().isFinal) {
        for (const Transition& transition : _layer->fromAny) {
            // Without this, an untriggered transition whose tests keep holding would restart its
            // own target in each step.
            if (transition.isTriggered || transition.to != _runs.back().state) consider(transition);
        }
    }
    std::ranges::for_each(CurrentState().transitions, consider);
    return first;
}

float LayerPlayer::SecondsUntil(float exit, Values values) const {
    const Run& run = _runs.back();
    const Blend blend = BlendOf(run, values);
    float way = exit - run.playhead.Phase();
    // At phase 0.9 with an exit of 0.2, a loop has 0.3 of a round to go, while a clip that does
    // not loop is past it and may leave at once.
    if (way < 0 && blend.Leading().Loops()) way += 1;
    if (way <= 0) return 0;
    // A state that stands still or runs backwards does not reach its exit by time, hence the
    // infinite wait.
    const float rate = RateOf(run, blend, values);
    // A hair over, so that rounding cannot stop it short of an event at the very end.
    return rate > 0 ? (way + 1e-6f) / rate : kInfinity;
}

void LayerPlayer::Pass(float seconds, Values values, EventSink send) {
    const auto sendIfSeen = [&](const Clip::Event& event) {
        if (_weight >= kLeastWeight) send(event);
    };
    for (Run& run : _runs) {
        const Blend blend = BlendOf(run, values);
        // A run that is covered partway through the step moves just that far, so it sends no event
        // from after that moment.
        run.playhead.Advance(blend.Leading(), std::min(seconds, run.left) * RateOf(run, blend, values), sendIfSeen);
        run.played += seconds;
        run.left -= seconds;
    }
    std::erase_if(_runs, [](const Run& run) { return run.left <= 0; });
}

void LayerPlayer::FadeTo(int state, float seconds) {
    // A run that already had less time left keeps it: 0.1 s stays 0.1 s under a new fade of 0.3 s.
    // A fade of 0 leaves no time, and the next Pass removes the run.
    for (Run& run : _runs) run.left = std::min(run.left, seconds);
    _runs.push_back({.state = state, .fade = seconds});
}

LayerPlayer::Blend LayerPlayer::BlendOf(const Run& run, Values values) const {
    const AnimatorController::State& state = StateOf(run);
    const std::vector<Puppet::Binding>& bindings = _bindings[run.state];
    if (bindings.size() == 1) return {&bindings[0], &bindings[0], 0};
    const float value = values[state.blendBy];
    std::size_t high = 1;
    while (high + 1 < bindings.size() && state.motions[high].threshold < value) ++high;
    // With thresholds 0, 2 and 6 and a value of 3, the second and third motions play, the third
    // with a share of (3 - 2) / (6 - 2) = 0.25.
    const float share = InverseLerp(state.motions[high - 1].threshold, state.motions[high].threshold, value);
    return {&bindings[high - 1], &bindings[high], share};
}

// Both motions follow one phase, so their durations are blended too: 1 s and 2 s at equal shares
// and speed 1 make 1 / 1.5 rounds a second.
float LayerPlayer::RateOf(const Run& run, const Blend& blend, Values values) const {
    const AnimatorController::State& state = StateOf(run);
    const float speed = state.speed * (state.speedBy < 0 ? 1 : values[state.speedBy]);
    const float low = Playhead::DurationOf(blend.low->GetClip());
    return speed / Lerp(low, Playhead::DurationOf(blend.high->GetClip()), blend.highShare);
}

void LayerPlayer::MixInto(Puppet& puppet, Values values) const {
    if (_weight < kLeastWeight) return;
    float uncovered = _weight;
    // From the newest back, each run takes its cover of what is still uncovered. If the current
    // run covers 0.25, an older one with full cover gets 0.75 and any before it nothing.
    for (auto last = _runs.rbegin(); last != _runs.rend(); ++last) {
        const Run& run = *last;
        const float weight = uncovered * run.Cover();
        const Blend blend = BlendOf(run, values);
        puppet.Mix(*blend.low, run.playhead.Phase(), weight * (1 - blend.highShare));
        puppet.Mix(*blend.high, run.playhead.Phase(), weight * blend.highShare);
        uncovered -= weight;
    }
    puppet.EndLayer();
}

}  // namespace engine
