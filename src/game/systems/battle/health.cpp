#include <algorithm>

#include "game/model/abilities/support.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/zones.h"
#include "game/model/parameters/parameters.h"
#include "game/systems/battle/health_systems.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"
#include "korvane/ecs/requests.h"

namespace game {

// All damage of a frame is applied before its heals, and both before the test for death.

/// Heals everyone in a medical device's zone, at the device's own pace.
class HealZoneSystem final : public GameSystem {
    Filter<With<MedicalDevice, CanInteract, Spawned>, Without<HealDelayTimer>> _devices{*this};

    void Tick() override {
        for (Entity device : _devices) {
            const auto& settings = device.Get<MedicalDevice>();
            for (PackedEntity visitor : device.Get<CanInteract>().InteractingPackedEntities) {
                const auto patient = Unpack(visitor);
                const auto* health = patient ? patient->TryGet<Health>() : nullptr;
                if (health) HealWithEffect(*patient, health->maxValue * settings.HealPercent * 0.01f);
            }
            StartTimer<HealDelayTimer>(device, settings.HealDelay);
        }
    }
};
KR_SYSTEM(HealZoneSystem);

/// Every hit puts off regeneration, even one that does no harm.
class AttachRefillDelaySystem final : public GameSystem {
    Filter<With<Health, HealthRefill>> _regenerating{*this};

    void Tick() override {
        for (Entity entity : _regenerating) {
            if (!Has<DamageRequest>(GetWorld(), entity.Pack())) continue;
            StartTimer<RefillDelayTimer>(entity, entity.Get<HealthRefill>().delayToRefill);
        }
    }
};
KR_SYSTEM(AttachRefillDelaySystem);

/// Health has no floor, and the dead are hurt like the living.
class DamageSystem final : public GameSystem {
    Filter<With<DamageRequest>> _hits{*this};

    void Tick() override {
        for (Entity hit : _hits) {
            const auto target = TargetOf<DamageRequest>(hit);
            if (!target || !target->Has<Health>() || target->Has<Invulnerability>() || target->Has<Lock>()) continue;
            target->Get<Health>().value -= hit.Get<DamageRequest>().Value;
        }
    }
};
KR_SYSTEM(DamageSystem);

/// Regeneration, out of combat.
class HealthRefillSystem final : public GameSystem {
    static constexpr float kInterval = 1;  // seconds

    Filter<With<Health, Spawned, HealthRefill>, Without<HealSelfRequest, AttackTarget, RefillDelayTimer>> _resting{
        *this};

    void Tick() override {
        for (Entity entity : _resting) {
            const auto& health = entity.Get<Health>();
            auto& refill = entity.Get<HealthRefill>();
            if (Approximately(health.value, health.maxValue) || (refill.timer += Time::Delta()) < kInterval) continue;
            refill.timer = 0;
            entity.Add(HealSelfRequest{refill.value * 0.01f * health.maxValue});
        }
    }
};
KR_SYSTEM(HealthRefillSystem);

class HealSystem final : public GameSystem {
    Filter<With<Health, HealSelfRequest>> _patients{*this};

    void Tick() override {
        for (Entity patient : _patients) {
            auto& health = patient.Get<Health>();
            auto& request = patient.Get<HealSelfRequest>();
            const float before = health.value;
            const float healed = health.value + request.Value;
            health.value = healed < 0 ? 0 : std::min(healed, health.maxValue);
            request.Restored = std::max(health.value - before, 0.0f);
        }
    }
};
KR_SYSTEM(HealSystem);

/// Declares death. The body goes in this very frame unless a later system lengthens its delay.
class HealthSystem final : public GameSystem {
    Filter<With<Health, Init>, Without<DestroySelfRequest>> _living{*this};

    void Tick() override {
        for (Entity entity : _living) {
            if (entity.Get<Health>().value > 0) continue;
            entity.GetOrAdd<Die>();
            entity.Add<DestroySelfRequest>();
        }
    }
};
KR_SYSTEM(HealthSystem);

}  // namespace game
