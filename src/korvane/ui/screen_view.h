#pragma once

#include "engine/ui/canvas_group.h"
#include "korvane/ui/screen_view_base.h"

namespace korvane {

/// A screen that shows and hides at once. It starts as content has laid it out. An override calls its base first.
class ScreenView : public KRScreenView {
protected:
    void PreInit() override { _canvasGroup = GetObject().GetComponent<CanvasGroup>(); }
    void OnShowScreen() override;
    void OnScreenShown() override {}
    void OnCloseScreen() override;
    void OnScreenClosed() override {}

    void SetVisible(bool visible);

private:
    Ref<CanvasGroup> _canvasGroup;
};

/// A ScreenView that sets how it starts. One that starts visible is still Closed until it is shown.
class PopUpView : public ScreenView {
protected:
    void Init() override { SetVisible(!_hideByDefault); }

private:
    bool _hideByDefault = true;
    KR_DERIVED_FIELDS(ScreenView, _hideByDefault);
};

}  // namespace korvane
