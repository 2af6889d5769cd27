#pragma once

#include "engine/ui/canvas.h"
#include "korvane/core/view.h"
#include "korvane/ui/ui_service.h"

namespace korvane {

/// The base of every screen: it registers with the screens service and hears the signals that name its own screen.
/// Its object also carries a canvas and a canvas group.
class KRScreenView : public KRView {
public:
    const KRScreen& Screen() const { return _screen; }
    Ref<Canvas> GetCanvas() const { return _canvas; }

    void ShowScreen() { _uiService->ShowScreen(_screen); }
    void CloseScreen() { _uiService->CloseScreen(_screen); }
    void ScreenShownCallback() { _uiService->ScreenShownCallback(_screen); }
    void ScreenClosedCallback() { _uiService->ScreenClosedCallback(_screen); }

protected:
    /// Must lead to ScreenShownCallback, or the screen stays Showing.
    virtual void OnShowScreen() = 0;
    virtual void OnScreenShown() = 0;
    /// Must lead to ScreenClosedCallback, or the screen stays Closing.
    virtual void OnCloseScreen() = 0;
    virtual void OnScreenClosed() = 0;

    KRScreenState State() const { return _uiService->GetScreenState(_screen); }

    void OnWake() override;
    void OnInjected(IKRContainer& container) override;
    void OnDestroy() override;

    KRInject<IKRUIService> _uiService{*this};

private:
    void InitializeScreen();
    void Forward(Signal<KRScreen>& signal, void (KRScreenView::*hook)());

    KRScreen _screen;
    KR_FIELDS(Required(_screen));

    Ref<Canvas> _canvas;
};

}  // namespace korvane
