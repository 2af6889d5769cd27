#include "playtest/bot.h"

#include "engine/navigation/navigation.h"
#include "game/ids/screens.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/rewards/placements.h"
#include "game/model/squad/squad.h"
#include "korvane/core/extensions.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "playtest/sight.h"
#include "playtest/surroundings.h"

// Playing a mission: what to go for, and when to stand, fight or back off.

namespace playtest {
namespace {

constexpr float kReplanSeconds = 0.25f;
constexpr float kDetour = 14;        // metres; loose pickups this near are taken on the way
constexpr float kCloseQuarters = 8;  // metres; nearer than this an enemy is walked away from
constexpr float kChargeBerth = 16;   // metres kept from a boss that winds up a charge
constexpr float kStepAside = 8;      // metres of room that a way away is judged by
constexpr int kRetreatDirections = 16;
constexpr float kFutileFightSeconds = 5;  // of shooting at a target whose health does not fall
constexpr float kNoReach = std::numeric_limits<float>::max();
constexpr float kFightingDistance = 0.6f;  // of the player's range, at which it closes in on the last enemies

}  // namespace

MissionOutcome Bot::Play(float patience) {
    const MissionOutcome outcome = PlayFor(patience);
    if (outcome == MissionOutcome::Running) Fail("the mission was not over after {} seconds of play", patience);
    return outcome;
}

MissionOutcome Bot::PlayFor(float seconds) {
    GameRun& run = _hands.Run();
    if (!run.IsInMission()) Fail("no mission is open");
    const int frames = run.FramesIn(seconds);
    for (_frame = 0; run.Outcome() == MissionOutcome::Running && _frame < frames; ++_frame) {
        Step();
        run.RunFrame();
    }
    _hands.ReleaseStick();
    // A loss holds once the game offers the revive: a win may still come in the frames before.
    if (run.Outcome() != MissionOutcome::Running && run.Outcome() != MissionOutcome::Won) {
        _hands.Until("the revive offer or the win",
                     [&] { return IsShown(KRScreens::Popups__Revive) || run.Outcome() == MissionOutcome::Won; });
    }
    return run.Outcome();
}

void Bot::Step() {
    if (AnswerOffer()) return;
    World& world = TheWorld();
    const auto player = ThePlayer(world);
    if (!player) return _hands.ReleaseStick();
    if (AskForOffer(*player)) return;
    const Vec3 at = PositionOf(*player);
    if (_frame % _hands.Run().FramesIn(kReplanSeconds) == 0) _goal = ChooseGoal(at);
    const std::optional<Vec2> stick = ChooseStick(*player, at);
    WatchProgress(at, stick.has_value());
    if (stick) {
        _hands.Steer(*stick);
    } else {
        _hands.ReleaseStick();
    }
}

std::optional<Vec2> Bot::ChooseStick(Entity player, Vec3 at) const {
    if (_frame < _escapeUntil) return _escape;
    // A carrier cannot shoot, so it walks on rather than backs off.
    if (const auto away = IsOnItsWay(player) ? std::nullopt : Retreat(at)) return StickFor(*away);
    if (!_goal || DistanceXZ(at, _goal->place) <= _goal->reach) return {};
    return StickFor(Flat(NextCorner(at, _goal->place) - at));
}

std::optional<Vec3> Bot::Retreat(Vec3 player) const {
    World& world = TheWorld();
    Vec3 pressure;  // away from the enemies, more so from the nearer ones
    for (Entity enemy : Of<Enemy, Character, Spawned, Init, TransformRef>::Lacking<Die, Lock>(world)) {
        const Vec3 away = Flat(player - PositionOf(enemy));
        const float distance = Length(away);
        // A boss about to charge is given a wider berth.
        const float keepOff = enemy.Has<DashActivated>() ? kChargeBerth : kCloseQuarters;
        if (distance < keepOff && distance > 0) pressure += away / distance * (1 - distance / keepOff);
    }
    if (SqrLength(pressure) == 0) return {};
    // Of the directions round the player, the one that leads most away and into the most room, so as not to be
    // cornered against a wall.
    Vec3 best = Normalized(pressure);  // where no way can be found, off the mesh by the van, say
    float bestScore = -std::numeric_limits<float>::max();
    for (int step = 0; step < kRetreatDirections; ++step) {
        const Vec3 direction = AngleAxis(2 * kPi * step / kRetreatDirections, kUp) * kForward;
        const NavPath path = Navigation::FindPath(player, player + direction * kStepAside);
        if (path.corners.size() < 2) continue;
        // How far the first straight stretch goes that way: a way round a wall is no way out.
        const float room = Clamp(Dot(Flat(path.corners[1] - player), direction) / kStepAside, 0.0f, 1.0f);
        const float score = Dot(direction, Normalized(pressure)) + 2 * room;
        if (score > bestScore) {
            bestScore = score;
            best = direction;
        }
    }
    return best;
}

bool Bot::IsGivenUp(int entity) const {
    return std::ranges::any_of(_givenUp, [&](const auto& entry) { return entry.first == entity; });
}

std::optional<Bot::Goal> Bot::ChooseGoal(Vec3 player) {
    World& world = TheWorld();
    std::erase_if(_givenUp, [this](const auto& entry) { return entry.second <= _frame; });
    if (const auto target = TargetOf(world)) {
        _lastTargetFrame = _frame;
        return Fight(*target);
    }
    if (IsCarrying(world)) {
        if (const auto zone = Of<SaveCiviliansZone, TransformRef>::All(world).First()) {
            return Goal{PositionOf(*zone), kZoneReach, zone->Id()};
        }
    }
    if (auto guided = TutorialGoal(player); guided && !IsGivenUp(guided->entity)) return guided;
    return ChooseErrand(player);
}

std::optional<Bot::Goal> Bot::ChooseErrand(Vec3 player) {
    World& world = TheWorld();
    std::optional<Goal> best;
    float nearest = std::numeric_limits<float>::max();
    const auto consider = [&](Entity entity, float reach, float limit) {
        if (IsGivenUp(entity.Id())) return;
        const Vec3 place = PositionOf(entity);
        const auto distance = WalkingDistance(player, place, reach);
        if (distance && *distance < std::min(nearest, limit)) {
            nearest = *distance;
            best = Goal{place, reach, entity.Id()};
        }
    };
    for (Entity pickup : Of<Pickup, TransformRef>::Lacking<Pickupped, MissionItem>(world)) {
        if (IsLoose(pickup) && (!pickup.Has<MedicineChest>() || IsHurt(world))) consider(pickup, kZoneReach, kDetour);
    }
    for (Entity place : Of<RewardPlacement, InteractionZone, Spawned, TransformRef>::All(world)) {
        if (_habits.takesEveryOffer && IsOffering(place)) consider(place, kZoneReach, kDetour);
    }
    if (best) return best;

    for (Entity item : Of<MissionItem, Pickup, TransformRef>::Lacking<Pickupped>(world)) {
        if (IsLoose(item)) consider(item, kZoneReach, std::numeric_limits<float>::max());
    }
    for (Entity zone : Of<InteractionZone, TransformRef>::All(world)) {
        if (IsOpenable(world, zone)) consider(zone, kZoneReach, std::numeric_limits<float>::max());
    }
    if (best) return best;

    for (Entity enemy : Of<Enemy, Character, Spawned, TransformRef>::Lacking<Die, Lock>(world)) {
        consider(enemy, 0, std::numeric_limits<float>::max());
    }
    if (!best) {
        // With nobody left to fight, what the boss dropped is fetched from wherever it lies.
        for (Entity pickup : Of<Pickup, TransformRef>::Lacking<Pickupped, MissionItem, MedicineChest>(world)) {
            if (IsLoose(pickup)) consider(pickup, kZoneReach, std::numeric_limits<float>::max());
        }
        return best;
    }
    // In range but out of sight, behind a wall say, it is walked right up to.
    const auto me = ThePlayer(world);
    const auto* range = me ? me->TryGet<FindTargetRange>() : nullptr;
    const bool isUnseen = _frame - _lastTargetFrame > _hands.Run().FramesIn(kFutileFightSeconds);
    best->reach = range && !isUnseen ? range->radius * kFightingDistance : kZoneReach;
    return best;
}

Bot::Goal Bot::Fight(Entity target) {
    // Standing is right while the shots tell; a target that they do not reach, behind a fence say, is walked up to.
    const float health = HealthOf(target);
    if (target.Id() != _fight.target || health < _fight.health) _fight = {target.Id(), health, _frame};
    if (_frame - _fight.since < _hands.Run().FramesIn(kFutileFightSeconds)) return Goal{PositionOf(target), kNoReach};
    return Goal{PositionOf(target), kCloseQuarters, target.Id()};
}

}  // namespace playtest
