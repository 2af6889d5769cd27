#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/signal.h"
#include "game/model/rewards/reward_receiver.h"

namespace game {

/// A daily task, an achievement or a task of the beginners' path: it counts something up to a need.
class IGameTask : public Object {
public:
    /// A step that completes the task raises both, in this order.
    Signal<IGameTask*> IncreasedProgress;
    Signal<IGameTask*> Completed;
    Signal<IGameTask*> RewardReceived;

    /// Restores the progress and starts counting.
    virtual void Init(IKRContainer& container, int currentValue, bool isRewardReceived) = 0;

    /// In the current language.
    virtual std::string GetDescription() const = 0;
    /// From 0 to the need.
    virtual int GetCurrentValue() const = 0;
    virtual int GetNeedValue() const = 0;
    /// The count over the need, which may be above 1.
    virtual float GetNormalizedProgressValue() const = 0;
    virtual bool IsComplete() const = 0;

    virtual const RewardReceivers& GetRewardReceivers() const = 0;
    virtual bool IsRewardReceived() const = 0;
    /// Grants the rewards and makes them the ones that the rewards popup shows.
    virtual void ClaimRewardReceivers() = 0;
};

using GameTasks = std::vector<std::unique_ptr<IGameTask>>;

struct DayTasks {
    GameTasks Tasks;
    KR_FIELDS(Tasks);
};

}  // namespace game
