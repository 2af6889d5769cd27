#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Shows a value from 0 to 1 by the fill of an image and the place of a handle, from left to right.
/// It takes no pointers, so it can be part of a button or a list; a SliderGrip lets the player set it.
class Slider final : public Element {
public:
    float Value() const { return _value; }
    void SetValue(float value);

    /// Also for a change by SetValue.
    Signal<float> ValueChanged;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float _value = 0;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;  ///< Its anchors travel across its parent.
    KR_FIELDS(_value, Optional(_fill), Optional(_handle));
};

/// Sets the slider of its object to wherever a pointer presses or drags in the rectangle.
class SliderGrip final : public Element, public IPointerDownHandler, public IDragHandler {
public:
    bool CatchesPointers() const override { return true; }

private:
    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnPotentialDrag(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
};

}  // namespace engine
