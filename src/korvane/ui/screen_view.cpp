#include "korvane/ui/screen_view.h"

namespace korvane {

void ScreenView::OnShowScreen() {
    if (!_canvasGroup) return;
    SetVisible(true);
    ScreenShownCallback();
}

void ScreenView::OnCloseScreen() {
    if (!_canvasGroup) return;
    SetVisible(false);
    ScreenClosedCallback();
}

void ScreenView::SetVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1 : 0);
    _canvasGroup->SetInteractable(visible);
    _canvasGroup->SetBlocksHits(visible);
    if (GetCanvas()) GetCanvas()->SetHitTesting(visible);
}

}  // namespace korvane
