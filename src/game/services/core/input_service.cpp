/*
 * Trims the stored joystick vector in place, while snapping is worked out on each read and leaves
 * it unchanged.
 */
#include "game/services/core/input_service.h"

namespace game {
namespace {

// For (1, 0.3) x gives 1 and y gives 0, as 0.3 is below 0.414; (1, 0.5) gives 1 for both. Zero
// stays zero.
float Snapped(float along, float across) {
    constexpr float kEdgeOfSector = 0.41421356f;  // the tangent of 22.5 degrees
    return std::abs(along) > std::abs(across) * kEdgeOfSector ? std::copysign(1.0f, along) : 0;
}

}  // namespace

Vec2 InputService::Direction() const {
    const Vec2 input = Input();
    return {SnapX ? Snapped(input.x, input.y) : input.x, SnapY ? Snapped(input.y, input.x) : input.y};
}

void InputService::FormatInput() {
    if (AxisOptions == AxisOptions::Horizontal) _input.y = 0;
    if (AxisOptions == AxisOptions::Vertical) _input.x = 0;
}

void InputService::HandleInput(float magnitude, Vec2 normalized) {
    if (!_isActive || magnitude <= DeadZone) {
        _input = {};
    } else if (magnitude > 1) {
        _input = normalized;
    }
}

}  // namespace game
