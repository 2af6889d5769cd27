/*
 * Decides from a zone's trigger contacts when a pickup's countdown starts, pauses, resumes or is
 * cancelled. The IsPickup flag, TrackablePickupTimer and PickupObserver together hold the state:
 * claimed or not, time left, and the zone that collects.
 */
#include "game/ids/tags.h"
#include "game/model/authoring/pickup_provider.h"
#include "game/model/objectives/pickups.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/pickup_systems.h"
#include "game/systems/objectives/zone_users.h"
#include "korvane/physics/contact_events.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// Runs a pickup's countdown while it is in a collect zone. Only entering starts one; staying never does.
class PickupToggleActivationSystem final : public GameSystem {
    Filter<With<CollectItemsZone, KRTrigger3D_Active>> _zones{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            for (Entity pickup : Pickups<KRTrigger3D_Enter>(zone)) Enter(pickup, zone);
            for (Entity pickup : Pickups<KRTrigger3D_Stay>(zone)) Stay(pickup);
            for (Entity pickup : Pickups<KRTrigger3D_Exit>(zone)) Exit(pickup);
        }
    }

    template <class Event>
    static std::vector<Entity> Pickups(Entity zone) {
        std::vector<Entity> contacts = Contacts<Event>(zone);
        std::erase_if(contacts, [](Entity other) { return !other.Has<Pickup>(); });
        return contacts;
    }

    static void Enter(Entity pickup, Entity zone) {
        // A pickup that already has an observer belongs to a zone, so a second zone cannot take it
        // over.
        if (pickup.Has<Pickupped>() || pickup.Has<PickupForbidden>() || pickup.Has<PickupObserver>()) return;
        auto* countdown = pickup.TryGet<TrackablePickupTimer>();
        if (!pickup.Get<Pickup>().IsPickup) {
            if (!countdown) Start(pickup, zone);
        } else if (countdown && pickup.Has<SaveProgress>()) {
            // Only a pickup with SaveProgress resumes: one that left after 2 of 3 s needs 1 s
            // more.
            countdown->IsPaused = false;
            pickup.Add<PickupObserver>().PickupOwner = zone.Pack();
        }
    }

    static void Start(Entity pickup, Entity zone) {
        auto& state = pickup.Get<Pickup>();
        state.IsPickup = true;
        pickup.Set(TrackablePickupTimer{{KRTags::Timers__PickupTimer, state.Time, state.Time}});
        pickup.Add<PickupObserver>().PickupOwner = zone.Pack();
    }

    // Catches a pickup that becomes forbidden while it lies in the zone.
    static void Stay(Entity pickup) {
        if (!pickup.Has<PickupForbidden>()) return;
        CancelPickup(pickup);
        pickup.Delete<PickupObserver>();
    }

    static void Exit(Entity pickup) {
        if (pickup.Has<SaveProgress>()) {
            auto* countdown = pickup.TryGet<TrackablePickupTimer>();
            // With its countdown over, the pickup keeps its observer and can still be collected.
            if (!countdown) return;
            countdown->IsPaused = true;
        } else {
            CancelPickup(pickup);
        }
        if (!pickup.Has<StackMove>()) pickup.Delete<PickupObserver>();
    }
};
KR_SYSTEM(PickupToggleActivationSystem);

}  // namespace game
