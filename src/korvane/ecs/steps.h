#pragma once

#include "engine/core/type_name.h"
#include "korvane/ecs/system.h"

namespace korvane {

/// Ends every `T` at its place in the frame.
template <class T>
class DelHereSystem final : public KRECSSystem {
    Filter<With<T>> _carriers{*this};

    std::string Name() const override { return "DelHere<" + TypeName<T>() + '>'; }

    void Tick() override {
        for (const Entity carrier : _carriers) carrier.Delete<T>();
    }
};

/// Counts every `T` down and deletes it when it has run out. The entity gets `Callbacks` first.
template <std::derived_from<IKREcsTimer> T, class... Callbacks>
class TimerHereSystem final : public KRECSSystem {
    Filter<With<T>> _carriers{*this};

    std::string Name() const override {
        return ("TimerHere<" + TypeName<T>()) + (std::string() + ... + (',' + TypeName<Callbacks>())) + '>';
    }

    void Tick() override {
        for (const Entity carrier : _carriers) {
            if (!CountDown(carrier.Get<T>().Timer)) continue;
            (carrier.Add<Callbacks>(), ...);
            carrier.Delete<T>();
        }
    }
};

template <class T, class TK>
using TimerHereCallbackSystem = TimerHereSystem<T, TK>;

}  // namespace korvane
