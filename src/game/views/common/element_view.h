#pragma once

#include "game/ids/namespace.h"
#include "korvane/core/view.h"
#include "korvane/ui/ui_service.h"

namespace game {

/// A view that belongs to one screen, and hears of that screen's changes from its PostInit on.
class ElementView : public KRView {
protected:
    /// A view that overrides it calls it first.
    void PostInit() override;

    /// Before the screen can be seen: the place to refresh.
    virtual void ShowScreenCallback() {}
    virtual void ScreenShownCallback() {}
    virtual void CloseScreenCallback() {}
    virtual void ScreenClosedCallback() {}

    KRInject<IKRUIService> _uiService{*this};
    /// Left out, it is the screen that the view stands on.
    KRScreen _targetScreen;
    KR_FIELDS(_targetScreen);

private:
    void Relay(Signal<KRScreen>& change, void (ElementView::*hook)());

    Scope _relays;
};

}  // namespace game
