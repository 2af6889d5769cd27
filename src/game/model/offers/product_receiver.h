#pragma once

#include "game/ids/namespace.h"
#include "korvane/core/container.h"

namespace game {

/// One of the things that a product grants.
class IKRProductReceiver : public Object {
public:
    virtual void Init(IKRContainer& container) = 0;
    virtual void Receive() = 0;
};

}  // namespace game
