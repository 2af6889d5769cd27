/*
 * Plays the game with two touch pointers, looking up buttons and the joystick in what is shown and
 * pushing events at them. Taps and drags run one frame for each event they push. The joystick
 * works differently: Steer and ReleaseStick only push events, and the caller runs the frame that
 * takes them. The waits test a condition between frames and fail when their time is up.
 */
#include "playtest/robot.h"

#include "engine/device/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/hit_test.h"
#include "game/ids/screens.h"
#include "game/root/start.h"
#include "game/services/core/input_service.h"
#include "game/views/shell/joystick_view.h"
#include "korvane/ui/ui_service.h"

namespace playtest {
namespace {

constexpr float kPatience = 60;  // seconds
// Separate pointer ids, so that a tap can land while the thumb still holds the joystick.
constexpr int kFinger = 1;
constexpr int kThumb = 2;

/// Shown, with no transition still fading over it and the loading screen gone from before it.
bool HasArrivedAt(const KRScreen& screen) {
    constexpr KRScreen kTransition = KRScreens::Screens__Transition;
    if (!IsShown(screen) || Scenes::Get().FindByKey(kBootScene).IsValid()) return false;
    return screen == kTransition || GameRun::Get<IKRUIService>().GetScreenState(kTransition) == KRScreenState::Closed;
}

/// Empty while its screen is not shown.
/// Low on the screen where that is free, so that the joystick does not hide the player in pictures.
std::optional<Vec2> PlaceForThumb(const RectTransform& touchArea) {
    const std::optional<Vec2> point = FindReachablePoint(touchArea);
    if (!point) return {};
    // Half as high as the point found: (200, 600) tries (200, 300). It is used only if it hits the
    // same thing, or the touch would go elsewhere.
    const Vec2 lower(point->x, point->y / 2);
    return HitTest(lower) == HitTest(*point) ? lower : *point;
}

Ref<JoystickView> ShownJoystick() {
    if (!IsShown(KRScreens::Screens__Joystick)) return {};
    const Ref<SceneObject> screen = GameRun::Get<IKRUIService>().GetScreenRootGO(KRScreens::Screens__Joystick);
    return screen->GetComponentInChildren<JoystickView>();
}

}  // namespace

void Robot::Wait(float seconds) {
    for (int frames = _run.FramesIn(seconds); frames > 0; --frames) _run.RunFrame();
}

void Robot::Until(std::string_view goal, FunctionRef<bool()> isDone) {
    // Tested before each frame, so a goal already met costs no frame, and one met by the last
    // allowed frame still counts.
    for (int framesLeft = _run.FramesIn(kPatience); !isDone(); --framesLeft) {
        if (framesLeft == 0) Fail("{} was not reached in {} seconds", goal, kPatience);
        _run.RunFrame();
    }
}

void Robot::Until(const KRScreen& screen) {
    Until(screen.Name(), [&] { return HasArrivedAt(screen); });
}

void Robot::ReachLobby() {
    Until("the lobby", [this] {
        if (HasArrivedAt(KRScreens::Screens__Lobby)) return true;
        TryTap("Terms/Window/Accept");
        return false;
    });
}

void Robot::Tap(std::string_view button) {
    if (TryTap(button)) return;
    const bool isSeen = std::ranges::any_of(VisibleButtons(), [&](const auto& seen) { return seen.IsCalled(button); });
    Fail("the button '{}' is {}", button, isSeen ? "covered" : "not to be seen");
}

bool Robot::TryTap(std::string_view button) {
    const std::vector<SeenButton> buttons = VisibleButtons();
    // Backwards, as the frontmost button comes last. A covered button of that name is passed over
    // for one further back.
    for (auto seen = buttons.rbegin(); seen != buttons.rend(); ++seen) {
        if (const auto point = seen->IsCalled(button) ? seen->FreePoint() : std::nullopt) {
            TapAt(*point);
            return true;
        }
    }
    return false;
}

void Robot::TapAt(Vec2 point) { Drag(point, point, 0); }

void Robot::PressEscape() {
    InputDevice::PressEscape();
    _run.RunFrame();
}

void Robot::Drag(Vec2 from, Vec2 to, int frames) {
    const auto touch = [this](PointerPhase phase, Vec2 point) {
        InputDevice::Push({phase, point, kFinger});
        _run.RunFrame();
    };
    touch(PointerPhase::Down, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 20 frames the fifth move is a quarter of the way, and the last is at `to`. Zero
        // frames, as for a tap, skip the loop and so the division.
        touch(PointerPhase::Move, from + (to - from) * (static_cast<float>(frame) / frames));
    }
    touch(PointerPhase::Up, to);
}

bool Robot::Steer(Vec2 direction) {
    const Ref<JoystickView> joystick = ShownJoystick();
    // No input while the thumb is down means that the game has let go of it. Lifting it empties
    // the origin, so that the code below presses anew before it moves.
    if (!joystick || GameRun::Get<IInputService>().Input() == Vec2()) ReleaseStick();
    if (joystick && !_thumbOrigin) {
        _thumbOrigin = PlaceForThumb(joystick->TouchArea());
        if (_thumbOrigin) InputDevice::Push({PointerPhase::Down, *_thumbOrigin, kThumb});
    }
    if (!_thumbOrigin) return false;
    InputDevice::Push({PointerPhase::Move, *_thumbOrigin + direction * joystick->RadiusOnScreen(), kThumb});
    return true;
}

void Robot::ReleaseStick() {
    // Emptied as it is read, so a second call pushes nothing.
    if (const auto origin = std::exchange(_thumbOrigin, {})) InputDevice::Push({PointerPhase::Up, *origin, kThumb});
}

}  // namespace playtest
