#pragma once

#include "engine/ui/toggle.h"
#include "korvane/core/view.h"
#include "korvane/ui/ui_service.h"

namespace korvane {

/// Tells the screens service of the changes of the Toggle on its object.
class ToggleView : public KRView {
protected:
    /// After the service's listeners have heard of the change.
    virtual void ToggleClick([[maybe_unused]] bool value) {}

    void PreInit() override { _toggle = GetObject().GetComponent<Toggle>(); }
    void Init() override;

    KRToggle toggle = KRToggle::None();
    KR_FIELDS(toggle);

    KRInject<IKRUIService> _uiService{*this};
    Ref<Toggle> _toggle;

private:
    void OnValueChanged(bool value);
};

}  // namespace korvane
