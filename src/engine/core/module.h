#pragma once

#include <typeinfo>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace engine {

/// A part of the engine that exists once per run and is reached by `T::Get()`.
/// The Engine owns the modules, so nothing of one run is left for the next.
template <class T>
class Module {
public:
    static T& Get() {
        if (!_instance) FailNotRunning();
        return static_cast<T&>(*_instance);
    }

    static bool Exists() { return _instance != nullptr; }

protected:
    Module() {
        if (_instance) Fail("{} is running already", TypeName<T>());
        _instance = this;
    }
    Module(const Module&) = delete;
    ~Module() { _instance = nullptr; }

private:
    [[noreturn, gnu::noinline]] static void FailNotRunning() { Fail("{} needs a running engine", TypeName<T>()); }

    static inline Module* _instance = nullptr;
};

}  // namespace engine
