#include "korvane/ui/toggle_view.h"

namespace korvane {

void ToggleView::Init() {
    _toggle = GetObject().Require<Toggle>();  // Whoever made it may inject it before it wakes, and more than once.
    _toggle->ValueChanged.Unsubscribe(*this, &ToggleView::OnValueChanged);
    _toggle->ValueChanged.Subscribe(*this, &ToggleView::OnValueChanged);
}

void ToggleView::OnValueChanged(bool value) {
    _uiService->ToggleClickCallback(toggle, value);
    ToggleClick(value);
}

}  // namespace korvane
