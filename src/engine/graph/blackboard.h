#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/assets/type_of.h"

namespace engine {

/// One value of a blackboard. What a graph file wrote stays JSON and takes the type that its reader asks for.
class Variable {
public:
    template <class T>
    T Get() const {
        if (const T* value = std::any_cast<T>(&_value)) return *value;
        return AsJson().IsNull() ? T{} : FromJson<T>(AsJson());
    }

    template <class T>
    void Set(T value) {
        if constexpr (std::is_constructible_v<Json, T>) {
            _value = Json(std::move(value));
        } else {
            _value = std::move(value);
        }
    }

    /// Throws when a task has stored something other than a flag, a number or a text.
    const Json& AsJson() const;

private:
    std::any _value = Json();
};

/// The variables that the tasks of one graph share.
class Blackboard {
public:
    /// `variables` maps each name to its first value.
    explicit Blackboard(const Json& variables);

    /// Throws for a name that was not declared. A variable never moves.
    Variable& operator[](const std::string& name);

private:
    OrderedMap<std::string, Variable> _variables;
};

}  // namespace engine
