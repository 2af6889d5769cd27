/*
 * Steers comrades by writing `Movement::TargetPosition` and the agent's speed; nothing here moves
 * an entity itself. SquadMovementSystem aims at the slot beside the player,
 * MoveTowardsToEntryPointSystem at an entry point, and StrafeOnAimTargetSystem shifts the
 * destination of a fighter near its target. They share that one field, and a comrade can match
 * more than one filter, so the order in which the systems run decides which goal stands at the end
 * of a tick.
 */
#include "game/model/battle/aiming.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/squad/entry.h"
#include "game/model/squad/squad.h"
#include "game/services/core/entity_search.h"
#include "game/services/core/random_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/agent.h"
#include "game/systems/squad/formation.h"
#include "game/systems/squad/squad_systems.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

/// How far a comrade may stray and still count as being with the squad.
float Leash(const KRComradeService& comrades) { return comrades.GetFormationRange() / 1.2f; }

}  // namespace

/// Sends each comrade to its slot, a little faster than the player walks.
class SquadMovementSystem final : public GameSystem {
    static constexpr float kKeepUpSpeed = 1;  // metres per second, on top of its own
    static constexpr float kCatchUpFactor = 1.5f;

    Filter<With<Comrade, Character, Spawned, Init>, Without<Player, CanControl, Die, Saving>> _followers{*this};
    Filter<With<Player, Character, Spawned, Init>, Without<Die, DestroyImmediateSelfRequest>> _players{*this};
    KRInject<KRComradeService> _comrades{*this};

    void Tick() override {
        // Without a player the followers keep their last destination and speed.
        const auto player = TrySingle(_players);
        if (!player) return;
        const Vec3 centre = PositionOf(*player);
        for (Entity follower : _followers) {
            const Vec3 offset = follower.Get<Comrade>().offsetToPlayer;
            // The goal is worked out anew each tick from where the player stands now. With a wall
            // in the way it is the point of the hit, which lies at chest height; the distance
            // below ignores height, so this does not affect the pace.
            const Vec3 goal = WallBeforeSlot(centre, offset, _comrades->GetFormationRange()).value_or(centre + offset);
            follower.Get<Movement>().TargetPosition = goal;
            KeepPace(follower, player->Get<Movement>().StraightSmooth, DistanceXZ(PositionOf(follower), goal));
        }
    }

    /// `pace` is the player's share of its top speed.
    void KeepPace(Entity follower, float pace, float distance) const {
        const float speed = follower.Get<MoveSpeed>().value;
        // With a range of 6 the leash is 5 metres. At speed 4 and pace 0.5, a follower 3 metres
        // from its goal wants (4 + 1) * 0.5 = 2.5, and one 8 metres away wants 4 * 0.5 * 1.5 = 3.
        const float wanted =
            distance < Leash(*_comrades) ? (speed + kKeepUpSpeed) * pace : speed * pace * kCatchUpFactor;
        NavMeshAgent& agent = AgentOf(follower);
        // The speed closes in on the wanted one by a share of the gap. At speed 4, pace 1 and a
        // tick of 0.02 seconds the share is 0.08, so 3 on the way to 5 becomes 3.16. When the
        // player stands still the share is 0 and the agent keeps its last speed, which lets the
        // follower finish its walk although the wanted speed is 0.
        agent.SetSpeed(Lerp(agent.Speed(), wanted, speed * pace * Time::Delta()));
        // MoveTowardsToEntryPointSystem sets a longer distance on the same agent. Without this
        // line a comrade back from an entry point would go on stopping short of its slot.
        agent.SetStoppingDistance(0);
    }
};
KR_SYSTEM(SquadMovementSystem);

// Walks a comrade to its entry point at its own full speed, whatever the player's pace, and lets
// it stop a little short. SquadMovementSystem does not exclude EntryTarget, so it writes the same
// destination, speed and stopping distance; this system has to run after it for the entry point to
// win.
class MoveTowardsToEntryPointSystem final : public GameSystem {
    static constexpr float kStoppingDistance = 1.5f;  // metres

    Filter<With<Comrade, Character, EntryTarget, Spawned, Init>, Without<Player, CanControl, DragTarget, Saving, Die>>
        _comrades{*this};

    void Tick() override {
        for (Entity comrade : _comrades) {
            AgentOf(comrade).SetSpeed(comrade.Get<MoveSpeed>().value);
            AgentOf(comrade).SetStoppingDistance(kStoppingDistance);
            comrade.Get<Movement>().TargetPosition = comrade.Get<EntryTarget>().Point->Position();
        }
    }
};
KR_SYSTEM(MoveTowardsToEntryPointSystem);

/// Has a character that is close to its target sidestep round it, or hold its ground, for a moment at a time.
class StrafeOnAimTargetSystem final : public GameSystem {
    static constexpr float kShortestMove = 1.5f;  // seconds
    static constexpr float kLongestMove = 2.5f;   // seconds
    static constexpr float kRangeMargin = 1.2f;   // keeps the target within range of the new place

    Filter<With<CanFollowTarget, StrafeOnAim, FindTargetRange, Movement, AttackTarget, Init, Spawned, NavMeshAgentRef,
                Range>,
           Without<DragTarget, CanControl, Player, Die>>
        _fighters{*this};
    KRInject<KRComradeService> _comrades{*this};

    // A fighter beyond its offset to the target drops its timer, so it chooses afresh when it is
    // close again. Within the offset, a running timer means that it carries on with its move, and
    // without one it rolls for a new move each tick.
    void Tick() override {
        for (Entity fighter : _fighters) {
            const auto target = TargetOf<AttackTarget>(fighter);
            if (!target || HasStrayed(fighter)) continue;

            if (DistanceXZ(PositionOf(fighter), PositionOf(*target)) > fighter.Get<CanFollowTarget>().offsetToTarget) {
                fighter.Delete<StrafeOnAimTimer>();
            } else if (fighter.Has<StrafeOnAimTimer>()) {
                Drift(fighter);
            } else if (Rolls(fighter)) {
                // The first roll starts a move, and this second one chooses its kind. With a
                // chance of 40, a tick starts a move 40 times in 100, and 40 in 100 of those are
                // sidesteps while the rest hold their ground. kZero is the mark for holding, which
                // Drift tests for.
                fighter.Get<StrafeOnAim>().targetPosition = Rolls(fighter) ? PointBeside(fighter, *target) : kZero;
                StartTimer<StrafeOnAimTimer>(fighter, RandomService::Range(kShortestMove, kLongestMove));
            }
        }
    }

    // Only a comrade whose player still exists can stray. For other fighters, and for a comrade
    // whose player is gone, the answer is false and they may strafe.
    bool HasStrayed(Entity fighter) const {
        const auto* comrade = fighter.TryGet<Comrade>();
        const auto player = comrade ? Unpack(comrade->PlayerPackedEntity) : std::nullopt;
        return player && DistanceXZ(PositionOf(fighter), PositionOf(*player)) >= Leash(*_comrades);
    }

    static bool Rolls(Entity fighter) {
        // The chance is out of 100: a draw of 0.3 counts as 30, which passes at a chance of 40 and
        // fails at 25.
        return RandomService::GetFloat() * 100 <= static_cast<float>(fighter.Get<StrafeOnAim>().strafeChance);
    }

    static Vec3 PointBeside(Entity fighter, Entity target) {
        // The agent's radius is added after the margin is taken off. A range of 6 and a radius of
        // 0.5 give 6 / 1.2 + 0.5 = 5.5 metres from the target.
        const float radius = fighter.Get<Range>().value / kRangeMargin + AgentOf(fighter).Radius();
        return GetRandomPointOnHalfRadius(PositionOf(target), radius, PositionOf(fighter) - PositionOf(target));
    }

    static void Drift(Entity fighter) {
        const Vec3 here = PositionOf(fighter);
        const Vec3 point = fighter.Get<StrafeOnAim>().targetPosition;
        // `offsetToTarget` serves here as the distance at which the point counts as reached. From
        // then on the fighter is drawn to where it stands.
        const bool holds = IsZero(point) || DistanceXZ(here, point) < fighter.Get<CanFollowTarget>().offsetToTarget;
        Vec3& destination = fighter.Get<Movement>().TargetPosition;
        // It is the destination that glides, not the fighter. At speed 4 and a tick of 0.02
        // seconds it covers 8 percent of the remaining gap, starting from whatever another system
        // last wrote there.
        destination = Lerp(destination, holds ? here : point, Time::Delta() * AgentOf(fighter).Speed());
    }
};
KR_SYSTEM(StrafeOnAimTargetSystem);

}  // namespace game
