#pragma once

#include <algorithm>

#include "game/model/tutorial/tutorial_database.h"
#include "game/services/core/saved.h"
#include "game/services/level/item_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/events/events_service.h"

namespace game {

/// Walks the tutorial's steps. Each waits to start, runs until it is completed, and may fall back to waiting.
/// Only the index is saved, so after a restart the current step waits again; one that waits for a screen is taken
/// up from the step that opens that screen, and the steps between are only those that open screens.
class TutorialService final : public IKRService {
public:
    static constexpr int kFinished = -1;

    Signal<KRTag> StepChanged;  ///< A step has started; the event Tutorial/StepStarted follows it.

    int GetCurrentTutorialStepIndex() const { return _stepIndex; }
    bool IsRunning() const { return _stepIndex >= 0 && !_database->tutorialSteps.empty(); }
    bool IsCurrentTutorialStepStarted() const { return _isStepStarted; }
    /// The last step's once the tutorial is over.
    const TutorialStepData& GetCurrentTutorialStepData() const;

    void CheckCurrentTutorialStepStarted(World& world, IKRContainer& container);
    void CheckCurrentTutorialStepCompleted(World& world, IKRContainer& container);
    void CheckCurrentTutorialStepRevert(World& world, IKRContainer& container);

private:
    void Init() override;
    void Complete(const TutorialStepData& step);
    /// What is saved for the current step.
    int Reached() const { return _stepIndex == kFinished ? kFinished : std::max(_stepIndex, _replayUntil); }
    /// After a failed operation took a completion back: the step that the store has is the current one again.
    void Resume();

    KRInject<TutorialDatabase> _database{*this};
    KRInject<ISaveService> _saves{*this};
    KRInject<IItemService<int>> _wallet{*this};
    KRInject<IKRAnalyticsService> _analytics{*this};
    KRInject<IKREventsService> _events{*this};
    Saved<int> _reached{"CurrentTutorialStepIndex", 0};
    int _stepIndex = 0;
    int _replayUntil = 0;  ///< The step that was saved, when a restart took the tutorial back from it.
    bool _isStepStarted = false;
};

}  // namespace game
