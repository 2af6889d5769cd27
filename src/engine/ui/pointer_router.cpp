/*
 * Follows a pressed pointer from its down to its up or cancel, and sends handlers the steps
 * between. Press stores a gesture in _gestures, Move updates it and may turn it into a drag, and
 * Release takes it out and ends it. A pointer that is not down moves the hover instead, and
 * _hovered is one value shared by all pointers.
 */
#include "engine/ui/pointer_router.h"

#include "engine/device/screen.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

/// How far a pointer may slip, in inches, before it drags.
constexpr float kDragThreshold = 0.05f;

// Move has already dropped reports with no change of position, so without the threshold any real
// move counts. With it, a density of 160 asks for 8 pixels.
bool HasLeftItsPlace(const PointerEvent& gesture) {
    return !gesture.usesDragThreshold ||
           Distance(gesture.position, gesture.pressPosition) >= kDragThreshold * Screen::Density();
}

}  // namespace

void PointerRouter::Route(const PointerInput& input) {
    if (input.phase == PointerPhase::Down) return Press(input);
    if (input.phase == PointerPhase::Wheel) return Turn(input);
    if (!_gestures.Contains(input.id)) {
        const bool isThere = input.phase == PointerPhase::Move;
        return Hover(isThere ? HitTest(input.position) : nullptr, {input.id, input.position});
    }
    // An up first moves the gesture, so a drag hears its last position before it ends; a cancel
    // brings no move.
    if (input.phase != PointerPhase::Cancel) Move(_gestures.At(input.id), input.position);
    if (input.phase != PointerPhase::Move) Release(input.id, input.phase == PointerPhase::Up);
}

void PointerRouter::Press(const PointerInput& input) {
    if (_gestures.Contains(input.id)) Release(input.id, false);  // Its up was lost.
    PointerEvent& gesture = _gestures[input.id];
    gesture = {.id = input.id, .position = input.position, .pressPosition = input.position};
    gesture.hit = HitTest(input.position);
    gesture.dragTarget = FindHandler<IDragHandler>(gesture.hit);
    // A handler of down is preferred, even on a farther ancestor than one of clicks.
    gesture.pressTarget = FindHandler<IPointerDownHandler>(gesture.hit);
    if (!gesture.pressTarget) gesture.pressTarget = FindHandler<IClickHandler>(gesture.hit);

    Send(gesture.pressTarget, &IPointerDownHandler::OnPointerDown, gesture);
    Send(gesture.dragTarget, &IDragHandler::OnPotentialDrag, gesture);
}

void PointerRouter::Move(PointerEvent& gesture, Vec2 position) {
    if (position == gesture.position) return;
    gesture.delta = position - std::exchange(gesture.position, position);
    if (!gesture.isDragging && gesture.dragTarget && HasLeftItsPlace(gesture)) StartDrag(gesture);
    if (gesture.isDragging) Send(gesture.dragTarget, &IDragHandler::OnDrag, gesture);
}

void PointerRouter::StartDrag(PointerEvent& gesture) {
    gesture.isDragging = true;
    Send(gesture.dragTarget, &IDragHandler::OnDragStart, gesture);
    if (gesture.pressTarget == gesture.dragTarget) return;
    // Emptying the press target here keeps Release from sending it a second up, or a click.
    Send(std::exchange(gesture.pressTarget, {}), &IPointerUpHandler::OnPointerUp, gesture);
}

void PointerRouter::Release(int id, bool mayClick) {
    // A copy, because the entry is removed before the handlers are called.
    PointerEvent gesture = _gestures.At(id);
    _gestures.Remove(id);
    Send(gesture.pressTarget, &IPointerUpHandler::OnPointerUp, gesture);
    const Ref<SceneObject> clicked = mayClick ? FindHandler<IClickHandler>(HitTest(gesture.position)) : nullptr;
    // Compared after the up was sent, so a handler that cancels there gets no click. Two empty
    // targets also match, and Send ignores them.
    if (clicked == gesture.pressTarget) Send(clicked, &IClickHandler::OnClick, gesture);
    if (gesture.isDragging) Send(gesture.dragTarget, &IDragHandler::OnDragEnd, gesture);
    Hover({}, gesture);  // A finger is gone now, and a mouse is back with its next move.
}

void PointerRouter::Hover(Ref<SceneObject> hit, PointerEvent event) {
    const Ref<SceneObject> hovered = FindHandler<IHoverHandler>(hit);
    if (hovered == _hovered) return;
    Send(std::exchange(_hovered, hovered), &IHoverHandler::OnPointerExit, event);
    Send(hovered, &IHoverHandler::OnPointerEnter, event);
}

void PointerRouter::Turn(const PointerInput& input) {
    PointerEvent event{.id = input.id, .position = input.position, .wheel = input.wheel};
    event.hit = HitTest(input.position);
    Send(FindHandler<IWheelHandler>(event.hit), &IWheelHandler::OnWheel, event);
}

}  // namespace engine
