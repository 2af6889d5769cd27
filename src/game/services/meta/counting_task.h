#pragma once

#include "game/model/tasks/game_task.h"
#include "korvane/localization/localization_key.h"

namespace game {

/// All of a task but what it counts. It stops counting when it is complete.
class CountingTask : public IGameTask {
public:
    void Init(IKRContainer& container, int currentValue, bool isRewardReceived) final;

    std::string GetDescription() const final;
    int GetCurrentValue() const final;
    int GetNeedValue() const final { return _needValue; }
    float GetNormalizedProgressValue() const final;
    bool IsComplete() const final { return _count >= _needValue; }

    const RewardReceivers& GetRewardReceivers() const final { return _rewardReceivers; }
    bool IsRewardReceived() const final { return _isRewardReceived; }
    /// Does nothing unless it is complete and unclaimed.
    void ClaimRewardReceivers() final;

protected:
    /// An amount below 1 is ignored.
    void Advance(int amount = 1);

private:
    /// Subscribes to the event bus.
    virtual void Listen() = 0;

    KRLocalizationKey _descriptionKey;  ///< "[C]" in its text stands for the need.
    int _needValue = 1;
    RewardReceivers _rewardReceivers;
    KR_FIELDS(Required(_descriptionKey), _needValue, _rewardReceivers);

    Ref<IKRContainer> _container;
    std::int64_t _count = 0;  ///< The last step may take it far past the need.
    bool _isRewardReceived = false;
};

}  // namespace game
