#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Button final : public Control, public IClickHandler {
public:
    Button() : Control(0.95f) {}

    /// As a pointer's click does: nothing unless it answers.
    void Click() {
        if (Answers()) Clicked.Raise();
    }

    Signal<> Clicked;

private:
    void OnClick(PointerEvent&) override { Click(); }

    KR_DERIVED_FIELDS(Control, );
};

}  // namespace engine
