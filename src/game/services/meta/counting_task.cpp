/*
 * Counts progress towards a goal and hands out the reward once. Init restores the saved state, a
 * derived class feeds Advance from its Listen, and ClaimRewardReceivers pays when the need is met.
 */
#include "game/services/meta/counting_task.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/reward_service.h"
#include "korvane/localization/localization_service.h"

namespace game {

void CountingTask::Init(IKRContainer& container, int currentValue, bool isRewardReceived) {
    _container = container;
    _count = std::max(currentValue, 0);
    _isRewardReceived = isRewardReceived;
    // A task that is already complete never subscribes, so it gets no events to count.
    if (!IsComplete()) Listen();
}

std::string CountingTask::GetDescription() const {
    const std::string text = _container->Require<IKRLocalizationService>().GetTextByKey(_descriptionKey);
    return ReplaceAll(text, "[C]", std::to_string(_needValue));
}

int CountingTask::GetCurrentValue() const { return IsComplete() ? _needValue : static_cast<int>(_count); }

float CountingTask::GetNormalizedProgressValue() const {
    // Not clamped, unlike GetCurrentValue: 13 of 10 gives 1.3 here and 10 there.
    return static_cast<float>(_count) / static_cast<float>(_needValue);
}

void CountingTask::Advance(int amount) {
    if (amount <= 0 || IsComplete()) return;
    // The old count is below an int need, so the 64-bit sum cannot overflow.
    _count += amount;
    IncreasedProgress.Raise(this);
    if (IsComplete()) Completed.Raise(this);
}

void CountingTask::ClaimRewardReceivers() {
    if (!IsComplete() || _isRewardReceived) return;
    ReceiveAll(_rewardReceivers, *_container);
    _isRewardReceived = true;
    _container->Require<RewardService>().SetRuntimeReceivers(_rewardReceivers);
    RewardReceived.Raise(this);
}

}  // namespace game
