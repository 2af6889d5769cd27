#pragma once

#include "engine/core/signal.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What happens at the ends: nothing, a pull that springs back, or a hard stop.
KR_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Lets the player drag a content rectangle about in a viewport. A Mask on the viewport hides what is outside it.
class ScrollView : public Element, public IDragHandler, public IWheelHandler {
public:
    RectTransform& Content() const { return *_content; }
    /// The one it was given, or else its own rectangle.
    RectTransform& Viewport() const { return _viewport ? *_viewport : GetRect(); }

    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    /// Of the content, in units per unscaled second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right. Content that fits reads (0, 1).
    Vec2 NormalizedPosition() const;
    /// These stop the content along that axis. A value that is not finite moves nothing.
    void SetHorizontalPosition(float position) { SetNormalized(kAxisX, position); }
    void SetVerticalPosition(float position) { SetNormalized(kAxisY, position); }

    /// With the normalised position, in the late update after the content has moved or a size has changed.
    Signal<Vec2> ValueChanged;

    bool CatchesPointers() const override { return true; }
    void OnPotentialDrag(PointerEvent&) override { _velocity = {}; }
    void OnDragStart(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDragEnd(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

private:
    struct Drag {
        int pointer;
        Vec2 grip;  ///< From the pointer to the content's position.
    };

    /// What the normalised position follows from.
    struct Geometry {
        Vec2 position, contentSize, viewportSize;
        bool operator==(const Geometry&) const = default;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    Geometry CurrentGeometry() const { return {Position(), _content->Size(), Viewport().Size()}; }
    Vec2 Position() const { return _content->GetObject().LocalPosition(); }
    /// Along the axes that scroll.
    void MoveTo(Vec2 position);
    Vec2 Axes() const { return {_horizontal, _vertical}; }
    /// The positions at which the content covers the viewport.
    Rect Range() const;
    /// How far the position is beyond the range.
    Vec2 Overshoot(Vec2 position) const;
    void SetNormalized(int axis, float position);
    void Glide(float seconds);

    Ref<RectTransform> _content;  ///< A child of the viewport.
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    bool _inertia = true;
    KR_FIELDS(_content, Optional(_viewport), _horizontal, _vertical, _movement, _inertia);

    Vec2 _velocity;
    std::optional<Drag> _drag;
    Geometry _reported;
};

}  // namespace engine
