#pragma once

#include <string>

#include "engine/graph/blackboard.h"

namespace engine {

/// All of a parameter that does not depend on its type.
class ParameterBase {
public:
    /// As the graph wrote it. A parameter also formats as this.
    const std::string& Text() const { return _text; }
    bool IsVariable() const { return _variable != nullptr; }

protected:
    void Bind(const Json& json, Reader& reader);

    Variable* _variable = nullptr;
    std::string _text;
};

/// A task's field that the graph sets to a constant, or to a blackboard variable by writing "@name".
template <class T>
class Parameter : public ParameterBase {
public:
    Parameter() = default;
    Parameter(T constant) : _constant(std::move(constant)) {}

    /// A variable is read anew every time.
    T Get() const { return _variable ? _variable->Get<T>() : _constant; }

    void Set(T value) {
        if (_variable) return _variable->Set(std::move(value));
        _constant = std::move(value);
    }

    void ReadJson(const Json& json, Reader& reader) {
        Bind(json, reader);
        // A variable's first value is read too, so that one of the wrong type is refused now.
        const Json& value = _variable ? _variable->AsJson() : json;
        if (!value.IsNull()) reader.Read(_constant, value);
    }

private:
    T _constant{};
};

}  // namespace engine

template <class T>
struct fmt::formatter<engine::Parameter<T>> : fmt::formatter<std::string_view> {
    auto format(const engine::ParameterBase& parameter, auto& context) const {
        return fmt::formatter<std::string_view>::format(parameter.Text(), context);
    }
};
