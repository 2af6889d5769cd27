#pragma once

#include "engine/math/color.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

/// What a control and all in it are multiplied by in each state.
struct ControlColors {
    Color normal;
    Color highlighted{1.06f, 1.06f, 1.06f, 1};
    Color pressed{0.88f, 0.88f, 0.88f, 1};
    Color selected;  ///< From its release until another control is pressed.
    Color disabled{0.6f, 0.6f, 0.64f, 1};
    float multiplier = 1;
    float fade = 0.08f;  ///< Unscaled seconds from one state to the next.
    KR_FIELDS(normal, highlighted, pressed, selected, disabled, multiplier, fade);
};

/// An element that answers to a pointer, and shows it. It needs no graphic to be hit.
class Control : public Element, public IPointerDownHandler, public IPointerUpHandler, public IHoverHandler {
public:
    /// Its own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// It runs, and neither it nor a canvas group above it is locked.
    bool Answers() const;

    const ControlColors& Colors() const { return _colors; }
    void SetColors(const ControlColors& colors);
    /// The colour of its state at this moment of the fade.
    Color Tint() const;

    bool CatchesPointers() const override { return true; }
    void Style(Brush& brush) const override;

protected:
    explicit Control(float pressedScale) : _pressedScale(pressedScale) {}

    void OnDisable() override { _isPressed = _isHovered = false; }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { Change(_isPressed, false); }

private:
    void OnPointerEnter(PointerEvent&) override { Change(_isHovered, true); }
    void OnPointerExit(PointerEvent&) override { Change(_isHovered, false); }

    void Change(bool& flag, bool value);
    void StartFade();
    float FadeProgress() const;
    Color StateColor() const;
    float Scale() const { return Lerp(_fadeFromScale, _isPressed ? _pressedScale : 1, FadeProgress()); }

    bool _interactable = true;
    ControlColors _colors;
    float _pressedScale;  ///< For the eye only: the object keeps its pose.
    KR_FIELDS(_interactable, _colors, _pressedScale);

    bool _isPressed = false;
    bool _isHovered = false;
    // The fade is a function of the time, so a control costs nothing per frame.
    float _fadeStart = -kInfinity;
    Color _fadeFromColor;
    float _fadeFromScale = 1;
};

}  // namespace engine
