/*
 * Gives characters two timed buffs, invulnerability and a damage bonus. For each, one system
 * answers the request by adding a lasting component and starting a timer component, and a second
 * one removes the buff from characters that have the first without the second. The missing timer
 * is thus the only sign of expiry, and the timers are not counted down here.
 */
#include "game/ids/tags.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/damage.h"
#include "game/model/objects/engine_refs.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"
#include "game/systems/player/player_systems.h"
#include "korvane/tags/tag.h"

namespace game {

// A request for a buff sits on the character itself, and replaces the time that an earlier one has left.

class SetInvulnerabilitySystem final : public GameSystem {
    Filter<With<InvulnerabilityRequest, RendererRef, TagRef>> _characters{*this};

    void Tick() override {
        for (Entity character : _characters) {
            const auto& request = character.Get<InvulnerabilityRequest>();
            character.GetOrAdd<Invulnerability>();
            // The timer has to be started along with the component. Invulnerability without
            // InvulnerabilityDuration matches UnsetInvulnerabilitySystem and would be taken away
            // again.
            StartTimer<InvulnerabilityDuration>(character, request.Duration);
            if (request.EnableInvulnerabilityEffect) RequestMaterial(character, KRTags::Material_Type__Invulnerable);
        }
    }
};
KR_SYSTEM(SetInvulnerabilitySystem);

class UnsetInvulnerabilitySystem final : public GameSystem {
    Filter<With<Invulnerability, RendererRef, TagRef>, Without<InvulnerabilityDuration>> _expired{*this};

    void Tick() override {
        for (Entity character : _expired) {
            character.Delete<Invulnerability>();
            // Asked for even if the request had left the effect off, since the buff does not
            // record that.
            RequestMaterial(character, KRTags::Material_Type__Default);
        }
    }
};
KR_SYSTEM(UnsetInvulnerabilitySystem);

class SetDamageBonusSystem final : public GameSystem {
    Filter<With<DamageBonusRequest>> _characters{*this};

    void Tick() override {
        for (Entity character : _characters) {
            const auto& request = character.Get<DamageBonusRequest>();
            // The newest coefficient replaces the old one and does not add to it: 2 followed by 3
            // gives 3.
            character.GetOrAdd<DamageBonus>().Coefficient = request.Coefficient;
            StartTimer<DamageBonusTimer>(character, request.Time);
        }
    }
};
KR_SYSTEM(SetDamageBonusSystem);

class RemoveDamageBonusSystem final : public GameSystem {
    Filter<With<DamageBonus>, Without<DamageBonusTimer>> _expired{*this};

    void Tick() override {
        for (Entity character : _expired) character.Delete<DamageBonus>();
    }
};
KR_SYSTEM(RemoveDamageBonusSystem);

}  // namespace game
