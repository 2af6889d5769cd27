#pragma once

#include "engine/core/enum.h"
#include "engine/math/vector.h"

namespace engine {

/// The way in which a picture grows with its fill amount. The round ones start at the top.
KR_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// The part of a picture that shows.
struct Fill {
    FillDirection direction = FillDirection::Right;
    float amount = 1;

    bool IsRound() const { return direction >= FillDirection::Clockwise; }
    /// Of a fill that is not round.
    Vec2 Heading() const {
        using enum FillDirection;
        return {(direction == Right) - (direction == Left), (direction == Up) - (direction == Down)};
    }
};

}  // namespace engine
