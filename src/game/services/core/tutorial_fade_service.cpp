/*
 * Passes show and hide calls to a fade view found among the scene's top objects, and drops them
 * when there is none.
 */
#include "game/services/core/tutorial_fade_service.h"

#include "engine/scene/scenes.h"

namespace game {

void TutorialFadeService::ShowFade(RectTransform& target, float focusTime) {
    if (const auto view = View()) view->Show(target, focusTime);
}

void TutorialFadeService::Hide() {
    if (const auto view = View()) view->Hide();
}

void TutorialFadeService::HideFrom(const RectTransform& target) {
    if (const auto view = View()) view->HideFrom(target);
}

// The search runs only while no view is held, and takes in inactive objects, so a hidden fade is
// found too.
Ref<ITutorialFadeView> TutorialFadeService::View() {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        if (!_view) _view = top->GetComponentInChildren<ITutorialFadeView>(Inactive::Include);
    }
    return _view;
}

}  // namespace game
