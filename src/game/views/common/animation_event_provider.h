#pragma once

#include "engine/animation/animation_event.h"
#include "engine/core/signal.h"
#include "game/ids/namespace.h"
#include "korvane/core/view.h"

namespace game {

/// Passes the "SendEvent" events of its object's animation on to views.
class AnimationEventProvider final : public KRView, public IAnimationEventReceiver {
public:
    void SendEvent() { Action.Raise(); }

    Signal<> Action;

private:
    void OnAnimationEvent(std::string_view method, const std::string&) override {
        if (method == "SendEvent") SendEvent();
    }
};

}  // namespace game
