/*
 * Keeps an on/off state, shows it by activating one of two objects, and raises its signal only on
 * a real change.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    ValueChanged.Raise(isOn);
}

void Toggle::OnClick(PointerEvent&) {
    if (Answers()) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

}  // namespace engine
