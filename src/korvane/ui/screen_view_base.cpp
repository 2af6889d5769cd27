#include "korvane/ui/screen_view_base.h"

namespace korvane {

void KRScreenView::OnWake() {
    _canvas = GetObject().GetComponent<Canvas>();
    KRView::OnWake();
}

void KRScreenView::OnInjected(IKRContainer& container) {
    if (!IsInjected()) InitializeScreen();
    KRView::OnInjected(container);
}

void KRScreenView::OnDestroy() {
    if (_uiService) _uiService->Unregister(_screen);
}

void KRScreenView::InitializeScreen() {
    _uiService->Register(_screen, GetObject());
    Forward(_uiService->OnShowScreen, &KRScreenView::OnShowScreen);
    Forward(_uiService->OnCloseScreen, &KRScreenView::OnCloseScreen);
    Forward(_uiService->OnScreenShown, &KRScreenView::OnScreenShown);
    Forward(_uiService->OnScreenClosed, &KRScreenView::OnScreenClosed);
}

void KRScreenView::Forward(Signal<KRScreen>& signal, void (KRScreenView::*hook)()) {
    signal.Subscribe(*this, [this, hook](const KRScreen& screen) {
        if (screen == _screen) (this->*hook)();
    });
}

}  // namespace korvane
