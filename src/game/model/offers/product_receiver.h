#pragma once

#include "game/ids/namespace.h"
#include "game/model/rewards/reward_receiver.h"
#include "korvane/core/container.h"

namespace game {

/// One of the things that a product grants.
class IKRProductReceiver : public Object {
public:
    virtual void Init(IKRContainer& container) = 0;
    virtual void Receive() = 0;
    /// The reward cells that show the player what Receive grants; none for what has no picture.
    virtual RewardReceivers Shown() const { return {}; }
};

}  // namespace game
