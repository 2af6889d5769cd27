/*
 * Turns contact with an interaction zone into admission, which is kept as a set of packed entities
 * in the zone's CanInteract. For plain zones InteractionZoneSystem raises one countdown request
 * per entrant, and InteractionZoneTimerSystem runs it down and admits. For trackable zones one
 * system does both, with a single timer on the zone itself whose disappearance after a start
 * counts as completion. Both paths share the helpers at the top. SeeOff deletes CanInteract
 * together with its last member, so other code can read its mere presence as "in use".
 */
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/zones.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/zone_systems.h"
#include "game/systems/objectives/zone_users.h"
#include "korvane/ecs/requests.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

/// The contacts that have a tag which the zone accepts.
template <class Event>
std::vector<Entity> Entrants(Entity zone) {
    std::vector<Entity> entrants = Contacts<Event>(zone);
    std::erase_if(entrants, [zone](Entity entrant) {
        // A contact without a TagRef is dropped as well, not only one whose tags do not match.
        const auto* tags = entrant.TryGet<TagRef>();
        return !tags || !HasTag(zone.Get<InteractionZone>().canInteractTags, tags->tags);
    });
    return entrants;
}

bool IsAdmitted(Entity zone, Entity entrant) {
    const auto* users = zone.TryGet<CanInteract>();
    return users && users->InteractingPackedEntities.Contains(entrant.Pack());
}

void Admit(Entity zone, PackedEntity entrant) { zone.GetOrAdd<CanInteract>().InteractingPackedEntities.Add(entrant); }

/// False when the zone is in use by others, and so takes no notice of this one's leaving.
bool SeeOff(Entity zone, Entity leaver) {
    auto* users = zone.TryGet<CanInteract>();
    if (!users) return true;
    // With A admitted and B merely passing through, B is not in the set, so its leaving returns
    // false and a trackable zone is not reset under A. A zone without a set returns true, so
    // leaving during the wait still counts.
    if (!users->InteractingPackedEntities.Remove(leaver.Pack())) return false;
    if (users->InteractingPackedEntities.empty()) zone.Delete<CanInteract>();
    return true;
}

}  // namespace

/// Gives each entrant of a plain zone a countdown of its own, and forgets those who leave.
class InteractionZoneSystem final : public GameSystem {
    // Trackable zones are left to TrackableInteractionZoneSystem, so no zone runs both kinds of
    // countdown.
    Filter<With<InteractionZone, KRTrigger3D_Active>, Without<Trackable>> _zones{*this};
    Filter<With<InteractionZoneTimer>> _countdowns{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            for (Entity entrant : Entrants<KRTrigger3D_Enter>(zone)) StartCountdown(zone, entrant);
            // Stay catches an entrant whose Enter came while this filter did not match the zone.
            // An entrant that already waits or is admitted is turned away inside StartCountdown,
            // so calling it on every tick does not restart the delay.
            for (Entity entrant : Entrants<KRTrigger3D_Stay>(zone)) StartCountdown(zone, entrant);
            if (zone.Has<KRTrigger3D_Exit>()) ForgetLeavers(zone);
            if (!zone.Has<KRTrigger3D_Enter>() && !zone.Has<KRTrigger3D_Stay>() && zone.Has<CanInteract>()) Empty(zone);
        }
    }

    void StartCountdown(Entity zone, Entity entrant) const {
        if (HasTimerWithInteracting(zone, entrant) || IsAdmitted(zone, entrant)) return;
        auto& countdown = Raise<InteractionZoneTimer>(zone.Pack());
        countdown.Timer = zone.Get<InteractionZone>().delayToCanInteract;
        // The request's target is the zone and this field is the entrant. HasTimerWithInteracting
        // needs both to recognise the pair.
        countdown.InteractingPackedEntity = entrant.Pack();
    }

    void ForgetLeavers(Entity zone) const {
        for (Entity leaver : Entrants<KRTrigger3D_Exit>(zone)) {
            if (!SeeOff(zone, leaver)) continue;
            if (const auto countdown = HasTimerWithInteracting(zone, leaver)) countdown->Destroy();
        }
        zone.Delete<IsStay>();
    }

    void Empty(Entity zone) const {
        zone.Delete<CanInteract>();
        if (const auto countdown = FindRequest<InteractionZoneTimer>(GetWorld(), zone.Pack())) countdown->Destroy();
    }

    // Walks all countdowns and compares zone and entrant, because one zone can have several
    // waiting and one entrant can wait in several zones. It returns the carrier, so that the
    // caller can destroy the countdown.
    std::optional<Entity> HasTimerWithInteracting(Entity zone, Entity entrant) const {
        for (Entity carrier : _countdowns) {
            const auto& countdown = carrier.Get<InteractionZoneTimer>();
            if (countdown.TargetPackedEntity != zone.Pack()) continue;
            if (countdown.InteractingPackedEntity == entrant.Pack()) return carrier;
        }
        return std::nullopt;
    }
};
KR_SYSTEM(InteractionZoneSystem);

/// Admits an entrant of a plain zone when its countdown has run out.
class InteractionZoneTimerSystem final : public GameSystem {
    Filter<With<InteractionZoneTimer>> _countdowns{*this};

    void Tick() override {
        for (Entity carrier : _countdowns) {
            if (CountDown(carrier.Get<InteractionZoneTimer>().Timer)) Finish(carrier);
        }
    }

    void Finish(Entity carrier) const {
        const auto zone = TargetOf<InteractionZoneTimer>(carrier);
        if (!zone) return;

        const PackedEntity packedEntrant = carrier.Get<InteractionZoneTimer>().InteractingPackedEntity;
        const auto entrant = Unpack(packedEntrant);
        if (entrant && entrant->Has<IgnoreInteractTimer>()) return entrant->Delete<CanInteract>();
        // Admission takes over from the countdown in the same step. StartCountdown checks for
        // either one, so an entrant that stays inside does not begin to wait again.
        Admit(*zone, packedEntrant);
        carrier.Destroy();
    }
};
KR_SYSTEM(InteractionZoneTimerSystem);

/// Runs the one visible countdown of a trackable zone. Entering starts it, and so does standing in an idle zone: one
/// that began to work while the entrant was inside, or whose cancelled countdown was still there when it came back.
/// Any leaving resets the zone.
class TrackableInteractionZoneSystem final : public GameSystem {
    Filter<With<InteractionZone, Trackable>> _zones{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            if (zone.Has<CanWork>()) {
                for (Entity entrant : Entrants<KRTrigger3D_Enter>(zone)) Start(zone, entrant);
                for (Entity entrant : Entrants<KRTrigger3D_Stay>(zone)) {
                    // Start adds the timer paused and Continue then decides whether it runs. On
                    // Enter only Start is called, so the time does not begin to pass before the
                    // first Stay.
                    Start(zone, entrant);
                    Continue(zone, entrant);
                }
            }
            // Leaving is handled outside the CanWork check, so a zone that has stopped working is
            // still released.
            for (Entity leaver : Entrants<KRTrigger3D_Exit>(zone)) {
                if (SeeOff(zone, leaver)) Reset(zone);
            }
        }
    }

    static void Start(Entity zone, Entity entrant) {
        auto& state = zone.Get<InteractionZone>();
        if (zone.Has<TrackableInteractionTimer>() || state.IsStartInteracted || IsAdmitted(zone, entrant)) return;
        state.IsStartInteracted = true;

        auto& timer = zone.Add<TrackableInteractionTimer>();
        timer.TimerTag = KRTags::Timers__TriggerZoneTimer;
        timer.StartTime = timer.RemainingTime = state.delayToCanInteract;
        timer.IsPaused = true;
    }

    static void Continue(Entity zone, Entity entrant) {
        auto& state = zone.Get<InteractionZone>();
        if (state.IsCompleteInteracted) return;

        if (auto* timer = zone.TryGet<TrackableInteractionTimer>()) {
            // Without InteractOnStay the timer runs for any accepted entrant. With it, the timer
            // runs only while the entrant has IsStay.
            timer->IsPaused = zone.Has<InteractOnStay>() && !entrant.Has<IsStay>();
        } else if (state.IsStartInteracted && !IsAdmitted(zone, entrant)) {
            // The timer is gone although the start flag is still set, so it ran out. The first
            // entrant in the list to get here is admitted, and IsCompleteInteracted turns back the
            // others.
            state.IsCompleteInteracted = true;
            zone.GetOrAdd<CompleteInteractionRequest>().TargetPackedEntity = entrant.Pack();
            Admit(zone, entrant.Pack());
        }
    }

    static void Reset(Entity zone) {
        auto& state = zone.Get<InteractionZone>();
        // The start flag must go together with the cancelling. Otherwise Continue would take the
        // removal of the cancelled timer for a completed wait and admit somebody.
        state.IsStartInteracted = state.IsCompleteInteracted = false;
        if (auto* timer = zone.TryGet<TrackableInteractionTimer>()) timer->IsCanceled = true;
    }
};
KR_SYSTEM(TrackableInteractionZoneSystem);

}  // namespace game
