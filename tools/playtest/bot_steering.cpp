#include "playtest/bot.h"

#include "engine/core/list.h"
#include "engine/navigation/navigation.h"
#include "game/model/camera/camera.h"
#include "game/model/objects/engine_refs.h"
#include "korvane/core/extensions.h"
#include "korvane/ecs/object_refs.h"
#include "playtest/surroundings.h"

// Turning a goal into the joystick's deflection, and getting unstuck on the way.

namespace playtest {
namespace {

constexpr float kStuckSeconds = 2.5f;   // of steering without coming a metre further
constexpr float kEscapeSeconds = 0.6f;  // of walking aside after that
constexpr int kTriesOfGoal = 3;         // escapes before a goal is given up
constexpr float kGiveUpSeconds = 25;    // before a goal that was given up is tried again
constexpr float kCornerReached = 0.6f;  // metres

}  // namespace

bool Bot::WalkTo(Vec3 place, float reach, float patience) {
    GameRun& run = _hands.Run();
    _goal = Goal{place, reach};
    const auto arrived = [&] {
        const auto player = ThePlayer(TheWorld());
        return player && DistanceXZ(PositionOf(*player), place) <= reach;
    };
    for (int frame = run.FramesIn(patience); frame > 0 && !arrived(); --frame) {
        const auto player = ThePlayer(TheWorld());
        const auto stick = player ? ChooseStick(*player, PositionOf(*player)) : std::nullopt;
        stick ? (void)_hands.Steer(*stick) : _hands.ReleaseStick();
        run.RunFrame();
    }
    _hands.ReleaseStick();
    return arrived();
}

Vec3 Bot::NextCorner(Vec3 from, Vec3 to) {
    const NavPath path = Navigation::FindPath(from, to);
    const auto* corner = FindFirst(path.corners, [&](Vec3 point) { return DistanceXZ(from, point) > kCornerReached; });
    return corner ? *corner : to;
}

void Bot::WatchProgress(Vec3 player, bool isSteering) {
    WatchWaiting(player);
    if (!isSteering || Distance(player, _lastPlace) > 1) {
        _lastPlace = player;
        _lastProgressFrame = _frame;
        return;
    }
    if (_frame - _lastProgressFrame < _hands.Run().FramesIn(kStuckSeconds)) return;
    // Stuck against something that the mesh does not know of: step aside, and after several tries leave the goal
    // for a while.
    std::uniform_real_distribution<float> angle(0, 2 * kPi);
    const float turn = angle(_chance);
    _escape = Vec2(std::cos(turn), std::sin(turn));
    _escapeUntil = _frame + _hands.Run().FramesIn(kEscapeSeconds);
    _lastProgressFrame = _frame;
    if (++_triesOfGoal >= kTriesOfGoal && _goal && _goal->entity >= 0) {
        _givenUp.emplace_back(_goal->entity, _frame + _hands.Run().FramesIn(kGiveUpSeconds));
        _triesOfGoal = 0;
    }
}

void Bot::WatchWaiting(Vec3 player) {
    const bool waits = _goal && _goal->entity >= 0 && DistanceXZ(player, _goal->place) <= _goal->reach;
    if (!waits || _goal->entity != _waitedFor) {
        _waitedFor = waits ? _goal->entity : -1;
        _waitingSince = _frame;
    } else if (_frame - _waitingSince > _hands.Run().FramesIn(kLongestWait)) {
        // Whatever it is, it does not take the player: a loot case that is empty, say.
        _givenUp.emplace_back(_waitedFor, _frame + _hands.Run().FramesIn(kGiveUpSeconds));
        _waitedFor = -1;
    }
}

std::optional<Vec2> Bot::StickFor(Vec3 direction) const {
    World& world = TheWorld();
    const auto camera = Of<CameraRef, MainCamera, TransformRef>::All(world).First();
    if (!camera || SqrLength(direction) == 0) return {};
    const SceneObject& view = ObjectOf(*camera);
    const Vec3 right = Flat(view.Right());
    const Vec3 forward = Flat(view.Forward());
    if (SqrLength(right) == 0 || SqrLength(forward) == 0) return {};
    // The game walks along right × x + forward × y, both flattened; this undoes that for the wanted direction.
    const Vec2 stick(Dot(direction, right) / SqrLength(right), Dot(direction, forward) / SqrLength(forward));
    return Normalized(stick);
}

}  // namespace playtest
