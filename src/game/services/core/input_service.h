#pragma once

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "korvane/core/service.h"

namespace game {

KR_ENUM(AxisOptions, Both, Horizontal, Vertical);

/// Carries the joystick and the swipes from the views that take them to the systems that act on them.
class IInputService : public IKRService {
public:
    // Written by the joystick. Lengths are radii of its background.
    float HandleRange = 1;
    float DeadZone = 0;
    float MoveThreshold = 1;
    bool SnapX = false;
    bool SnapY = false;
    game::AxisOptions AxisOptions = game::AxisOptions::Both;

    // Written by the swipe areas, whether or not the input is active.
    Vec2 SwipeInput;
    float SwipeSensitivity = 1;
    Vec2 SwipeVector() const { return SwipeInput * SwipeSensitivity; }

    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;

    /// Zero while the input is inactive.
    virtual Vec2 Input() const = 0;
    virtual void SetInput(Vec2 input) = 0;
    /// The input, with each axis that snaps at -1, 0 or 1, as on a pad of eight directions.
    virtual Vec2 Direction() const = 0;

    /// Clears the axis that AxisOptions leaves out.
    virtual void FormatInput() = 0;
    /// Clears an input inside the dead zone, and holds one beyond the rim on it.
    virtual void HandleInput(float magnitude, Vec2 normalized) = 0;
};

class InputService final : public IInputService {
public:
    bool IsActive() const override { return _isActive; }
    void SetActive(bool isActive) override { _isActive = isActive; }

    Vec2 Input() const override { return _isActive ? _input : Vec2(); }
    void SetInput(Vec2 input) override { _input = input; }
    Vec2 Direction() const override;

    void FormatInput() override;
    void HandleInput(float magnitude, Vec2 normalized) override;

private:
    Vec2 _input;
    bool _isActive = true;
};

}  // namespace game
