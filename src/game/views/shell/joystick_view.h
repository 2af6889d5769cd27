#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/services/core/input_service.h"
#include "game/views/common/element_view.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Turns touches on its rectangle into the input service's stick. The direction keys stand in for a thumb.
class JoystickView : public ElementView, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    RectTransform& TouchArea() const { return *_baseRect; }
    /// Pixels from the stick's centre to its rim.
    Vec2 RadiusOnScreen() const { return Radius() * _canvas->ScaleFactor(); }

protected:
    void Init() override;
    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    /// `magnitude` counts radii; `radius` is in the canvas's units.
    virtual void HandleInput(float magnitude, Vec2 normalized, Vec2 radius);

    KRInject<IInputService> _inputService{*this};
    bool _noGraphicMode = false;  ///< The background never shows.
    float _handleRange = 1;       ///< How far the handle travels, in radii of the background.
    float _deadZone = 0;          ///< Radii.
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    Ref<RectTransform> _background;
    Ref<RectTransform> _handle;  ///< A child of the background.
    KR_DERIVED_FIELDS(ElementView, _noGraphicMode, _handleRange, _deadZone, _axisOptions, _snapX, _snapY, _background,
                      _handle);

private:
    enum class Holder { Nobody, Pointer, Keys };

    void ShowScreenCallback() override { _isActive = true; }
    void ScreenClosedCallback() override { _isActive = false; }
    void OnUpdate() override;

    Vec2 Radius() const { return _background->SizeDelta() / 2.0f; }
    void Deflect(Vec2 input);
    void Release();

    Ref<RectTransform> _baseRect;
    Ref<Canvas> _canvas;
    bool _isActive = true;
    Holder _holder = Holder::Nobody;
};

/// The fixed, the floating and the dynamic joystick.
void RegisterJoystickViews(TypeRegistry& types);

}  // namespace game
