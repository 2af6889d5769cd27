/*
 * Spends a fixed number of frames on random gestures, drawing one after another and idling away a
 * rest too short for a tap.
 */
#include "playtest/monkey.h"

#include "engine/core/list.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"

namespace playtest {
namespace {

constexpr int kLongestGesture = 90;  // frames
constexpr int kFramesOfATap = 2;

class Monkey {
public:
    Monkey(Robot& robot, int frames) : _robot(robot), _lastFrame(Time::Frame() + frames) {}

    void Play() {
        while (FramesLeft() >= kFramesOfATap) Act();
        Idle(FramesLeft());
    }

private:
    void Act() {
        // Of 100 draws, about 35 tap a button, 15 tap anywhere, 30 drag, 16 idle and 4 pause and
        // resume.
        const int percent = _random.RangeExclusive(0, 100);
        if (percent < 35) return TapAButton();
        if (percent < 50) return _robot.TapAt(AnyPoint());
        if (percent < 80) return Drag();
        if (percent < 96) return Idle(AnyLength());
        Engine::Get().SetPaused(true);
        Engine::Get().SetPaused(false);
    }

    /// Blind taps alone would seldom get beyond the first screen.
    void TapAButton() {
        std::vector<Vec2> points;
        for (const SeenButton& button : VisibleButtons()) {
            if (const auto point = button.FreePoint()) points.push_back(*point);
        }
        // With no free button no frame passes, and Play draws again.
        if (!points.empty()) _robot.TapAt(points[_random.RangeExclusive(0, Count(points))]);
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        _robot.Drag(from, to, AnyLength());
    }

    void Idle(int frames) {
        for (; frames > 0; --frames) _robot.Run().RunFrame();
    }

    Vec2 AnyPoint() { return Screen::Area().PointAt({_random.Value(), _random.Value()}); }
    // Act runs only with 2 or more frames left, so the upper bound is at least 0; with 50 left it
    // is 48.
    int AnyLength() { return _random.RangeInclusive(0, std::min(kLongestGesture, FramesLeft() - kFramesOfATap)); }
    int FramesLeft() const { return _lastFrame - Time::Frame(); }

    Robot& _robot;
    int _lastFrame;
    // Inverting the seed gives another sequence that still repeats with it.
    Random _random{~Engine::Get().Settings().seed};  ///< Its own, so that the game's chances stay the game's.
};

}  // namespace

void RunMonkey(Robot& robot, int frames) { Monkey(robot, frames).Play(); }

}  // namespace playtest
