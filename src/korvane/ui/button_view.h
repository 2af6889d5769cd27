#pragma once

#include "engine/ui/button.h"
#include "korvane/core/view.h"
#include "korvane/ui/ui_service.h"

namespace korvane {

/// Tells the screens service of the clicks of the Button on its object. An override of a KRView hook calls its base.
class ButtonView : public KRView {
public:
    const KRButton& Id() const { return button; }

protected:
    /// Before the service's listeners hear of a click.
    virtual void PreButtonClick() {}
    /// After they all have.
    virtual void ButtonClick() {}

    void PreInit() override { _button = GetObject().GetComponent<Button>(); }
    void Init() override;
    void OnInjected(IKRContainer& container) override;
    void OnDestroy() override;

    KRButton button = KRButton::None();  ///< With none, only the two hooks run.
    KR_FIELDS(button);

    KRInject<IKRUIService> _uiService{*this};
    Ref<Button> _button;

private:
    /// A view without the Button that it listens to would fail only once the screen shows.
    void OnLoaded(const Json& source) const;
    void OnClick();

    Ref<RectTransform> _registeredRect;
};

}  // namespace korvane
