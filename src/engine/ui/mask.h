#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Cuts its object and all below it to a rounded rectangle, for the eye and for pointers. Inverted, it cuts that
/// rectangle out. The cut stays upright on the screen.
class Mask final : public Element, public IHitFilter {
public:
    /// The rectangle that it was given, or else its own.
    RectTransform& Shape() const { return _shape ? *_shape : GetRect(); }
    void SetShape(Ref<RectTransform> shape) { _shape = shape; }
    bool IsInverted() const { return _inverted; }

    /// The width of the soft edge, in canvas units.
    void SetSoftness(float softness) { _softness = softness; }

    bool AcceptsHit(Vec2 screenPoint) const override { return Covers(screenPoint) != _inverted; }
    void Style(Brush& brush) const override;

private:
    /// A shape that is switched off has no area.
    bool HasArea() const { return Shape().GetObject().IsActiveInHierarchy(); }
    bool Covers(Vec2 screenPoint) const { return HasArea() && Shape().ContainsScreenPoint(screenPoint); }

    Ref<RectTransform> _shape;
    bool _inverted = false;
    float _radius = 0;
    float _softness = 0;
    KR_FIELDS(Optional(_shape), _inverted, _radius, _softness);
};

}  // namespace engine
