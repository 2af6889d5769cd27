#pragma once

#include "playtest/game_run.h"
#include "playtest/sight.h"

namespace playtest {

/// A player's hands: all that they do reaches the game as pointer events. What cannot be done throws.
/// Whatever plays the game, be it a script or a monkey, is written on top of these.
class Robot {
public:
    explicit Robot(GameRun& run) : _run(run) {}

    GameRun& Run() const { return _run; }

    void Wait(float seconds);
    /// Runs frames until `isDone`, for a minute of play at most. `goal` names it in the failure.
    void Until(std::string_view goal, FunctionRef<bool()> isDone);
    void Until(const KRScreen& screen);
    /// Through the start-up, accepting the terms if they are shown.
    void ReachLobby();

    /// The frontmost free button that SeenButton::IsCalled so.
    void Tap(std::string_view button);
    /// False, and no frame runs, when it is hidden or covered.
    bool TryTap(std::string_view button);
    /// The Escape key, and a frame.
    void PressEscape();
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames);

    /// Holds the joystick, with y up and 1 at its rim, from the next frame on. Call it before every frame, so that the
    /// thumb is put back when the game has shaken it off. False when the joystick is hidden or covered.
    bool Steer(Vec2 direction);
    void ReleaseStick();

private:
    GameRun& _run;
    std::optional<Vec2> _thumbOrigin;  ///< While the thumb is down.
};

}  // namespace playtest
