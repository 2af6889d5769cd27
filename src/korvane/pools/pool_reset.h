#pragma once

#include "engine/ecs/component_type.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// The mark of a component that is deleted when its object goes back to its pool.
struct IKRPoolRemove : TransientComponent {};

/// The mark of a component that gets its authored value back then.
/// One that resets in another way has `void PoolReset(const T& authored)` instead.
struct IKRPoolRestore {};

/// A scene component, on the root of a pooled object, that acts when the object goes back to its pool.
class IKRPoolReset {
public:
    virtual ~IKRPoolReset() = default;
    virtual void PoolReset() = 0;
};

}  // namespace korvane
