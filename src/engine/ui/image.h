/*
 * An element whose sprite or plain rectangle can be shown in part, as for a progress bar, by a
 * fill direction and amount.
 */
#pragma once

#include "engine/ui/fill.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Shows a sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return _fillAmount; }
    // Values outside 0 to 1 are clamped; at 0 Paint draws nothing.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(const Brush& brush) const override;

private:
    Sprite _sprite;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
    KR_DERIVED_FIELDS(Graphic, _sprite, _fill, _fillAmount);
};

}  // namespace engine
