/*
 * Adds the UI's database, views and concrete animations to the registry it is given.
 */
#include "korvane/ui/ui_types.h"

#include "engine/assets/type_registry.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/curve_animations.h"
#include "korvane/ui/screen_animation_view.h"
#include "korvane/ui/screen_view.h"
#include "korvane/ui/toggle_view.h"
#include "korvane/ui/tween_animations.h"

namespace korvane {

void RegisterUITypes(TypeRegistry& types) {
    types.Add<KRUIDatabase>();
    types.Add<ScreenView, PopUpView, ScreenAnimationView, ButtonView, ToggleView>();
    types.Add<FadeCurveScreenAnimation, MoveCurveScreenAnimation, ScaleCurveScreenAnimation>();
    // TweenScreenAnimation and RectTweenScreenAnimation are left out: StartTween is pure in both,
    // so neither can be created.
    types.Add<FadeTweenScreenAnimation, MoveTweenScreenAnimation, ScaleTweenScreenAnimation>();
}

}  // namespace korvane
