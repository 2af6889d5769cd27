#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/ui/image.h"
#include "korvane/ui/screen_animation.h"

namespace korvane {

/// An animation that reads a curve from 0 to 1, once a frame. A reset leaves the value where it is.
class CurveScreenAnimation : public IKRScreenAnimation {
public:
    Task<> DoAction() override;
    void Reset() override { _timer = _time; }

protected:
    /// Applies the part of the time that has passed, then counts the frame; so it never gets to apply 1.
    virtual Task<> Run(Scope&);
    virtual void Apply(float progress) = 0;

    bool IsOver() const { return _timer >= _time; }
    float Progress() const { return _time > 0 ? _timer / _time : 1; }
    void CountFrame();

private:
    float _time = 0;  ///< Seconds.
    bool _useUnscaledTime = false;
    KR_FIELDS(_time, _useUnscaledTime);

    float _timer = 0;
    Scope _run;
};

class FadeCurveScreenAnimation : public CurveScreenAnimation {
public:
    void Init(CanvasGroup& canvasGroup) override { _canvasGroup = canvasGroup; }

private:
    void Apply(float progress) override;

    Curve _fadeCurve;
    std::vector<Ref<Image>> _images;  ///< With any, they fade and the screen as a whole does not.
    KR_DERIVED_FIELDS(CurveScreenAnimation, _fadeCurve, _images);

    Ref<CanvasGroup> _canvasGroup;
};

class ScaleCurveScreenAnimation : public CurveScreenAnimation {
public:
    void Init(CanvasGroup& canvasGroup) override { DefaultToScreen(_rectTransform, canvasGroup); }

private:
    void Apply(float progress) override;

    Curve _scaleCurve;
    Ref<SceneObject> _rectTransform;
    KR_DERIVED_FIELDS(CurveScreenAnimation, _scaleCurve, Optional(_rectTransform));
};

/// Goes from wherever the rectangle is. It counts the frame first, so it does reach the end of its curve.
class MoveCurveScreenAnimation : public CurveScreenAnimation {
public:
    void Init(CanvasGroup& canvasGroup) override { DefaultToScreen(_rectTransform, canvasGroup); }

private:
    Task<> Run(Scope&) override;
    void Apply(float progress) override;

    Vec3 _endValue = kZero;  ///< A local position.
    Curve _moveCurve;
    Ref<SceneObject> _rectTransform;
    KR_DERIVED_FIELDS(CurveScreenAnimation, _endValue, _moveCurve, Optional(_rectTransform));

    Vec3 _startPosition = kZero;
};

}  // namespace korvane
