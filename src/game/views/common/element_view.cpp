/*
 * Listens to four signals of the UI service and calls the matching hook when the change concerns
 * the view's own screen.
 */
#include "game/views/common/element_view.h"

#include "korvane/ui/screen_view_base.h"

namespace game {

void ElementView::PostInit() {
    if (_targetScreen.IsAbsent()) {
        if (const auto screen = GetObject().GetComponentInParent<KRScreenView>()) _targetScreen = screen->Screen();
    }
    _relays.End();  // A view that is injected again must not hear twice.
    Relay(_uiService->OnShowScreen, &ElementView::ShowScreenCallback);
    Relay(_uiService->OnScreenShown, &ElementView::ScreenShownCallback);
    Relay(_uiService->OnCloseScreen, &ElementView::CloseScreenCallback);
    Relay(_uiService->OnScreenClosed, &ElementView::ScreenClosedCallback);
}

// The hooks are virtual, so calling through the member pointer runs the derived view's override.
// The screen is compared when the signal comes, not when subscribing.
void ElementView::Relay(Signal<KRScreen>& change, void (ElementView::*hook)()) {
    change.Subscribe(_relays, [this, hook](const KRScreen& screen) {
        if (screen == _targetScreen) (this->*hook)();
    });
}

}  // namespace game
