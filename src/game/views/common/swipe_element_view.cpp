/*
 * Each drag event overwrites the input service's swipe through SwipeOf. Once the finger lifts or
 * rests too long, OnUpdate shrinks that swipe frame by frame until it is zero, so a flick glides
 * to a stop.
 */
#include "game/views/common/swipe_element_view.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"

namespace game {
namespace {

constexpr float kRestingSwipe = 0.02f;  // below this a swipe stops at once
constexpr float kPixelsToHundreds = 0.01f;

}  // namespace

void SwipeElementView::Init() { _screen = Screen::Size() * kPixelsToHundreds; }

void SwipeElementView::ShowScreenCallback() {
    _isShown = true;
    _input->SwipeSensitivity = _sensitivity;
    _input->SwipeInput = {};
}

void SwipeElementView::CloseScreenCallback() {
    _isShown = false;
    _input->SwipeInput = {};
}

void SwipeElementView::OnPointerDown(PointerEvent&) {
    _input->SwipeInput = {};
    _isDragging = true;
}

void SwipeElementView::OnDrag(PointerEvent& event) {
    // SwipeOf is only called with both sides above zero, so an override may divide by them.
    if (_screen.x <= 0 || _screen.y <= 0) return;
    _input->SwipeInput = SwipeOf(event.delta, _screen);
    _draggingTime = 0;
}

void SwipeElementView::OnPointerUp(PointerEvent&) { _isDragging = false; }

void SwipeElementView::OnUpdate() {
    if (!_isShown) return;
    if (_isDragging) {
        _draggingTime += Time::Delta();
        if (_draggingTime >= _dragTimeOut) _isDragging = false;
        return;
    }
    // With a damping of 0.9, a swipe of length 1 falls under 0.02 on the 38th frame and is then
    // cleared.
    _input->SwipeInput *= _inertiaDamping;
    if (Length(_input->SwipeInput) <= kRestingSwipe) _input->SwipeInput = {};
}

}  // namespace game
