#pragma once

#include "engine/core/enum.h"

namespace engine {

/// Indices into a Vec2.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

/// The sides of a rectangle that take the size of what it holds.
KR_ENUM(Fit, None, Width, Height, Both);

/// A component that knows how much room it wants in its rectangle.
class ILayoutContent {
public:
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    virtual Fit GetFit() const = 0;
    /// Places what it holds, once its rectangle has its size.
    virtual void Arrange() {}

    bool Fits(int axis) const {
        return GetFit() == Fit::Both || GetFit() == (axis == kAxisX ? Fit::Width : Fit::Height);
    }

protected:
    ~ILayoutContent() = default;
};

}  // namespace engine
