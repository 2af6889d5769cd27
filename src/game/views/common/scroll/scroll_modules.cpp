/*
 * Adds two behaviours to scroll lists and registers the scrolling types. The snap module watches
 * the list's speed each frame and, once it is slow enough and not dragged, eases it to the active
 * entry through `ScrollRectExtension`. The nestable view decides at the start of a drag whether it
 * or its ancestors get the drag's events.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "game/views/common/common_views.h"
#include "game/views/common/scroll/scroll_rect_extension.h"

namespace game {
namespace {

/// Eases the list of its object to the nearest entry once the player has let go.
class SimpleSnapModule final : public Component, public IDragHandler {
    static constexpr float kArrivalDistance = 1;  ///< Canvas units.

    ScrollAlignment _snapAlignment = ScrollAlignment::Center;
    float _velocityThreshold = 300;  ///< Canvas units per second; a faster list is left to glide.
    float _timeLerp = 0.2f;          ///< The part of the remaining way that a frame covers.
    KR_FIELDS(_snapAlignment, _velocityThreshold, _timeLerp);

    Ref<ScrollRectExtension> _extension;
    // The entry that the list has come to rest on, which needs no more easing; -1 from the start
    // of a drag until then.
    int _selectedIndex = -1;
    Vec2 _previousPosition;
    bool _drag = false;

    void OnWake() override { _extension = GetObject().Require<ScrollRectExtension>(); }
    void OnDragStart(PointerEvent&) override { _drag = true; }
    void OnDragEnd(PointerEvent&) override { _drag = false; }

    void OnUpdate() override {
        if (_drag) {
            _selectedIndex = -1;
        } else {
            Snap(MeasureSpeed());
        }
    }

    float MeasureSpeed() {
        const Vec2 position = _extension->ScrollContent().RTransform().AnchoredPosition();
        const float moved = std::abs((position - std::exchange(_previousPosition, position))[_extension->Axis()]);
        // Without movement the division is left out, so a frame of zero length cannot give 0 / 0.
        return moved == 0 ? 0 : moved / Time::UnscaledDelta();
    }

    void Snap(float speed) {
        const int index = _extension->GetActiveIndex(_snapAlignment);
        const float target = _extension->GetCellPosition(index, _snapAlignment);
        if (speed <= _velocityThreshold && _selectedIndex != index) {
            // At 0.2, a remaining way of 100 becomes 80, then 64, then 51.2.
            _extension->SetScrollPosition(Lerp(_extension->ScrollPosition(), target, _timeLerp));
        }
        // The easing ends by itself: with less than 0.05 units to go, a fifth of that is under the
        // least move that `SetScrollPosition` carries out, so the list stands still and its speed
        // is measured as 0.
        if (speed == 0 && std::abs(_extension->ScrollPosition() - target) < kArrivalDistance) _selectedIndex = index;
    }
};

/// A scroll view that leaves drags along the axis that it cannot scroll to those around it.
class NestableScrollRect final : public ScrollView {
    using DragStep = void (IDragHandler::*)(PointerEvent&);

    // Held for the whole drag, so that its steps and its end go where its start went.
    bool _routeToParent = false;

    void OnPotentialDrag(PointerEvent& event) override {
        // The direction is not known yet, so both the ancestors and this view are prepared.
        SendToAncestors(&IDragHandler::OnPotentialDrag, event);
        ScrollView::OnPotentialDrag(event);
    }

    void OnDragStart(PointerEvent& event) override {
        const Vec2 moved = glm::abs(event.position - event.pressPosition);
        // In a vertical list a move of (30, 10) goes to the ancestors and one of (10, 30) scrolls
        // here. Equal parts stay here.
        _routeToParent = (!IsHorizontal() && moved.x > moved.y) || (!IsVertical() && moved.x < moved.y);
        _routeToParent ? SendToAncestors(&IDragHandler::OnDragStart, event) : ScrollView::OnDragStart(event);
    }

    void OnDrag(PointerEvent& event) override {
        _routeToParent ? SendToAncestors(&IDragHandler::OnDrag, event) : ScrollView::OnDrag(event);
    }

    void OnDragEnd(PointerEvent& event) override {
        _routeToParent ? SendToAncestors(&IDragHandler::OnDragEnd, event) : ScrollView::OnDragEnd(event);
        _routeToParent = false;
    }

    void SendToAncestors(DragStep step, PointerEvent& event) const {
        // Goes on up to the root and does not stop at the nearest ancestor.
        for (Ref<SceneObject> outer = GetObject().Parent(); outer; outer = outer->Parent()) Send(outer, step, event);
    }
};

}  // namespace

void RegisterScrollViews(TypeRegistry& types) {
    types.Add<ScrollRectExtension, ScrollVerticalContent, ScrollHorizontalContent, SimpleSnapModule,
              NestableScrollRect>();
}

}  // namespace game
