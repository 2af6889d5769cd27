#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/asset.h"

namespace engine {

/// The parameters and the layered state machines that animators share. docs/content.md gives its JSON.
class AnimatorController {
public:
    /// Every kind is held as a float; a flag or a trigger is 0 or 1.
    struct Parameter {
        std::int32_t hash;
        float start;
        bool isTrigger;
    };

    /// Written "Death", "!IsOpen" or "State == 1".
    struct Test {
        enum class Relation { Unequal, Equal, Greater, Less };

        int parameter = 0;
        Relation relation = Relation::Unequal;
        float value = 0;

        bool Holds(std::span<const float> values) const {
            const float actual = values[parameter];
            if (relation == Relation::Greater) return actual > value;
            if (relation == Relation::Less) return actual < value;
            return (actual == value) == (relation == Relation::Equal);
        }
    };

    struct Transition {
        std::vector<Test> tests;
        int to = 0;
        float fade = 0;             ///< Seconds.
        std::optional<float> exit;  ///< The part of the state that must have played.
        bool isTriggered = false;
    };

    struct Motion {
        std::string name;  ///< Of the clip's file; of the state, for a clip that is written in place.
        Asset<Clip> clip;
        float threshold = 0;  ///< The blend parameter's value at which it plays alone.
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< At least one, by rising threshold.
        int blendBy = -1;
        float speed = 1;
        int speedBy = -1;
        bool isFinal = false;  ///< Transitions from any state pass it by.
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;  ///< It starts in the first.
        std::vector<Transition> fromAny;
        std::vector<Json> mask;
        float weight = 1;

        /// -1 when there is none.
        int FindState(std::string_view name) const;
    };

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    /// -1 when there is none.
    int FindParameter(std::int32_t hash) const {
        for (std::size_t i = 0; i < _parameters.size(); ++i) {
            if (_parameters[i].hash == hash) return static_cast<int>(i);
        }
        return -1;
    }

private:
    class Loader;

    void ReadJson(const Json& json, Reader& reader);
    KR_FIELDS();

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

}  // namespace engine
