#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// One gesture of one pointer, from down to up. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the previous event.
    Vec2 pressPosition;
    float wheel = 0;  ///< Notches, for a wheel handler.

    Ref<SceneObject> hit;          ///< What was under the pointer when it went down.
    Ref<SceneObject> pressTarget;  ///< It or its nearest ancestor that handles down or click. It gets the up.
    Ref<SceneObject> dragTarget;   ///< It or its nearest ancestor that handles drags.
    bool isDragging = false;
    bool usesDragThreshold = true;  ///< Cleared on a potential drag, the drag starts with the least move.

    /// Ends the gesture: nobody hears more of it.
    void Cancel() { pressTarget = dragTarget = {}; }
};

// A component hears pointers by deriving from these, publicly.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Also comes when the press turns into another object's drag.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Down and up on the same object.
struct IClickHandler {
    virtual ~IClickHandler() = default;
    virtual void OnClick(PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// The pointer went down, and may go on to drag.
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnDragStart(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnDragEnd(PointerEvent&) {}
};

struct IHoverHandler {
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

/// Lets pointers through its object and all below it.
struct IHitFilter {
    virtual ~IHitFilter() = default;
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;
};

/// Calls every running handler on the object: `Send(object, &IPointerUpHandler::OnPointerUp, event)`.
/// An exception ends only the handler that threw it.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!object) return;
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) Guarded(typeid(component), [&] { (handler->*method)(event); });
    }
}

/// The object or its nearest ancestor with a running handler of that kind.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return {};
}

}  // namespace engine
