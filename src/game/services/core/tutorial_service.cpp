/*
 * Moves one index through the database's list of tutorial steps. All of a step's started
 * conditions must hold before it runs; after that, all of its completed conditions finish it,
 * while any one revert condition sends it back to waiting. Finishing a step pays it, resets its
 * conditions, moves the index and stores the progress. After a restart the index may go back to a
 * step that opens a needed screen, while the stored progress stays where it was.
 */
#include "game/services/core/tutorial_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "game/ids/events.h"
#include "game/services/analytics/general_events.h"
#include "game/services/core/tutorial_conditions.h"

namespace game {
namespace {

auto IsMetIn(World& world, IKRContainer& container) {
    return [&](const std::unique_ptr<ITutorialCondition>& condition) { return condition->IsMet(world, container); };
}

// Conditions live in the database and some remember what they have heard, so without this a step
// taken again could be met by old events.
void ResetConditions(const TutorialStepData& step) {
    for (const auto* conditions : {&step.startedConditions, &step.completedConditions, &step.revertConditions}) {
        for (const auto& condition : *conditions) condition->Reset();
    }
}

/// The screen that the step waits to see before it starts, if it waits for one.
const ScreenCondition* AwaitedScreen(const TutorialStepData& step) {
    for (const auto& condition : step.startedConditions) {
        const auto* screen = dynamic_cast<const ScreenCondition*>(condition.get());
        if (screen && screen->shown) return screen;
    }
    return nullptr;
}

// An empty list is ruled out first, since all_of is true for it. With no `screen` given, showing
// any screen counts.
bool IsDoneByShowing(const TutorialStepData& step, const KRScreen* screen = nullptr) {
    return !step.completedConditions.empty() &&
           std::ranges::all_of(step.completedConditions, [&](const auto& condition) {
               const auto* shown = dynamic_cast<const ScreenCondition*>(condition.get());
               return shown && shown->shown && (!screen || shown->screen == *screen);
           });
}

/// A game starts with no screen open, so a step that waits for one is taken up again from the step that leads there.
int ResumedStep(const std::vector<TutorialStepData>& steps, int index) {
    // Goes back as often as needed: if step 3 waits for a screen that step 2 opens, and step 2 for
    // one that step 0 opens, the result is 0. When no earlier step opens the screen, the index
    // stays. kFinished has no step and is returned as it is.
    while (HasIndex(steps, index)) {
        const ScreenCondition* awaited = AwaitedScreen(steps[index]);
        int earlier = index - 1;
        while (awaited && earlier >= 0 && !IsDoneByShowing(steps[earlier], &awaited->screen)) --earlier;
        if (!awaited || earlier < 0) return index;
        index = earlier;
    }
    return index;
}

}  // namespace

void TutorialService::Init() {
    _reached.Load(*_saves);
    _reached.OnRestored([this] { Resume(); });
    _replayUntil = *_reached;
    _stepIndex = ResumedStep(_database->tutorialSteps, _replayUntil);
}

void TutorialService::Resume() {
    // A restore that leaves the saved value equal to the current progress does not disturb a
    // running step.
    if (*_reached == Reached()) return;
    _stepIndex = *_reached;
    _isStepStarted = false;
}

const TutorialStepData& TutorialService::GetCurrentTutorialStepData() const {
    static const TutorialStepData kNoStep;
    const std::vector<TutorialStepData>& steps = _database->tutorialSteps;
    if (steps.empty()) return kNoStep;
    return HasIndex(steps, _stepIndex) ? steps[_stepIndex] : steps.back();
}

void TutorialService::CheckCurrentTutorialStepStarted(World& world, IKRContainer& container) {
    // A finished tutorial still yields its last step as data, so without the index check that step
    // would start again.
    if (_isStepStarted || _stepIndex < 0 || _database->tutorialSteps.empty()) return;
    const TutorialStepData& step = GetCurrentTutorialStepData();
    // The check stops at the first unmet condition, so one that listens from when it is first
    // asked begins only once those before it hold.
    _isStepStarted = std::ranges::all_of(step.startedConditions, IsMetIn(world, container));
    if (!_isStepStarted) return;
    StepChanged.Raise(step.stepTag);
    _events->Broadcast(KREvents::Tutorial__StepStarted);
}

void TutorialService::CheckCurrentTutorialStepCompleted(World& world, IKRContainer& container) {
    const TutorialStepData& step = GetCurrentTutorialStepData();
    // A step without completed conditions is finished by the first check after its start.
    if (_isStepStarted && std::ranges::all_of(step.completedConditions, IsMetIn(world, container))) Complete(step);
}

void TutorialService::CheckCurrentTutorialStepRevert(World& world, IKRContainer& container) {
    const TutorialStepData& step = GetCurrentTutorialStepData();
    // Only the started flag falls back; the index and the saved progress stay. Without revert
    // conditions this never happens.
    if (_isStepStarted && std::ranges::any_of(step.revertConditions, IsMetIn(world, container))) _isStepStarted = false;
}

void TutorialService::Complete(const TutorialStepData& step) {
    _analytics->SendCustomAnalyticsEvent(TutorialAnalyticsEvent(_stepIndex, step.analyticsName));
    if (_stepIndex >= _replayUntil) {  // A step taken again after a restart has paid already.
        // With step 5 saved and the tutorial resumed from 3, steps 3 and 4 pay nothing and step 5
        // pays.
        for (const ItemData& reward : step.rewardData) _wallet->Add(reward.ItemTag, reward.Value);
    }
    ResetConditions(step);
    const std::vector<TutorialStepData>& steps = _database->tutorialSteps;
    // The last step is told by its address, so `step` must be the database's own element and not a
    // copy.
    _stepIndex = &step == &steps.back() ? kFinished : _stepIndex + 1;
    // On the way back to the saved step, what was done besides opening screens is not asked again.
    while (_stepIndex >= 0 && _stepIndex < _replayUntil && !IsDoneByShowing(steps[_stepIndex])) ++_stepIndex;
    // On the way back this stores the later, saved step again, so a second restart loses nothing.
    _reached.Set(Reached());
    _isStepStarted = false;
}

}  // namespace game
