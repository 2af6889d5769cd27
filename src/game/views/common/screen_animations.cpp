#include "engine/assets/type_registry.h"
#include "engine/device/screen.h"
#include "game/views/common/common_views.h"
#include "korvane/ui/tween_animations.h"

namespace game {
namespace {

KR_ENUM(ScreenSide, None, Left, Right, Bottom, Top);

/// Moves from where it is told, not from where it stands.
class MoveTweenScreenWithFromAnimation final : public RectTweenScreenAnimation {
    Vec3 _startValue = kZero;  ///< A local position, written at once, before the delay.
    Vec3 _endValue = kZero;
    KR_DERIVED_FIELDS(RectTweenScreenAnimation, _startValue, _endValue);

    Tween StartTween() override {
        _rectTransform->SetLocalPosition(_startValue);
        return WithEaseAndDelay(Tween::LocalMove(_rectTransform, _endValue, Duration()).From(_startValue));
    }
};

class ScaleTweenWithFromScreenAnimation final : public RectTweenScreenAnimation {
    float _fromValue = 0;  ///< Written at once, before the delay.
    float _endValue = 1;
    KR_DERIVED_FIELDS(RectTweenScreenAnimation, _fromValue, _endValue);

    Tween StartTween() override {
        return WithEaseAndDelay(Tween::Scale(_rectTransform, _endValue, Duration()).From(kOne * _fromValue));
    }
};

/// Beyond the edge of the screen on that side. The screen's pixels are taken for the rectangle's own units.
class SlideScreenAnimation : public RectTweenScreenAnimation {
protected:
    Vec3 Offscreen() const {
        const Vec2 screen = Screen::Size() * _screenSizeFactor;
        switch (_screenSide) {
            case ScreenSide::Left: return {-screen.x, 0, 0};
            case ScreenSide::Right: return {screen.x, 0, 0};
            case ScreenSide::Bottom: return {0, -screen.y, 0};
            case ScreenSide::Top: return {0, screen.y, 0};
            default: return kZero;
        }
    }

    Tween Slide(Vec3 from, Vec3 to) const {
        return WithEaseAndDelay(Tween::LocalMove(_rectTransform, to, Duration()).From(from));
    }

private:
    float _screenSizeFactor = 1;
    ScreenSide _screenSide = ScreenSide::None;
    KR_DERIVED_FIELDS(RectTweenScreenAnimation, _screenSizeFactor, _screenSide);
};

class SlideInScreenAnimation final : public SlideScreenAnimation {
    Tween StartTween() override { return Slide(Offscreen(), kZero); }
};

class SlideOutScreenAnimation final : public SlideScreenAnimation {
    Tween StartTween() override { return Slide(kZero, Offscreen()); }
};

}  // namespace

void RegisterScreenAnimations(TypeRegistry& types) {
    types.Add<MoveTweenScreenWithFromAnimation, ScaleTweenWithFromScreenAnimation, SlideInScreenAnimation,
              SlideOutScreenAnimation>();
}

}  // namespace game
