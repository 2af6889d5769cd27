/*
 * Runs the delete and timer steps on a component type held as a value, and builds each step's name
 * from that type.
 */
#include "korvane/ecs/steps.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace korvane {

std::string DelHereSystem::Name() const { return fmt::format("DelHere<{}>", ReplaceAll(_kind.Name(), "<>", "")); }

void DelHereSystem::Tick() {
    for (const Entity carrier : _carriers) carrier.Delete(_kind);
}

std::string TimerHereSystem::Name() const { return fmt::format("TimerHere<{}>", _kind.Name()); }

void TimerHereSystem::Tick() {
    for (const Entity carrier : _carriers) {
        if (!CountDown(_timerOf(carrier))) continue;
        // Comes before the delete, so the timer is still on the carrier when OnRunOut is called.
        OnRunOut(carrier);
        carrier.Delete(_kind);
    }
}

std::string TimerHereCallbackSystem::Name() const {
    return fmt::format("TimerHere<{},{}>", _kind.Name(), _callback.Name());
}

}  // namespace korvane
