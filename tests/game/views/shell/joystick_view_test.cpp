/*
 * Drives the three kinds of on-screen stick with simulated touches and keys, and reads what the
 * input service makes of them. Each test first builds the joystick screen around one kind of view,
 * then sends pointer events; the helpers run a frame after each event and return the input that
 * stands then. Offsets are given in multiples of the radius, so that a finger one radius away
 * means full input.
 */
#include "game/views/shell/joystick_view.h"

#include "engine/device/input.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "game/root/context_root.h"

namespace game {
namespace {

constexpr Vec2 kCenter{270, 480};  // of the screen
constexpr Vec2 kTouch{100, 300};
constexpr float kRadius = 75;

class JoystickTest : public GameTest {
protected:
    JoystickTest() { RunFrames(2); }

    /// The real screen, with that view in the place of its own.
    void ShowJoystick(std::string_view view, std::string_view fields = "") {
        Root().GetObject().Find("Screens/Joystick")->Destroy();
        RunFrames();
        // The "#2" keeps the two keys apart when the view under test is itself a
        // FloatingJoystickView. The fields are spliced in before "background", so a text that is
        // not empty must end with a comma.
        const std::string components =
            fmt::format(R"({{"FloatingJoystickView": null, "{}#2": {{{} "background": "Base", "handle": "#Handle"}}}})",
                        view, fields);
        _base = Build(R"({"extends": "screens/joystick", "children": {"Area": {"components": )" + components + "}}}")
                    .Find("Area/Base");
        RunFrames(2);
        Get<IKRUIService>().ShowScreen(KRScreens::Screens__Joystick);
    }

    /// The input that results.
    Vec2 Touch(PointerPhase phase, Vec2 point) {
        InputDevice::Push({phase, point});
        RunFrames();
        return Get<IInputService>().Input();
    }

    Vec2 Keys(Vec2 stick) {
        InputDevice::SetKeyboardStick(stick);
        RunFrames();
        return Get<IInputService>().Input();
    }

    Ref<SceneObject> _base;
};

TEST_F(JoystickTest, AFixedStickCountsFromWhereItWasPlaced) {
    ShowJoystick("FixedJoystickView", R"("deadZone": 0.2, "handleRange": 0.5, "axisOptions": "Horizontal",)");
    // Sideways the finger is 0.1 of the radius off, inside the dead zone of 0.2; the full radius
    // upwards does not count on a horizontal stick.
    EXPECT_EQ(Touch(PointerPhase::Down, kCenter + Vec2(0.1f, 1) * kRadius), Vec2());
    EXPECT_EQ(Touch(PointerPhase::Move, kCenter + Vec2(-3, 1) * kRadius), Vec2(-1, 0));
    // The input is cut from -3 to -1, and the handle goes only half the radius for it: -1 * 0.5 *
    // 75 = -37.5.
    EXPECT_EQ(_base->Find("Handle")->Require<RectTransform>().AnchoredPosition(), Vec2(-0.5f * kRadius, 0));
    EXPECT_EQ(Touch(PointerPhase::Up, kCenter + kRadius), Vec2());
}

TEST_F(JoystickTest, AFloatingStickShowsUnderTheFingerWhileTheInputIsActive) {
    ShowJoystick("FloatingJoystickView");
    Get<IInputService>().SetActive(false);
    Touch(PointerPhase::Down, kTouch);
    EXPECT_FALSE(_base->IsActive());

    Get<IInputService>().SetActive(true);
    EXPECT_EQ(Touch(PointerPhase::Down, kTouch), Vec2());
    EXPECT_TRUE(_base->IsActive());
    // The base was placed under the finger, so half a radius of travel from there is half the
    // input.
    EXPECT_EQ(Touch(PointerPhase::Move, kTouch + Vec2(0, kRadius / 2)), Vec2(0, 0.5f));
    EXPECT_EQ(Touch(PointerPhase::Up, kTouch), Vec2());
    EXPECT_FALSE(_base->IsActive());
}

TEST_F(JoystickTest, ADynamicStickTrailsTheFingerEvenUnseen) {
    ShowJoystick("DynamicJoystickView", R"("moveThreshold": 2, "noGraphicMode": true,)");
    Touch(PointerPhase::Down, kTouch);
    EXPECT_EQ(Touch(PointerPhase::Move, kTouch + Vec2(3 * kRadius, 0)), Vec2(1, 0));
    // The finger is 3 radii away and the threshold is 2, so the base follows by the 1 that is
    // over. The finger is then still 2 radii off, which is cut to a full input of 1.
    EXPECT_EQ(Vec2(_base->Position()), kTouch + Vec2(kRadius, 0));
    EXPECT_FALSE(_base->IsActive());
}

TEST_F(JoystickTest, ADragEndsForGoodOnceItsScreenHasClosed) {
    ShowJoystick("FloatingJoystickView");
    Touch(PointerPhase::Down, kTouch);
    Touch(PointerPhase::Move, kTouch + 20.0f);
    Get<IKRUIService>().CloseScreen(KRScreens::Screens__Joystick);
    EXPECT_EQ(Touch(PointerPhase::Move, kTouch + 30.0f), Vec2());
    Get<IKRUIService>().ShowScreen(KRScreens::Screens__Joystick);
    // The finger was never lifted, but the reopened screen does not take up the old press.
    EXPECT_EQ(Touch(PointerPhase::Move, kTouch + 40.0f), Vec2());
}

TEST_F(JoystickTest, TheKeysYieldToAFingerAndDoNotReachThroughAMenu) {
    ShowJoystick("FloatingJoystickView");
    EXPECT_EQ(Keys({0, 1}), Vec2(0, 1));
    Touch(PointerPhase::Down, kTouch);
    EXPECT_EQ(Touch(PointerPhase::Move, kTouch + Vec2(kRadius, 0)), Vec2(1, 0));
    // The key from the start of the test is still held, so it counts again as soon as the finger
    // is up.
    EXPECT_EQ(Touch(PointerPhase::Up, kTouch), Vec2(0, 1));
    EXPECT_EQ(Keys({}), Vec2());

    Keys({-1, 0});
    Build(R"({"extends": "widgets/popup"})");
    EXPECT_EQ(Keys({-1, 0}), Vec2());
}

}  // namespace
}  // namespace game
