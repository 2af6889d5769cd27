#include "korvane/ui/button_view.h"

#include "engine/assets/json.h"

namespace korvane {

void ButtonView::OnInjected(IKRContainer& container) {
    if (!IsInjected()) {
        _registeredRect = GetObject().GetComponent<RectTransform>();
        _uiService->Register(button, _registeredRect);
    }
    KRView::OnInjected(container);
}

void ButtonView::OnLoaded(const Json& source) const {
    if (!GetObject().GetComponent<Button>()) source.Fail("'{}' has a ButtonView and no Button", GetObject().Path());
}

void ButtonView::Init() {
    _button = GetObject().Require<Button>();  // Whoever made it may inject it before it wakes, and more than once.
    _button->Clicked.Unsubscribe(*this, &ButtonView::OnClick);
    _button->Clicked.Subscribe(*this, &ButtonView::OnClick);
}

void ButtonView::OnDestroy() {
    if (_uiService) _uiService->Unregister(button, _registeredRect);
}

void ButtonView::OnClick() {
    PreButtonClick();
    _uiService->ButtonClickCallback(button);
    ButtonClick();
}

}  // namespace korvane
