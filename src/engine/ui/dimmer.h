#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Covers its rectangle with its colour, but for a softly lit hole that touches pass through.
class Dimmer final : public Graphic, public IHitFilter {
public:
    /// Without one, or while its object is switched off, there is no hole.
    void SetHole(Ref<RectTransform> hole) { _hole = hole; }

    /// How far the light spills from the hole: 0 is a sharp edge, and 1 the shorter side of the screen.
    void SetSmoothness(float smoothness) { _smoothness = smoothness; }
    /// Unpainted, it still holds touches to the hole: for something below that dims the rest itself.
    void SetPainted(bool painted) { _painted = painted; }
    bool IsPainted() const { return _painted; }
    /// Painted or not, it darkens these further, in its held colour: controls that it holds and that would otherwise
    /// look as if they answered.
    void SetHeld(std::vector<Ref<RectTransform>> held) { _held = std::move(held); }
    const std::vector<Ref<RectTransform>>& Held() const { return _held; }

    bool AcceptsHit(Vec2 screenPoint) const override { return !HasHole() || !_hole->ContainsScreenPoint(screenPoint); }
    void Paint(const Brush& brush) const override;

private:
    bool HasHole() const { return _hole && _hole->GetObject().IsActiveInHierarchy(); }
    void PaintHeld(const Brush& brush) const;

    Ref<RectTransform> _hole;
    float _radius = 20;  ///< Of the hole's corners.
    float _smoothness = 0.05f;
    Color _heldColor{0.05f, 0.07f, 0.2f, 0.55f};
    bool _painted = true;
    std::vector<Ref<RectTransform>> _held;
    KR_DERIVED_FIELDS(Graphic, Optional(_hole), _radius, _smoothness, _heldColor);
};

}  // namespace engine
