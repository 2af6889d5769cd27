/*
 * Answers questions about a mission by looking up components in the ECS world, with no state kept
 * between calls. Questions about the player start from ThePlayer and give nothing, or false, while
 * there is none. Two answers come from elsewhere: IsOffering also asks the reward service, and
 * WalkingDistance asks the navigation for a path.
 */
#include "playtest/surroundings.h"

#include "engine/navigation/navigation.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/boss.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/rewards/placements.h"
#include "game/model/squad/squad.h"
#include "game/services/meta/reward_service.h"
#include "korvane/core/extensions.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/physics/trigger_casts.h"
#include "playtest/game_run.h"

namespace playtest {
namespace {

bool IsInPlay(Entity entity) { return entity.Has<Spawned>() && entity.Has<Init>() && !entity.Has<Die>(); }

bool HoldsKeysFor(World& world, Entity zone) {
    // A zone without this component needs no keys. Otherwise each tag must be among the collected
    // items of the first entity that has such a list; if no entity has one, a zone that requires
    // any tag stays closed.
    const auto* required = zone.TryGet<RequiredUnlockItemsData>();
    if (!required) return true;
    const auto ring = Of<CollectedItemsData>::All(world).First();
    return std::ranges::all_of(required->RequiredItemsTags, [&](const KRTag& key) {
        return ring && ring->Get<CollectedItemsData>().Items.Contains(key);
    });
}

float PathLength(const NavPath& path) {
    float length = 0;
    // Starts at the second corner, so a path of a single corner has length 0. Corners (0,0,0),
    // (3,0,0) and (3,0,4) give 3 + 4 = 7.
    for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
        length += Distance(path.corners[corner - 1], path.corners[corner]);
    }
    return length;
}

}  // namespace

std::optional<Entity> ThePlayer(World& world) {
    // Empty before the player has both Spawned and Init, and again once it has Die, so callers
    // must check the result.
    return Of<Player, Character, Spawned, Init, TransformRef>::Lacking<Die>(world).First();
}

std::optional<Entity> TargetOf(World& world) {
    const auto player = ThePlayer(world);
    const auto* target = player && !player->Has<AttackForbidden>() ? player->TryGet<AttackTarget>() : nullptr;
    // The component holds a packed reference, which may no longer lead to an entity; even one that
    // unpacks must still be in play.
    const auto entity = target ? world.Unpack(target->TargetPackedEntity) : std::nullopt;
    return entity && IsInPlay(*entity) ? entity : std::nullopt;
}

std::optional<Entity> TutorialTarget(World& world) {
    const auto me = ThePlayer(world);
    const auto* hint = me ? me->TryGet<HintTarget>() : nullptr;
    // Unlike TargetOf, this does not ask whether the entity is in play, so the result may lack
    // Spawned or already have Die.
    return hint ? world.Unpack(hint->CurrentTargetPackedEntity) : std::nullopt;
}

bool IsCarrying(World& world) { return !Of<Character, DragTarget>::Lacking<Die, Saving>(world).IsEmpty(); }

bool IsOnItsWay(Entity carrier) { return carrier.Has<DragTarget>() && !carrier.Has<Saving>(); }

bool IsHurt(World& world) {
    const auto player = ThePlayer(world);
    const auto* health = player ? player->TryGet<Health>() : nullptr;
    return health && health->value < health->maxValue;
}

float HealthOf(Entity entity) {
    const auto* health = entity.TryGet<Health>();
    // Without a Health component the answer is 0, the same as for an entity with no health left.
    return health ? health->value : 0;
}

bool IsOpenable(World& world, Entity zone) {
    // The zone must have an InteractionZone, which is read directly once the trigger is known to
    // be active.
    if (!zone.Has<KRTrigger3D_Active>() || zone.Get<InteractionZone>().IsCompleteInteracted) return false;
    const bool opens = zone.Has<Door>() || zone.Has<Wall>() || zone.Has<LootCase>() || zone.Has<RestrictedZone>() ||
                       zone.Has<ActivateBossZone>();
    return opens && HoldsKeysFor(world, zone);
}

bool IsLoose(Entity pickup) {
    return pickup.Has<Spawned>() && !pickup.Has<IsBusy>() && !pickup.Has<StackMove>() &&
           (pickup.Has<Collectable>() || pickup.Has<Draggable>());
}

bool IsOffering(Entity place) {
    // The place must have both InteractionZone and RewardPlacement, as neither is tested for here.
    return !place.Get<InteractionZone>().IsCompleteInteracted && place.Has<KRTrigger3D_Active>() &&
           GameRun::Get<RewardService>().CanOpen(place.Get<RewardPlacement>().RewardTag);
}

std::optional<float> WalkingDistance(Vec3 from, Vec3 to, float reach) {
    const NavPath path = Navigation::FindPath(from, to);
    if (path.status == PathStatus::None || path.corners.empty()) return {};
    // A path may end short of the goal. Its end is compared on the ground plane only, with
    // kZoneReach as slack: for a reach of 0.5 an end 1.6 m away still counts, and one 1.8 m away
    // does not. The length returned runs to that end, not to the goal itself.
    if (DistanceXZ(path.corners.back(), to) > reach + kZoneReach) return {};
    return PathLength(path);
}

}  // namespace playtest
