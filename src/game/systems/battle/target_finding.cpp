/*
 * Chooses whom each character attacks and walks computer-led ones towards that choice.
 * FindTargetSystem writes or deletes AttackTarget, by distance and a ray for sight, or by who
 * struck last while AttackTargetAggressiveTimer is present. FollowTargetSystem reads AttackTarget
 * and moves the destination in Movement, so a character without a target is not steered here.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/skills.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/model/timelines/timelines.h"
#include "game/systems/battle/targeting_systems.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/agent.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

// What a searcher must have; Search and its helpers read the ranges and the layer mask without
// checking for them.
template <class... Kind>
using Searching = With<FindTargetRange, FindTargetLayerMask, Range, Spawned, IsVisible, Init, Kind...>;

template <class... Kind>
using Attackable = With<CanAttackedTarget, Health, TagRef, Spawned, Init, IsVisible, Kind...>;

// An object may linger after its death or while it is being removed; these exclusions keep it from
// being chosen as a new target.
template <class... Kind>
using NotOnItsWayOut = Without<Die, DestroySelfRequest, DestroyImmediateSelfRequest, DeathGraphicTimer, Lock, Kind...>;

bool IsInPlay(Entity entity) { return entity.Has<Spawned>() && entity.Has<Init>() && !entity.Has<Die>(); }

}  // namespace

/// Gives each character in view the nearest opponent that it can see, or whoever has just hit it.
class FindTargetSystem final : public GameSystem {
    static constexpr float kEyeHeight = 3;  // metres
    static constexpr float kKeepTime = 2;   // seconds for which a new target is not swapped for a nearer one

    Filter<Searching<Player, Character>, Without<Lock, Die, AttackForbidden>> _players{*this};
    Filter<Searching<Comrade, Character>, Without<Lock, Die, AttackForbidden, Player>> _comrades{*this};
    // The exclusions make the three groups of searchers disjoint, so no entity is given a target
    // twice in one tick.
    Filter<Searching<Enemy>, Without<Lock, Die, AttackForbidden, Player, Comrade, DashActivated>> _enemies{*this};
    Filter<Attackable<>, NotOnItsWayOut<Player, Comrade>> _squadsTargets{*this};
    Filter<Attackable<Character>, NotOnItsWayOut<Enemy>> _enemiesTargets{*this};
    Filter<With<Character, AttackTarget, FindTargetRange, FindTargetLayerMask, Spawned, Init>,
           Without<Die, IsVisible, Lock>>
        _offScreen{*this};

    void Tick() override {
        ChooseTargets(_players, _squadsTargets);
        ChooseTargets(_comrades, _squadsTargets);
        ChooseTargets(_enemies, _enemiesTargets);
        // Searchers have to be visible, so one that leaves the view is no longer updated above. It
        // would keep its old target if this did not clear it.
        for (Entity character : _offScreen) character.Delete<AttackTarget>();
    }

    void ChooseTargets(EntitySet searchers, EntitySet candidates) const {
        for (Entity searcher : searchers) {
            // While the timer is present there is no search and no test of sight, so an aggressor
            // can be taken from behind cover or beyond the search radius.
            if (searcher.Has<AttackTargetAggressiveTimer>()) {
                TurnOnAggressor(searcher);
            } else {
                Search(searcher, candidates);
            }
        }
    }

    // Has four outcomes. No candidate, or something else in the line of sight, deletes the target;
    // a ray that meets nothing leaves things as they are; a clear view sets the candidate, unless
    // a recent target still holds.
    void Search(Entity searcher, EntitySet candidates) const {
        const auto* cutScene = searcher.TryGet<DisableObjectsDuringTimeline>();
        const auto candidate = cutScene && cutScene->Disabled ? std::nullopt : Nearest(searcher, candidates);
        if (!candidate) return searcher.Delete<AttackTarget>();

        const auto seen = LookTowards(searcher, *candidate);
        if (!seen) return;  // Whatever the searcher had, it keeps.
        if (EntityOf(seen->collider->GetObject()) != candidate) return searcher.Delete<AttackTarget>();
        // For the keep time a target stays while it is in play and within Range, which stops
        // flicker between two at similar distances. The sight test comes first, so a blocked
        // nearest candidate ends even a kept target.
        if (searcher.Has<FindAttackTargetTimer>() && HasTargetInReach(searcher)) return;

        searcher.GetOrAdd<AttackTarget>().TargetPackedEntity = candidate->Pack();
        StartTimer<FindAttackTargetTimer>(searcher, kKeepTime);
    }

    /// Within the search radius. Of two that are equally near, the later.
    static std::optional<Entity> Nearest(Entity searcher, EntitySet candidates) {
        const Vec3 position = PositionOf(searcher);
        // Starting from the radius lets one comparison serve as both limit and contest: with a
        // radius of 10 and distances of 12, 8 and 9, the second is chosen.
        float least = searcher.Get<FindTargetRange>().radius;
        std::optional<Entity> nearest;
        for (Entity candidate : candidates) {
            const float distance = DistanceXZ(position, PositionOf(candidate));
            if (distance > least) continue;
            least = distance;
            nearest = candidate;
        }
        return nearest;
    }

    static std::optional<RaycastHit> LookTowards(Entity searcher, Entity candidate) {
        const Vec3 position = PositionOf(searcher);
        // The ray starts at eye height and runs parallel to the line between the two positions.
        // Its length is the search radius, not the distance to the candidate.
        return Physics::Raycast(position + kUp * kEyeHeight, PositionOf(candidate) - position,
                                searcher.Get<FindTargetRange>().radius, searcher.Get<FindTargetLayerMask>().LayerMask);
    }

    void TurnOnAggressor(Entity searcher) const {
        const auto aggressor = TargetOf<AttackTargetAggressiveTimer>(searcher);
        // Once the aggressor is gone or out of play, both components go, and the next tick
        // searches normally.
        if (!aggressor || !IsInPlay(*aggressor)) {
            searcher.Delete<AttackTargetAggressiveTimer>();
            searcher.Delete<AttackTarget>();
        } else if (!HasTargetInReach(searcher)) {
            searcher.GetOrAdd<AttackTarget>().TargetPackedEntity = aggressor->Pack();
        }
    }

    bool HasTargetInReach(Entity searcher) const {
        const auto target = TargetOf<AttackTarget>(searcher);
        return target && IsInPlay(*target) &&
               DistanceXZ(PositionOf(searcher), PositionOf(*target)) < searcher.Get<Range>().value;
    }
};
KR_SYSTEM(FindTargetSystem);

/// Walks a character towards its attack target, and holds it in place once it is close enough.
class FollowTargetSystem final : public GameSystem {
    static constexpr float kStoppingDistance = 6;  // metres

    Filter<With<CanFollowTarget, NavMeshAgentRef, FindTargetRange, Movement, AttackTarget, IsVisible, Init, Spawned>,
           Without<CanControl, Player, Die, StrafeOnAim, StrafeOnAimTimer, DashActivated>>
        _followers{*this};

    void Tick() override {
        for (Entity follower : _followers) {
            if (const auto target = TargetOf<AttackTarget>(follower)) Approach(follower, PositionOf(*target));
        }
    }

    static void Approach(Entity follower, Vec3 target) {
        const Vec3 position = PositionOf(follower);
        // When close, the follower's own position becomes the goal, so the destination is drawn
        // back to where it stands.
        const bool isClose = DistanceXZ(position, target) < follower.Get<CanFollowTarget>().offsetToTarget;
        NavMeshAgent& agent = AgentOf(follower);
        agent.SetStoppingDistance(kStoppingDistance);
        Vec3& destination = follower.Get<Movement>().TargetPosition;
        // Covers a share of the remaining gap on each tick instead of jumping: a speed of 4 and a
        // frame of 0.02 seconds give 8 percent.
        destination = Lerp(destination, isClose ? position : target, Time::Delta() * agent.Speed());
    }
};
KR_SYSTEM(FollowTargetSystem);

}  // namespace game
