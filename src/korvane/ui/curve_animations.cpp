#include "korvane/ui/curve_animations.h"

#include "engine/core/time.h"
#include "engine/core/wait.h"

namespace korvane {

Task<> CurveScreenAnimation::DoAction() {
    _run.End();  // Two runs would share the timer.
    _timer = 0;
    return Run(_run);
}

Task<> CurveScreenAnimation::Run(Scope&) {
    while (!IsOver()) {
        Apply(Progress());
        CountFrame();
        co_await NextFrame();
    }
}

void CurveScreenAnimation::CountFrame() { _timer += _useUnscaledTime ? Time::UnscaledDelta() : Time::Delta(); }

void FadeCurveScreenAnimation::Apply(float progress) {
    const float alpha = _fadeCurve.Evaluate(progress);
    if (_images.empty()) _canvasGroup->SetAlpha(alpha);
    for (const Ref<Image>& image : _images) image->SetAlpha(alpha);
}

void ScaleCurveScreenAnimation::Apply(float progress) {
    _rectTransform->SetLocalScale(kOne * _scaleCurve.Evaluate(progress));
}

Task<> MoveCurveScreenAnimation::Run(Scope&) {
    _startPosition = _rectTransform->LocalPosition();
    do {
        CountFrame();
        Apply(Progress());
        co_await NextFrame();
    } while (!IsOver());
}

void MoveCurveScreenAnimation::Apply(float progress) {
    const float part = Clamp01(_moveCurve.Evaluate(progress));
    _rectTransform->SetLocalPosition(_startPosition + (_endValue - _startPosition) * part);
}

}  // namespace korvane
