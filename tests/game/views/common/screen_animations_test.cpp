/*
 * Runs a screen's show and close animations with the game's time scale at zero. The panel has a
 * slide on unscaled time and a scale tween on scaled time, so the first moves while the second
 * stands still. Closing in the middle must bring both to their end values before the slide out
 * begins.
 */
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using ScreenAnimationsTest = GameTest;

TEST_F(ScreenAnimationsTest, ASlideRunsOnAPausedGameAndAClosingScreenFinishesIt) {
    SceneObject& panel = *Build(R"({
      "components": {"RectTransform": {}, "Canvas": {}, "CanvasGroup": {}, "ScreenAnimationView": {
        "screen": "Popups/Boss Map Preview",
        "showAnimations": [
          {"type": "SlideInScreenAnimation", "time": 1, "screenSide": "Left", "useUnscaledTime": true, "rectTransform": "Panel"},
          {"type": "ScaleTweenWithFromScreenAnimation", "time": 1, "delay": 0.5, "fromValue": 0.5, "rectTransform": "Panel"}],
        "closeAnimations": [
          {"type": "SlideOutScreenAnimation", "time": 0.5, "screenSide": "Top", "screenSizeFactor": 2,
           "useUnscaledTime": true, "rectTransform": "Panel"}]}},
      "children": {"Panel": {"components": {"RectTransform": {}}}}})")
                              .Find("Panel");
    RunFrames(2);
    auto& screens = Get<IKRUIService>();
    // Set before the screen opens, so the scaled tween never gets past its start by itself.
    Time::SetScale(0);
    screens.ShowScreen(KRScreens::Popups__Boss_Map_Preview);
    // No frame has run since ShowScreen, so the start values are applied at once.
    EXPECT_EQ(panel.LocalPosition(), Vec3(-Screen::Width(), 0, 0));
    EXPECT_EQ(panel.LocalScale(), kOne * 0.5f);  // before its delay
    RunSeconds(0.5f);
    EXPECT_GT(panel.LocalPosition().x, -Screen::Width());
    EXPECT_LT(panel.LocalPosition().x, 0);

    screens.CloseScreen(KRScreens::Popups__Boss_Map_Preview);
    EXPECT_EQ(panel.LocalScale(), kOne);  // the scaled tween too was completed
    RunSeconds(0.6f);
    // The slide out takes 0.5 seconds and goes two screen heights up. An x of 0 shows that the
    // interrupted slide in did not leave its offset behind.
    EXPECT_EQ(panel.LocalPosition(), Vec3(0, 2.0f * Screen::Height(), 0));
    EXPECT_EQ(screens.GetScreenState(KRScreens::Popups__Boss_Map_Preview), KRScreenState::Closed);
}

}  // namespace
}  // namespace game
