/*
 * Points the tutorial's fade at a cell while one step is current. Showing the screen checks the
 * step and follows its changes; a match starts a wait for the cell, and `_isActive` keeps a
 * repeated notice from starting a second.
 */
#include "game/views/common/pointing_tutorial.h"

#include "engine/core/wait.h"

namespace game {

void PointingTutorialElementView::ScreenShownCallback() {
    // The step may have been reached already, in which case no change would follow to report it.
    HandleStep();
    _tutorial->StepChanged.Subscribe(_listening, [this](const KRTag&) { HandleStep(); });
}

void PointingTutorialElementView::CloseScreenCallback() {
    _listening.End();
    _pointing.End();  // a show that follows starts looking again
    _isActive = false;
}

void PointingTutorialElementView::HandleStep() {
    const bool isCurrent = _tutorial->GetCurrentTutorialStepData().stepTag == _targetTutorialState;
    if (isCurrent && !_isActive) {
        _isActive = true;
        Point(_pointing);
    } else if (!isCurrent && _isActive) {
        _pointing.End();
        _fade->Hide();
        _isActive = false;
    }
}

Task<> PointingTutorialElementView::Point(Scope&) {
    Ref<RectTransform> target = FindTarget();
    while (!target) {
        co_await NextFrame();
        target = FindTarget();
    }
    _fade->ShowFade(*target, kFocusTime);
}

}  // namespace game
