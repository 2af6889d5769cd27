/*
 * Turns a pointer's place in a rectangle into a value from 0 to 1 and shows that value.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Slider::SetValue(float value) {
    value = std::isnan(value) ? 0 : Clamp01(value);  // A progress of 0 out of 0.
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    ValueChanged.Raise(value);
}

void Slider::ShowValue() {
    if (_fill) _fill->SetFillAmount(_value);
    if (_handle) _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}

void SliderGrip::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> point = GetRect().ScreenToLocal(event.position);
    if (!point || !CanvasGroup::EffectOn(GetObject()).interactable) return;
    const Rect track = GetRect().LocalRect();
    // On a track from -100 to 100, x = 50 gives 0.75; SetValue clamps whatever lies beyond the
    // ends.
    GetObject().Require<Slider>().SetValue(InverseLerp(track.Min().x, track.Max().x, point->x));
}

}  // namespace engine
