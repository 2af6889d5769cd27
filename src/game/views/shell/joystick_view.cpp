/*
 * Turns a finger or the direction keys into one deflection for the input service and moves the
 * handle to match. Both sources meet in Deflect, which lets the service format the input, passes
 * the result through the virtual HandleInput and then places the handle. The floating and dynamic
 * kinds override the pointer handlers or HandleInput to move the background, then call the base. A
 * holder records which source has the stick, so that keys cannot take it from a finger.
 */
#include "game/views/shell/joystick_view.h"

#include "engine/assets/type_registry.h"
#include "engine/device/input.h"
#include "engine/ui/hit_test.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// Stays where it was placed.
class FixedJoystickView final : public JoystickView {
    KR_DERIVED_FIELDS(JoystickView, );
};

/// Appears under the finger for as long as it touches.
class FloatingJoystickView : public JoystickView {
protected:
    void Init() override {
        JoystickView::Init();
        _background->GetObject().SetActive(false);
    }

    KR_DERIVED_FIELDS(JoystickView, );

private:
    void OnPointerDown(PointerEvent& event) override {
        if (!_inputService->IsActive()) return;
        // The background must move before OnDrag, which measures the deflection from its centre.
        // In the other order the first input would be measured from the previous touch's place.
        _background->SetAnchoredPosition(AnchoredPositionOf(event.position));
        OnDrag(event);
    }

    void OnDrag(PointerEvent& event) override {
        if (_inputService->IsActive() && !_noGraphicMode) _background->GetObject().SetActive(true);
        JoystickView::OnDrag(event);
    }

    void OnPointerUp(PointerEvent& event) override {
        _background->GetObject().SetActive(false);
        JoystickView::OnPointerUp(event);
    }

    Vec2 AnchoredPositionOf(Vec2 touch) const {
        const RectTransform& area = TouchArea();
        if (!area.ContainsScreenPoint(touch)) return {};
        // The local point counts from the area's pivot, but an anchored position counts from the
        // anchor. With width 400, pivot 0.5 and anchor 0, a touch at local -150 becomes -150 + 0.5
        // * 400 = 50, its distance from the left edge.
        return *area.ScreenToLocal(touch) + (area.Pivot() - _background->AnchorMax()) * area.Size();
    }
};

/// Floats, and trails a finger that pulls far enough.
class DynamicJoystickView final : public FloatingJoystickView {
    float _moveThreshold = 1;  ///< Radii.
    KR_DERIVED_FIELDS(FloatingJoystickView, _moveThreshold);

    void Init() override {
        // HandleInput reads the threshold back from the service, not from this field.
        _inputService->MoveThreshold = _moveThreshold;
        FloatingJoystickView::Init();
    }

    void HandleInput(float magnitude, Vec2 normalized, Vec2 radius) override {
        if (!_inputService->IsActive()) return;
        if (const float beyond = magnitude - _inputService->MoveThreshold; beyond > 0) {
            // Moves by the excess alone: magnitude 1.5, threshold 1 and radius 100 give 50 canvas
            // units towards the finger.
            _background->SetAnchoredPosition(_background->AnchoredPosition() + normalized * beyond * radius);
        }
        JoystickView::HandleInput(magnitude, normalized, radius);
    }
};

}  // namespace

void JoystickView::Init() {
    _inputService->HandleRange = _handleRange;
    _inputService->DeadZone = _deadZone;
    _inputService->SnapX = _snapX;
    _inputService->SnapY = _snapY;
    _inputService->AxisOptions = _axisOptions;

    _baseRect = RectTransform::Of(GetObject());
    _canvas = _baseRect->GetCanvas();
    if (!_canvas) KRDebug::LogError("The Joystick is not placed inside a canvas");

    _background->SetPivot(kMiddle);
    _handle->SetAnchors(kMiddle, kMiddle);
    _handle->SetPivot(kMiddle);
    _handle->SetAnchoredPosition({});
}

void JoystickView::OnDrag(PointerEvent& event) {
    if (!_isActive) {
        // When the screen has closed, a drag is turned into a release, so the stick does not stay
        // deflected. Going through the handler also lets a floating stick hide its background.
        Send(GetObject(), &IPointerUpHandler::OnPointerUp, event);
        return event.Cancel();
    }
    _holder = Holder::Pointer;
    // The result is in radii: 60 pixels from the centre with a radius of 120 pixels gives 0.5.
    Deflect((event.position - _background->ScreenPosition()) / RadiusOnScreen());
}

void JoystickView::OnPointerUp(PointerEvent&) { Release(); }

void JoystickView::OnUpdate() {
    if (_holder == Holder::Pointer || !_canvas) return;
    // The keys work only where a thumb would, so nobody walks about behind a menu.
    const Vec2 keys = InputDevice::KeyboardStick();
    if (keys != Vec2() && _isActive && FindReachablePoint(*_baseRect)) {
        _holder = Holder::Keys;
        Deflect(keys);
    } else if (_holder == Holder::Keys) {
        // Only a stick held by the keys is released here, once, when they are let go or the area
        // can no longer be reached.
        Release();
    }
}

void JoystickView::Deflect(Vec2 input) {
    _inputService->SetInput(input);
    _inputService->FormatInput();
    const Vec2 formatted = _inputService->Input();
    HandleInput(Length(formatted), Normalized(formatted), Radius());
    // Input is read again after HandleInput, so the handle shows what the service holds at the
    // end.
    _handle->SetAnchoredPosition(_handleRange * Radius() * _inputService->Input());
}

void JoystickView::HandleInput(float magnitude, Vec2 normalized, Vec2) {
    _inputService->HandleInput(magnitude, normalized);
}

void JoystickView::Release() {
    _holder = Holder::Nobody;
    _inputService->SetInput({});
    _handle->SetAnchoredPosition({});
}

void RegisterJoystickViews(TypeRegistry& types) {
    types.Add<FixedJoystickView, FloatingJoystickView, DynamicJoystickView>();
}

}  // namespace game
