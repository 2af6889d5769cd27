/*
 * Turns the use of lobby and station zones into events, and completes drop requests before they
 * are carried out. Each system reads state that the zones already hold and either broadcasts an
 * event or writes to the request.
 */
#include "game/ids/events.h"
#include "game/model/objectives/zones.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/zone_systems.h"

namespace game {

/// Opens a station's screen once for each visit.
class InteractionZoneToggleUISystem final : public GameSystem {
    Filter<With<InteractionZoneScreenUI, InteractionZone>, Without<InteractionZoneTimer>> _stations{*this};

    void Tick() override {
        for (Entity station : _stations) {
            auto& screen = station.Get<InteractionZoneScreenUI>();
            const bool wasSent = screen.OpenEventSent;
            // The flag follows the zone's completed state, and the event goes out only on the
            // change from false to true. Staying in the zone keeps it true and sends nothing more;
            // once the zone is no longer complete, the next visit can open the screen again.
            screen.OpenEventSent = station.Get<InteractionZone>().IsCompleteInteracted;
            if (screen.OpenEventSent && !wasSent) Broadcast(screen.EventToOpenScreen);
        }
    }
};
KR_SYSTEM(InteractionZoneToggleUISystem);

class LobbyExitSystem final : public GameSystem {
    Filter<With<LobbyExitZone, InteractionZone, CompleteInteractionRequest>> _usedExits{*this};

    void Tick() override {
        // One broadcast per tick is enough, however many exits have been used.
        if (_usedExits.First()) Broadcast(KREvents::Game__ExitFromLobby);
    }
};
KR_SYSTEM(LobbyExitSystem);

/// Starts every drop at its thrower, and marks it with what the pay zone at work is paid for.
class PayZoneSystem final : public GameSystem {
    Filter<With<DropRequest>> _drops{*this};
    Filter<With<PayZone, DropZone, CanInteract, DropDelayTimer>> _payZones{*this};

    void Tick() override {
        for (Entity request : _drops) {
            auto& drop = request.Get<DropRequest>();
            // If the sender no longer exists, the start position already in the request stays.
            if (const auto sender = Unpack(drop.SenderPackedEntity)) drop.StartPos = PositionOf(*sender);
            // With no pay zone at work the drop gets no PayRequest. With several, each overwrites
            // the tag and the last one visited counts.
            for (Entity zone : _payZones)
                request.GetOrAdd<PayRequest>().payTargetTag = zone.Get<PayZone>().payTargetTag;
        }
    }
};
KR_SYSTEM(PayZoneSystem);

}  // namespace game
