/*
 * Drives screen views through the UI service and checks what a player would meet: the group's
 * alpha, whether it takes input, and which signals come. MakeShop builds a fresh screen from a
 * view type and a piece of JSON, the tests show and close it through the service, and time is
 * stepped by hand so that transitions can be caught halfway. IsOpen and IsHidden each ask for
 * three properties at once, so a screen in the middle of a fade is neither.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "korvane/services_test.h"

namespace korvane {
namespace {

using enum KRScreenState;

// These are bare JSON fields without outer braces, because MakeShop splices them into the view's
// own object. The show takes 0.6 seconds with its delay and the close 0.5.
constexpr const char* kTweenFades = R"(
    "showAnimations": [{"type": "FadeTweenScreenAnimation", "time": 0.5, "delay": 0.1, "endValue": 1}],
    "closeAnimations": [{"type": "FadeTweenScreenAnimation", "time": 0.5, "startValue": 1}])";
constexpr const char* kCurveFades = R"(
    "showAnimations": [{"type": "FadeCurveScreenAnimation", "time": 0.5, "fadeCurve": [[0, 0], [0.8, 1]]}],
    "closeAnimations": [{"type": "FadeCurveScreenAnimation", "time": 0.5, "fadeCurve": [[0, 1], [1, 0]]}])";

class ScreenViewTest : public ServicesTest {
protected:
    ScreenViewTest() {
        Note(_ui.OnScreenShown, "shown");
        Note(_ui.OnScreenClosed, "closed");
    }

    /// Takes the place of the last one.
    void MakeShop(std::string_view view, std::string_view fields) {
        // The old shop goes first and a frame passes, so that two views never answer for the same
        // screen.
        if (_shop) _shop->Destroy();
        RunFrames();
        // Doubled braces are fmt's escape for single ones; the two bare pairs take the view type
        // and its fields.
        _shop = Build(fmt::format(R"({{
            "components": {{"Canvas": {{}}, "CanvasGroup": {{}}, "{}": {{"screen": "Screens/Shop", {}}}}},
            "children": {{"Panel": {{"components": {{"Image": {{}}}}}}}}}})",
                                  view, fields));
        RunFrames();
    }

    CanvasGroup& Group() const { return _shop->Require<CanvasGroup>(); }
    SceneObject& Panel() const { return _shop->Child(0); }
    bool IsOpen() const { return Group().Alpha() == 1 && Group().IsInteractable() && Group().BlocksHits(); }
    bool IsHidden() const { return Group().Alpha() == 0 && !Group().IsInteractable() && !Group().BlocksHits(); }

    Ref<SceneObject> _shop;
};

TEST_F(ScreenViewTest, AScreenWithoutAnimationsAnswersInsideTheRequestAndOnlyToItsOwn) {
    for (const char* view : {"PopUpView", "ScreenAnimationView"}) {
        SCOPED_TRACE(view);
        MakeShop(view, R"("hideByDefault": false)");
        // The view starts out visible, yet the service reports Closed because nothing has asked it
        // to show the screen.
        EXPECT_TRUE(IsOpen() && _ui.GetScreenState(kShop) == Closed);

        // The lobby is registered without an object, so that closing it is a real request which
        // the shop's view must ignore.
        _ui.Register(kLobby, {});
        _ui.CloseScreen(kLobby);
        EXPECT_TRUE(IsOpen());

        _ui.CloseScreen(kShop);
        EXPECT_TRUE(IsHidden());
        _ui.ShowScreen(kShop);
        // No frame runs between the requests and these checks, so the view must have answered
        // inside the calls.
        EXPECT_TRUE(IsOpen() && _shop->Require<Canvas>().IsHitTesting());
        EXPECT_EQ(TakeNotes(), "closed shown ");
    }
}

TEST_F(ScreenViewTest, OnlyTheLastOfOverlappingTransitionsCounts) {
    // S shows, C closes, and a dot waits for a fifth of a second.
    for (const std::string_view script : {"SC", "S.C", "S.SC", "S.S.C", "S.C.S", "S.CS", "S.CSC", "S.S"}) {
        for (const char* fades : {kTweenFades, kCurveFades}) {
            SCOPED_TRACE(fmt::format("{} with {}", script, fades));
            MakeShop("ScreenAnimationView", fades);
            // No script waits more than 0.4 seconds before its last step, and the shortest
            // transition takes 0.5, so none can finish before the next one starts. In S.C.S the
            // close comes at 0.2 seconds and the last show at 0.4.
            for (const char step : script) {
                if (step == 'S') _ui.ShowScreen(kShop);
                if (step == 'C') _ui.CloseScreen(kShop);
                if (step == '.') RunSeconds(0.2f);
            }
            RunSeconds(1);
            EXPECT_TRUE(script.ends_with('S') ? IsOpen() : IsHidden());
            // A single word is expected however many steps there were: overtaken transitions must
            // not report an end.
            EXPECT_EQ(TakeNotes(), script.ends_with('S') ? "shown " : "closed ");
        }
    }
}

TEST_F(ScreenViewTest, AShowThatOvertakesAFadeOutKeepsTheFadesEndUnlessItFadesItself) {
    for (const char* show :
         {"", R"(, "showAnimations": [{"type": "FadeTweenScreenAnimation", "time": 0.1, "endValue": 1}])"}) {
        MakeShop("ScreenAnimationView", fmt::format(R"("hideByDefault": false,
            "closeAnimations": [{{"type": "FadeTweenScreenAnimation", "time": 0.5, "startValue": 1}}]{})",
                                                    show));
        _ui.CloseScreen(kShop);
        // The fade-out has run for 0.2 of its 0.5 seconds when the show overtakes it.
        RunSeconds(0.2f);
        _ui.ShowScreen(kShop);
        RunSeconds(1);
        // Reads the first character, which is zero for the empty string. Without a show animation
        // the old fade runs on to 0; with one, the new fade takes the alpha to 1.
        EXPECT_EQ(Group().Alpha(), *show ? 1 : 0) << show;
        EXPECT_TRUE(Group().IsInteractable() && _ui.GetScreenState(kShop) == Shown) << show;
        EXPECT_EQ(TakeNotes(), "shown ");
    }
}

TEST_F(ScreenViewTest, AShowWaitsForItsLongestAnimationAndUnscaledOnesRunInAPause) {
    // The three end at 0.1, 0.2 and 0.5 seconds, the last one being 0.2 of delay and 0.3 of
    // movement.
    MakeShop("ScreenAnimationView", R"("showAnimations": [
        {"type": "ScaleTweenScreenAnimation", "time": 0.1, "endValue": 2, "rectTransform": "Panel",
         "useUnscaledTime": true},
        {"type": "FadeTweenScreenAnimation", "time": 0.2, "endValue": 0.5, "images": ["Panel"],
         "canvasAlphaChange": false, "useUnscaledTime": true},
        {"type": "MoveTweenScreenAnimation", "time": 0.3, "delay": 0.2, "endValue": [0, 50, 0],
         "rectTransform": "Panel", "useUnscaledTime": true}])");
    // Scaled time stands still from here on, so the animations can advance on unscaled time alone.
    Time::SetScale(0);
    _ui.ShowScreen(kShop);
    RunSeconds(0.4f);
    // The scale and the fade are over by now, but the move is not, and the screen takes no input
    // until it is.
    EXPECT_TRUE(_ui.GetScreenState(kShop) == Showing && !Group().IsInteractable());

    RunSeconds(0.2f);
    // The group's alpha is 1 although a fade ended at 0.5, because that fade was kept off the
    // canvas and given the image instead.
    EXPECT_TRUE(_ui.GetScreenState(kShop) == Shown && IsOpen());
    EXPECT_EQ(Panel().LocalScale(), kOne * 2.0f);
    EXPECT_EQ(Panel().LocalPosition().y, 50);
    EXPECT_EQ(Panel().Require<Image>().Alpha(), 0.5f);
}

TEST_F(ScreenViewTest, OfTheCurvesOnlyAMoveReachesItsEndEvenWithoutTime) {
    MakeShop("ScreenAnimationView", R"("showAnimations": [
        {"type": "ScaleCurveScreenAnimation", "time": 0.25, "rectTransform": "Panel",
         "scaleCurve": {"keys": [[0, 0], [1, 1]], "linear": true}},
        {"type": "FadeCurveScreenAnimation", "time": 0.25, "fadeCurve": 0.5, "images": ["Panel"]},
        {"type": "MoveCurveScreenAnimation", "endValue": [0, 50, 0], "moveCurve": [[0, 0], [1, 3]],
         "rectTransform": "Panel"}])");
    // A sixteenth of a second is exact in binary, so four frames make up the 0.25 seconds without
    // rounding. The scale keeps the value from the third, 0.1875 / 0.25 = 0.75, and never gets the
    // curve's last key.
    RunFrames(1, 0.0625f);
    _ui.ShowScreen(kShop);
    RunFrames(5, 0.0625f);
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, 0.75f);
    EXPECT_EQ(Panel().Require<Image>().Alpha(), 0.5f);
    // The move has no time and its curve ends at 3, yet the panel lands on the end value of 50 and
    // not on 150.
    EXPECT_EQ(Panel().LocalPosition().y, 50);
}

TEST_F(ScreenViewTest, AScreenThatIsDestroyedWhileItAnimatesLeavesNothingBehind) {
    for (const char* fades : {kTweenFades, kCurveFades}) {
        MakeShop("ScreenAnimationView", fades);
        _ui.ShowScreen(kShop);
        _shop->Destroy();
        RunSeconds(1);
        // The destroyed screen is no longer registered, so this request is dropped: the state
        // stays Closed and no signal comes.
        _ui.ShowScreen(kShop);
        EXPECT_EQ(_ui.GetScreenState(kShop), Closed);
        EXPECT_EQ(TakeNotes(), "");
    }
}

}  // namespace
}  // namespace korvane
