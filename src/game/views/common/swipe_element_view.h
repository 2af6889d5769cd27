#pragma once

#include "engine/ui/pointer.h"
#include "game/services/core/input_service.h"
#include "game/views/common/element_view.h"

namespace game {

/// Turns drags on its rectangle into the input service's swipe while its screen shows, and lets a swipe run out after
/// the finger has left.
class SwipeElementView : public ElementView, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
protected:
    /// The swipe for a drag of `delta` pixels, the screen being `screen` hundreds of pixels in size.
    virtual Vec2 SwipeOf(Vec2 delta, Vec2 screen) const = 0;

    KRInject<IInputService> _input{*this};
    float _sensitivity = 1;
    float _dragTimeOut = 0.1f;     ///< Seconds a finger may rest and still be dragging.
    float _inertiaDamping = 0.9f;  ///< What is left of a swipe after each frame.
    KR_DERIVED_FIELDS(ElementView, _sensitivity, _dragTimeOut, _inertiaDamping);

private:
    void Init() override;
    void ShowScreenCallback() override;
    void CloseScreenCallback() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnUpdate() override;

    Vec2 _screen;  ///< Hundreds of pixels.
    bool _isDragging = false;
    float _draggingTime = 0;
    bool _isShown = false;
};

}  // namespace game
