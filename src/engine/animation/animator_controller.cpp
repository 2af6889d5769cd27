/*
 * Reads an animator controller from JSON into layers, states, motions and transitions that refer
 * to one another by index. The source structs first take the shape of the file, and Loader then
 * looks up the names, failing at the JSON value that holds an unknown one. Parameters are added
 * before the layers because tests, blends and speeds look them up. A layer's state names are
 * collected before its transitions are read, so a transition may lead to a state written further
 * down.
 */
#include "engine/animation/animator_controller.h"

#include <sstream>

#include "engine/assets/type_of.h"
#include "engine/core/crc32.h"
#include "engine/core/format.h"
#include "engine/core/list.h"

namespace engine {
namespace {

constexpr float kDefaultFade = 0.1f;  // seconds

// The file as it is written. Names stay JSON until they are looked up, for their places.

struct TransitionSource {
    // One test, a list of tests, or nothing.
    Json when;
    Json to;
    float fade = kDefaultFade;
    std::optional<float> exit;
    KR_FIELDS(when, Required(to), fade, exit);
};

struct StateSource {
    Json clip;
    Json blendBy;
    // The keys are the thresholds of 'blendBy', written as numbers.
    OrderedMap<std::string, Json> clips;
    float speed = 1;
    Json speedBy;
    bool final = false;
    std::vector<TransitionSource> on;
    Json next;
    KR_FIELDS(clip, blendBy, clips, speed, speedBy, final, on, next);
};

struct LayerSource {
    OrderedMap<std::string, StateSource> states;
    std::vector<TransitionSource> any;
    std::vector<Json> mask;
    float weight = 1;
    KR_FIELDS(Required(states), any, mask, weight);
};

struct ControllerSource {
    OrderedMap<std::string, Json> parameters;
    // Becomes layer 0, ahead of the named layers.
    LayerSource base;
    OrderedMap<std::string, LayerSource> layers;
    KR_FIELDS(parameters, Inline(base), layers);
};

}  // namespace

/// Turns the names of a file into indices.
class AnimatorController::Loader {
public:
    Loader(AnimatorController& controller, const Json& file) : _controller(controller), _file(file) {}

    void Load() {
        const auto source = FromJson<ControllerSource>(_file);
        for (const auto& [name, start] : source.parameters) AddParameter(name, start);
        AddLayer(source.base);
        // A layer's name is not kept. Afterwards it is known only by its place, so moving one in
        // the file changes its index.
        for (const auto& [name, layer] : source.layers) AddLayer(layer);
    }

private:
    void AddParameter(const std::string& name, const Json& start) {
        const bool isTrigger = start.IsString() && start.AsString() == "trigger";
        // The word "trigger" starts at 0, a number starts as itself, and anything else is read as
        // a boolean, so true starts at 1.
        const float value = isTrigger ? 0 : start.IsNumber() ? start.AsFloat() : start.AsBool();
        // Only the hash of the name is stored, so lookups must hash in the same way.
        _controller._parameters.push_back({SignedCrc32(name), value, isTrigger});
    }

    void AddLayer(const LayerSource& source) {
        if (source.states.empty()) _file.Fail("a layer needs a state");
        // Replaced for each layer, so a transition can lead only to states of its own layer.
        _stateNames = source.states.Keys();
        Layer layer{.fromAny = ReadTransitions(source.any), .mask = source.mask, .weight = source.weight};
        for (const auto& [name, state] : source.states) layer.states.push_back(ReadState(name, state));
        _controller._layers.push_back(std::move(layer));
    }

    State ReadState(const std::string& name, const StateSource& source) const {
        State state{.name = name, .speed = source.speed, .isFinal = source.final};
        state.motions = ReadMotions(name, source);
        if (!source.blendBy.IsNull()) state.blendBy = ParameterNamed(source.blendBy.AsString(), source.blendBy);
        if (!source.speedBy.IsNull()) state.speedBy = ParameterNamed(source.speedBy.AsString(), source.speedBy);
        state.transitions = ReadTransitions(source.on);
        // 'next' is short for a last transition with no tests and the default fade. ReadTransition
        // gives it an exit of 1.
        if (!source.next.IsNull()) state.transitions.push_back(ReadTransition({.to = source.next}));
        return state;
    }

    static std::vector<Motion> ReadMotions(const std::string& state, const StateSource& source) {
        // A state without 'clips' has a single motion, at threshold 0. Without a 'clip' either, an
        // empty object is read in its place.
        if (source.clips.empty()) return {ReadMotion(state, source.clip.IsNull() ? Json::Object() : source.clip, 0)};
        std::vector<Motion> motions;
        for (const auto& [label, clip] : source.clips) {
            const std::optional<float> threshold = ParseFloat(label);
            // A label such as "0.5" becomes the threshold 0.5. One that is not a number is
            // refused, and so is any label when there is no 'blendBy' to compare it with.
            if (!threshold || source.blendBy.IsNull()) clip.Fail("'clips' are named by values of a 'blendBy'");
            motions.push_back(ReadMotion(state, clip, *threshold));
        }
        // The file may list the clips in any order. Those with equal thresholds, such as "1" and
        // "1.0", keep the order they are written in.
        std::ranges::stable_sort(motions, {}, &Motion::threshold);
        return motions;
    }

    static Motion ReadMotion(const std::string& state, const Json& clip, float threshold) {
        const std::string& path = clip.IsString() ? clip.AsString() : state;
        // "hero/run" is named "run". Without a slash, rfind gives npos, and npos + 1 wraps round
        // to 0, so the whole text is the name.
        return {path.substr(path.rfind('/') + 1), FromJson<Asset<Clip>>(clip), threshold};
    }

    std::vector<Transition> ReadTransitions(const std::vector<TransitionSource>& sources) const {
        std::vector<Transition> transitions;
        transitions.reserve(sources.size());
        for (const TransitionSource& source : sources) transitions.push_back(ReadTransition(source));
        return transitions;
    }

    Transition ReadTransition(const TransitionSource& source) const {
        // A negative fade becomes 0.
        Transition transition{
            .to = IndexOf(_stateNames, source.to.AsString()), .fade = std::max(0.0f, source.fade), .exit = source.exit};
        if (transition.to < 0) source.to.Fail("there is no state '{}'", source.to.AsString());
        // Clamping changes only what is out of range: 1.2 becomes 1, which differs, and is
        // refused.
        if (source.exit && *source.exit != Clamp01(*source.exit)) source.to.Fail("'exit' runs from 0 to 1");
        // A single test is wrapped in a list, so that one loop reads both forms. A missing 'when'
        // arrives as null and is skipped.
        for (const Json& test : source.when.IsArray() ? source.when.Items() : std::vector{source.when}) {
            if (test.IsNull()) continue;
            const int parameter = transition.tests.emplace_back(ReadTest(test)).parameter;
            // One trigger among the tests is enough to mark the transition.
            transition.isTriggered |= _controller._parameters[parameter].isTrigger;
        }
        // With neither a test nor an 'exit' there would be no condition at all, so it gets the
        // highest exit there is. An 'exit' that was given stays as it is.
        if (transition.tests.empty() && !transition.exit) transition.exit = 1;
        return transition;
    }

    Test ReadTest(const Json& json) const {
        // The index in this list is cast to Test::Relation, so the order here must match that of
        // the enum.
        static constexpr std::array kRelations{"!=", "==", ">", "<"};
        std::string name, relation, number;
        // The words are split at spaces. "State == 1" gives three, while "State==1" gives one,
        // which is then looked up whole as a parameter's name.
        std::istringstream(json.AsString()) >> name >> relation >> number;
        if (relation.empty() && name.starts_with('!'))
            return {ParameterNamed(name.substr(1), json), Test::Relation::Equal};
        // "Dead" alone takes the relation and number that Test has by default; "!Dead" sets the
        // relation to Equal and leaves the number at its default.
        if (relation.empty()) return {ParameterNamed(name, json)};
        const std::optional<float> value = ParseFloat(number);
        if (!value || !Contains(kRelations, relation))
            json.Fail("'{}' is not a test like 'State == 1'", json.AsString());
        return {ParameterNamed(name, json), static_cast<Test::Relation>(IndexOf(kRelations, relation)), *value};
    }

    // `place` is the JSON value that a failure is reported at.
    int ParameterNamed(const std::string& name, const Json& place) const {
        const int parameter = _controller.FindParameter(SignedCrc32(name));
        if (parameter < 0) place.Fail("there is no parameter '{}'", name);
        return parameter;
    }

    AnimatorController& _controller;
    const Json& _file;
    std::vector<std::string> _stateNames;  ///< Of the layer that is being read.
};

void AnimatorController::ReadJson(const Json& json, Reader&) { Loader(*this, json).Load(); }

// The distance from the first state is the index, and -1 means that no state has the name.
int AnimatorController::Layer::FindState(std::string_view name) const {
    const State* state = FindFirst(states, [&](const State& s) { return s.name == name; });
    return state ? static_cast<int>(state - states.data()) : -1;
}

}  // namespace engine
