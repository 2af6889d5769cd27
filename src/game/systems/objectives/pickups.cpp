/*
 * Shared steps of collecting: claiming a pickup, finding its collector, starting its flight and
 * crediting it. The flight is only described here, in a StackMove that a system plays out later,
 * and loot is passed on as request entities.
 */
#include "game/systems/objectives/pickups.h"

#include <utility>

#include "engine/core/list.h"
#include "engine/ecs/world.h"
#include "engine/physics/collider.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objects/engine_refs.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "korvane/ecs/object_refs.h"

namespace game {

// Reads and clears the flag in one step, so of several callers only the first gets true.
bool ClaimPickup(Entity pickup) { return std::exchange(pickup.Get<Pickup>().IsPickup, false); }

void SetDetectable(Entity entity, bool detectable) {
    if (const auto* collider = entity.TryGet<ColliderRef>()) collider->instance->SetEnabled(detectable);
}

std::optional<Entity> CollectorOf(Entity pickup) {
    // The pickup must have a PickupObserver. The zone it names may be gone or no longer collect,
    // and then the result is empty.
    const auto owner = pickup.GetWorld().Unpack(pickup.Get<PickupObserver>().PickupOwner);
    return owner && owner->Has<CollectItemsZone>() ? owner : std::nullopt;
}

void FlyToCollector(Entity pickup, Entity collector, Arrival arrival) {
    constexpr float kVanishingScale = 0.2f;
    const auto& zone = collector.Get<CollectItemsZone>();
    auto& flight = pickup.Add<StackMove>();
    flight.DestroyOnComplete = arrival == Arrival::Vanishes;
    flight.TargetPoint = ObjectOf(collector);
    flight.MaxTimer = zone.PickupMoveTime;
    flight.MoveCurve = zone.MoveHeightCurve;
    // What vanishes shrinks to a fifth on the way; what stays arrives at scale 1.
    flight.TargetScale = flight.DestroyOnComplete ? kOne * kVanishingScale : kOne;
}

void RequestLoot(World& world, const KRTag& item, int amount) {
    world.Create(IncreaseTemporaryItemRequest{{}, item, amount});
}

void CreditMissionItem(Entity item) {
    World& world = item.GetWorld();
    if (const auto* pickup = item.TryGet<Pickup>())
        world.Create(MissionItemCollectRequest{{item.Pack()}, pickup->Value});
    const auto* cost = item.TryGet<Cost>();
    // Without a cost there is neither cash nor an event, though the collect request above has been
    // made.
    if (!cost) return;
    RequestLoot(world, KRTags::Items__Cash, cost->Value);
    if (item.Has<TagRef>()) EventBus::RaiseEvent(&IMissionItemCollectHandler::HandleCollectMissionItem, KindOf(item));
}

// The first tag tells the kind, so the entity needs a TagRef with at least one tag.
const KRTag& KindOf(Entity entity) { return At(entity.Get<TagRef>().tags, 0); }

}  // namespace game
