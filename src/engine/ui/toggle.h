#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// A control that a click switches on and off.
class Toggle final : public Control, public IClickHandler {
public:
    Toggle() : Control(0.95f) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    /// Also for a change by SetOn.
    Signal<bool> ValueChanged;

private:
    void OnEnable() override { ShowState(); }
    void OnClick(PointerEvent& event) override;
    void ShowState();

    bool _isOn = false;
    Ref<SceneObject> _whenOn;  ///< Active in that state only, as is the next.
    Ref<SceneObject> _whenOff;
    KR_DERIVED_FIELDS(Control, _isOn, Optional(_whenOn), Optional(_whenOff));
};

}  // namespace engine
