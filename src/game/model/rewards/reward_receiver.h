#pragma once

#include <memory>
#include <vector>

#include "game/ids/namespace.h"
#include "korvane/core/container.h"

namespace game {

/// One of the things that a task, an offer or a spin grants.
class IRewardReceiver : public Object {
public:
    virtual int Count() const = 0;

    /// Before the first Receive; calling it again is harmless.
    virtual void Init(IKRContainer& container) = 0;
    virtual void Receive() = 0;
};

/// Shared, because the screens that show a reward keep the list that was granted.
using RewardReceivers = std::vector<std::shared_ptr<IRewardReceiver>>;

}  // namespace game
