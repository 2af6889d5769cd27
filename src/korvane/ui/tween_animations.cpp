/*
 * Runs a screen animation as one tween: DoAction starts whatever StartTween builds and returns a
 * task that finishes when that tween completes, while the subclasses choose what fades, moves or
 * scales.
 */
#include "korvane/ui/tween_animations.h"

namespace korvane {

Task<> TweenScreenAnimation::DoAction() {
    _tween.Stop();  // An earlier run would be out of Reset's reach from here on.
    const Completion<> completed;
    // The callback keeps its own copy of the completion, since the local is gone before the tween
    // ends.
    _tween = StartTween().Unscaled(_useUnscaledTime).OnComplete(*this, [completed] { completed.Complete(); });
    return completed.GetTask();
}

Tween FadeTweenScreenAnimation::Fade(auto target) const {
    return WithEaseAndDelay(Tween::Alpha(target, _endValue, Duration()).From(_startValue));
}

Tween FadeTweenScreenAnimation::StartTween() {
    const TweenSequence sequence = Tween::Sequence(*this);
    for (const Ref<Image>& image : _images) sequence.Join(Fade(image));
    if (_canvasAlphaChange) sequence.Join(Fade(_canvasGroup));
    return sequence;
}

Tween MoveTweenScreenAnimation::StartTween() {
    return WithEaseAndDelay(Tween::LocalMove(_rectTransform, _endValue, Duration()));
}

Tween ScaleTweenScreenAnimation::StartTween() {
    return WithEaseAndDelay(Tween::Scale(_rectTransform, _endValue, Duration()));
}

}  // namespace korvane
