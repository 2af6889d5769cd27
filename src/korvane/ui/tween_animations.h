#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "korvane/ui/screen_animation.h"

namespace korvane {

/// An animation that is one tween. A reset makes it jump to its end.
class TweenScreenAnimation : public IKRScreenAnimation {
public:
    Task<> DoAction() override;
    void Reset() override { _tween.Complete(); }

protected:
    virtual Tween StartTween() = 0;

    float Duration() const { return _time; }
    Tween WithEaseAndDelay(Tween tween) const { return tween.Ease(_easeType).Delay(_delay); }

private:
    float _time = 0;   ///< Seconds.
    float _delay = 0;  ///< Seconds.
    Ease _easeType = Ease::Unset;
    bool _useUnscaledTime = false;
    KR_FIELDS(_time, _delay, _easeType, _useUnscaledTime);

    Tween _tween;
};

class FadeTweenScreenAnimation : public TweenScreenAnimation {
public:
    void Init(CanvasGroup& canvasGroup) override { _canvasGroup = canvasGroup; }

private:
    Tween StartTween() override;
    Tween Fade(auto target) const;

    float _startValue = 0;  ///< Written at once, before the delay.
    float _endValue = 0;
    bool _canvasAlphaChange = true;  ///< Whether the screen as a whole fades, besides the images.
    std::vector<Ref<Image>> _images;
    KR_DERIVED_FIELDS(TweenScreenAnimation, _startValue, _endValue, _canvasAlphaChange, _images);

    Ref<CanvasGroup> _canvasGroup;
};

/// Tweens a rectangle from the value that it has. A reset completes all of the rectangle's tweens, whoever began them.
class RectTweenScreenAnimation : public TweenScreenAnimation {
public:
    void Init(CanvasGroup& canvasGroup) override { DefaultToScreen(_rectTransform, canvasGroup); }
    void Reset() override { Tween::CompleteAll(_rectTransform); }

protected:
    Ref<SceneObject> _rectTransform;
    KR_DERIVED_FIELDS(TweenScreenAnimation, Optional(_rectTransform));
};

class MoveTweenScreenAnimation : public RectTweenScreenAnimation {
    Tween StartTween() override;

    Vec3 _endValue = kZero;  ///< A local position.
    KR_DERIVED_FIELDS(RectTweenScreenAnimation, _endValue);
};

class ScaleTweenScreenAnimation : public RectTweenScreenAnimation {
    Tween StartTween() override;

    float _endValue = 0;
    KR_DERIVED_FIELDS(RectTweenScreenAnimation, _endValue);
};

}  // namespace korvane
