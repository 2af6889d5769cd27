#pragma once

#include <utility>
#include <vector>

#include "engine/core/module.h"
#include "engine/math/vector.h"

namespace engine {

enum class PointerPhase {
    Down,
    Move,
    Up,
    Cancel,  ///< The gesture was taken away: it ends without a click.
    Wheel,
};

/// One report of a finger or the mouse.
struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;    ///< Screen pixels from the bottom left.
    int id = 0;       ///< Tells apart fingers that are down at once.
    float wheel = 0;  ///< Notches; positive is away from the user.
};

/// What the player does. A window or a robot feeds it between frames, and the next frame begins by routing it.
class InputDevice : public Module<InputDevice> {
public:
    static void Push(const PointerInput& input) { Get()._pending.push_back(input); }
    static void Tap(Vec2 position) {
        Push({PointerPhase::Down, position});
        Push({PointerPhase::Up, position});
    }
    static std::vector<PointerInput> TakePending() { return std::exchange(Get()._pending, {}); }

    /// The direction keys, which stand in for a thumb on the joystick: y is up, and the length is at most 1.
    static Vec2 KeyboardStick() { return Get()._keyboardStick; }
    static void SetKeyboardStick(Vec2 stick) { Get()._keyboardStick = ClampLength(stick, 1); }

    /// Escape, which stands in for the close button of whatever is in front, or for the pause button.
    static void PressEscape() { ++Get()._escapes; }
    static int TakeEscapes() { return std::exchange(Get()._escapes, 0); }

private:
    std::vector<PointerInput> _pending;
    Vec2 _keyboardStick;
    int _escapes = 0;
};

}  // namespace engine
