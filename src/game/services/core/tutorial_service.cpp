#include "game/services/core/tutorial_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "game/services/analytics/general_events.h"

namespace game {
namespace {

constexpr std::string_view kSaveKey = "CurrentTutorialStepIndex";

auto IsMetIn(World& world, IKRContainer& container) {
    return [&](const std::unique_ptr<ITutorialCondition>& condition) { return condition->IsMet(world, container); };
}

void ResetConditions(const TutorialStepData& step) {
    for (const auto* conditions : {&step.startedConditions, &step.completedConditions, &step.revertConditions}) {
        for (const auto& condition : *conditions) condition->Reset();
    }
}

}  // namespace

void TutorialService::Init() { _stepIndex = _saves->Load(kSaveKey, 0); }

const TutorialStepData& TutorialService::GetCurrentTutorialStepData() const {
    static const TutorialStepData kNoStep;
    const std::vector<TutorialStepData>& steps = _database->tutorialSteps;
    if (steps.empty()) return kNoStep;
    return HasIndex(steps, _stepIndex) ? steps[_stepIndex] : steps.back();
}

void TutorialService::CheckCurrentTutorialStepStarted(World& world, IKRContainer& container) {
    if (_isStepStarted || _stepIndex < 0 || _database->tutorialSteps.empty()) return;
    const TutorialStepData& step = GetCurrentTutorialStepData();
    _isStepStarted = std::ranges::all_of(step.startedConditions, IsMetIn(world, container));
    if (_isStepStarted) StepChanged.Raise(step.stepTag);
}

void TutorialService::CheckCurrentTutorialStepCompleted(World& world, IKRContainer& container) {
    const TutorialStepData& step = GetCurrentTutorialStepData();
    if (_isStepStarted && std::ranges::all_of(step.completedConditions, IsMetIn(world, container))) Complete(step);
}

void TutorialService::CheckCurrentTutorialStepRevert(World& world, IKRContainer& container) {
    const TutorialStepData& step = GetCurrentTutorialStepData();
    if (_isStepStarted && std::ranges::any_of(step.revertConditions, IsMetIn(world, container))) _isStepStarted = false;
}

void TutorialService::Complete(const TutorialStepData& step) {
    _analytics->SendCustomAnalyticsEvent(TutorialAnalyticsEvent(_stepIndex, step.analyticsName));
    for (const ItemData& reward : step.rewardData) _wallet->Add(reward.ItemTag, reward.Value);
    ResetConditions(step);
    _stepIndex = &step == &_database->tutorialSteps.back() ? kFinished : _stepIndex + 1;
    _saves->Save(kSaveKey, _stepIndex);
    _isStepStarted = false;
}

}  // namespace game
