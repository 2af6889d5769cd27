#include "korvane/ui/screen_animation_view.h"

#include "engine/core/wait.h"

namespace korvane {

void ScreenAnimationView::Init() {
    _canvasGroup->SetAlpha(_hideByDefault ? 0 : 1);
    SetTakesInput(!_hideByDefault);
    for (Animations* animations : {&_showAnimations, &_closeAnimations}) {
        if (std::erase(*animations, nullptr)) Fail("The screen {} has an empty entry among its animations", Screen());
        for (const auto& animation : *animations) animation->Init(*_canvasGroup);
    }
}

void ScreenAnimationView::OnShowScreen() {
    if (!_canvasGroup) return;
    _transition.End();
    Show(_transition);
}

void ScreenAnimationView::OnCloseScreen() {
    if (!_canvasGroup) return;
    _transition.End();
    Close(_transition);
}

Task<> ScreenAnimationView::Show(Scope&) {
    _canvasGroup->SetAlpha(1);
    if (!_canvasGroup->IsInteractable()) co_await OnShowAnimation();
    SetTakesInput(true);
    ScreenShownCallback();
}

Task<> ScreenAnimationView::Close(Scope&) {
    SetTakesInput(false);
    if (_canvasGroup->Alpha() != 0) {
        co_await OnCloseAnimation();
    } else {
        Reset(_showAnimations);  // A fade-in may have only just begun.
    }
    _canvasGroup->SetAlpha(0);
    ScreenClosedCallback();
}

Task<> ScreenAnimationView::OnShowAnimation() {
    Reset(_closeAnimations);  // A fade-out jumps to its end, which stays unless a show animation changes it.
    return Play(_showAnimations);
}

Task<> ScreenAnimationView::OnCloseAnimation() {
    Reset(_showAnimations);
    return Play(_closeAnimations);
}

void ScreenAnimationView::SetTakesInput(bool takesInput) {
    _canvasGroup->SetInteractable(takesInput);
    _canvasGroup->SetBlocksHits(takesInput);
}

Task<> ScreenAnimationView::Play(const Animations& animations) {
    std::vector<Task<>> tasks;
    for (const auto& animation : animations) tasks.push_back(animation->DoAction());
    return WhenAll(std::move(tasks));
}

void ScreenAnimationView::Reset(const Animations& animations) {
    for (const auto& animation : animations) animation->Reset();
}

}  // namespace korvane
