/*
 * Shows a control's state by blending from the look it had at the last change towards the look of
 * its state now. Change and SetColors freeze that earlier look through StartFade, and Style works
 * out the blend afresh at each painting.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"

namespace engine {

void Control::SetInteractable(bool interactable) { Change(_interactable, interactable); }

bool Control::Answers() const {
    return IsRunning() && _interactable && CanvasGroup::EffectOn(GetObject()).interactable;
}

void Control::SetColors(const ControlColors& colors) {
    // This comes first, since Tint still has to read the old colours.
    StartFade();
    _colors = colors;
}

Color Control::Tint() const { return Lerp(_fadeFromColor, StateColor(), FadeProgress()); }

void Control::Style(Brush& brush) const {
    brush.Tint(Tint());
    if (Scale() != 1) brush.ScaleAbout(GetRect().LocalRect().Center(), Scale());
}

void Control::OnPointerDown(PointerEvent&) {
    if (!Answers()) return;
    Change(_isPressed, true);
    Ui::Get().Select(*this);
}

void Control::Change(bool& flag, bool value) {
    // The fade starts before the flag changes, so that it leaves from the old look.
    if (flag != value) StartFade();
    flag = value;
}

void Control::StartFade() {
    // Both are read before _fadeStart moves, so a fade cut short goes on from where it stood.
    _fadeFromColor = Tint();
    _fadeFromScale = Scale();
    _fadeStart = Time::Real();
}

float Control::FadeProgress() const {
    // 0.02 seconds into a fade of 0.08 this is 0.25; a fade of 0 is over at once.
    return _colors.fade > 0 ? Clamp01((Time::Real() - _fadeStart) / _colors.fade) : 1;
}

Color Control::StateColor() const {
    // A locked canvas group does not grey its controls, or every screen would flicker as it opens.
    const Color color = !_interactable                       ? _colors.disabled
                        : _isPressed                         ? _colors.pressed
                        : Ui::Get().Selected().Get() == this ? _colors.selected
                        : _isHovered                         ? _colors.highlighted
                                                             : _colors.normal;
    return WithAlpha(color * _colors.multiplier, color.a);
}

}  // namespace engine
