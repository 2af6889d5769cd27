/*
 * Runs the abilities that work by cooldown: heavy shots, shields and recurring invulnerability.
 * Each has a system that acts when its timers and markers are absent, then adds them to block
 * itself until the next round. Heavy shots replace the projectile and share a flag with the sound
 * system, so that the shot is heard once for each arming. Shields need a second system, which
 * takes them down when their duration timer is gone and starts the cooldown. Shields and
 * invulnerability protect by leaving an InvulnerabilityRequest on the character.
 */
#include <vector>

#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/death.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/targeting.h"
#include "game/model/player/player.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "game/systems/abilities/active_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

void AnnounceAbilityUse() { EventBus::RaiseEvent(&IComradeAbilityUseHandler::HandleComradeAbilityUse); }

void ShowShield(Entity carrier, bool shown) {
    // The carrier must have a ShieldRef, which the filters of both calling systems ensure; the
    // object in it may be empty.
    if (const auto& shield = carrier.Get<ShieldRef>().ShieldObject) shield->SetActive(shown);
}

}  // namespace

/// The shot that follows an arming, heard once the holder has a target.
class HeavyShotAbilitySFXSystem final : public GameSystem {
    // The override and the cooldown are what ActivateHeavyShotAbilitySystem leaves behind, so this
    // matches only while a heavy shot is armed.
    Filter<
        With<HeavyShotAbilityData, Spawned, Init, AttackTarget, ProjectileOverride, HeavyShootCooldown, HeavyShotSFX>,
        Without<Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            auto& sounds = holder.Get<HeavyShotSFX>();
            if (sounds.WasShot) continue;
            PlaySound(sounds.ShotSFX);
            // Stays set until the next arming clears it, or the sound would start again on each
            // tick.
            sounds.WasShot = true;
        }
    }
};
KR_SYSTEM(HeavyShotAbilitySFXSystem);

/// Makes the holder's next volley heavy, once a cooldown.
class ActivateHeavyShotAbilitySystem final : public GameSystem {
    // Excluding the override as well means an unused heavy shot blocks the next arming, even after
    // the cooldown is over.
    Filter<With<HeavyShotAbilityData, Spawned, Init, AttackTarget>,
           Without<ProjectileOverride, HeavyShootCooldown, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto& ability = holder.Get<HeavyShotAbilityData>();
            if (auto* sounds = holder.TryGet<HeavyShotSFX>()) {
                PlaySound(sounds->ReloadSFX);
                sounds->WasShot = false;
            }
            holder.Add(ProjectileOverride{.ProjectilePrefab = ability.ProjectilePrefab,
                                          .DamagePercent = ability.DamagePercent});
            StartTimer<HeavyShootCooldown>(holder, ability.Cooldown);
            AnnounceAbilityUse();
        }
    }
};
KR_SYSTEM(ActivateHeavyShotAbilitySystem);

/// After each cooldown, shields every character that can show a shield.
class ActivateShieldAbilitySystem final : public GameSystem {
    // ShieldActivated is excluded besides the timers, so a new shield waits until the old one has
    // been taken down.
    Filter<With<ShieldAbilityData, Spawned, Init>,
           Without<ShieldDurationTimer, ShieldCooldownTimer, ShieldActivated, Die>>
        _holders{*this};
    Filter<With<ShieldRef, Character, Spawned, Init>, Without<Die>> _carriers{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            auto& ability = holder.Get<ShieldAbilityData>();
            // The first pass only starts the cooldown: with a Cooldown of 20 the first shield
            // comes after 20 seconds, not at once.
            if (!ability.IsInited) {
                ability.IsInited = true;
                StartTimer<ShieldCooldownTimer>(holder, ability.Cooldown);
                continue;
            }
            // The holder is marked even if it has no shield to show, since
            // DeactivateShieldAbilitySystem finds holders by this marker.
            holder.GetOrAdd<ShieldActivated>();
            StartTimer<ShieldDurationTimer>(holder, ability.Duration);
            for (Entity carrier : _carriers) Shield(carrier, ability.Duration);
            AnnounceAbilityUse();
        }
    }

    static void Shield(Entity carrier, float seconds) {
        // The carrier may already be marked, as the holder itself or through another holder's
        // shield.
        carrier.GetOrAdd<ShieldActivated>();
        StartTimer<ShieldDurationTimer>(carrier, seconds);
        ShowShield(carrier, true);
        auto& request = carrier.GetOrAdd<InvulnerabilityRequest>();
        request.Duration = seconds;
        // No separate effect is asked for; the shield object is the visible sign. The fields are
        // all set because the request may have been there already.
        request.EnableInvulnerabilityEffect = false;
        request.TargetPackedEntity = {};
    }
};
KR_SYSTEM(ActivateShieldAbilitySystem);

/// Starts the holders' cooldowns and takes the shields down. A holder is ready for its next shield either way.
class DeactivateShieldAbilitySystem final : public GameSystem {
    Filter<With<ShieldAbilityData, ShieldActivated>, Without<ShieldDurationTimer, ShieldCooldownTimer>> _holders{*this};
    // Die is not excluded, so a carrier that fell under its shield has it taken down too.
    Filter<With<ShieldRef, ShieldActivated, Character>, Without<ShieldDurationTimer>> _carriers{*this};

    void Tick() override {
        std::vector<Entity> holders;
        // The list is taken first because starting the cooldown stops a holder from matching the
        // filter, and the last loop still needs it.
        for (Entity holder : _holders) holders.push_back(holder);
        for (Entity holder : holders) StartTimer<ShieldCooldownTimer>(holder, holder.Get<ShieldAbilityData>().Cooldown);
        for (Entity carrier : _carriers) {
            carrier.Delete<ShieldActivated>();
            ShowShield(carrier, false);
        }
        // Reaches holders without a ShieldRef, which the carrier loop passes over. With the marker
        // left on, they could not activate a shield again.
        for (Entity holder : holders) holder.Delete<ShieldActivated>();
    }
};
KR_SYSTEM(DeactivateShieldAbilitySystem);

/// Makes the holder invulnerable again whenever nothing else does and its delay is over.
class StartInvulnerabilityOnAbilitySystem final : public GameSystem {
    // Other sources of invulnerability hold this one back, and the absence of a request is what
    // allows the plain Add below.
    Filter<With<InvulnerabilityAbilityData>,
           Without<InvulnerabilityRequest, InvulnerabilityDelay, InvulnerabilityDuration, Invulnerability, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto& ability = holder.Get<InvulnerabilityAbilityData>();
            auto& request = holder.Add<InvulnerabilityRequest>();
            request.Duration = ability.Duration;
            request.EnableInvulnerabilityEffect = true;
            // The delay runs from the request, not from the end of the protection: with a Duration
            // of 3 and a Delay of 10, about 7 seconds lie between. If the Delay is the shorter
            // one, the filter still waits for the protection to end.
            StartTimer<InvulnerabilityDelay>(holder, ability.Delay);
        }
    }
};
KR_SYSTEM(StartInvulnerabilityOnAbilitySystem);

}  // namespace game
