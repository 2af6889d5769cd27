#pragma once

#include <memory>

#include "game/services/meta/reward_receivers.h"
#include "game/views/common/element_view.h"

namespace game {

/// A cell that shows one reward, whatever its kind.
class RewardReceiverCell : public ElementView {
public:
    virtual void Setup(std::shared_ptr<IRewardReceiver> receiver) const = 0;
};

}  // namespace game
