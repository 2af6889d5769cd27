/*
 * Asks for visual effects when objects arrive, are hit, die or are destroyed, and plays them. The
 * first four systems create requests through RequestVFX; SpawnVFXSystem serves these, turning each
 * entry into effects through VFXService. A request carries its own position, so it can be served
 * after its target is gone.
 */
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/effects/vfx.h"
#include "game/model/levels/level.h"
#include "game/services/core/random_service.h"
#include "game/services/level/vfx_service.h"
#include "game/systems/battle/effect_systems.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"

namespace game {

/// It repeats for as long as the object has no Init.
class VFXOnInitSystem final : public GameSystem {
    Filter<With<VFXOnInit, Spawned>, Without<Init>> _arrivals{*this};

    void Tick() override {
        for (Entity entity : _arrivals) RequestVFX(entity, entity.Get<VFXOnInit>().spawnDatas);
    }
};
KR_SYSTEM(VFXOnInitSystem);

class VFXOnDamageSystem final : public GameSystem {
    Filter<With<DamageRequest>> _hits{*this};

    void Tick() override {
        for (Entity hit : _hits) {
            const auto victim = TargetOf<DamageRequest>(hit);
            if (!victim || !victim->Has<VFXOnDamage>() || victim->Has<Lock>()) continue;
            const Entity request = RequestVFX(*victim, victim->Get<VFXOnDamage>().spawnDatas);
            // RequestVFX has filled in the victim's position; the point of contact replaces it
            // before the request is served.
            request.Get<SpawnVFXRequest>().position = hit.Get<DamageRequest>().ContactPoint;
        }
    }
};
KR_SYSTEM(VFXOnDamageSystem);

class VFXOnDieSystem final : public GameSystem {
    Filter<With<VFXOnDie, Die>> _dead{*this};

    void Tick() override {
        for (Entity body : _dead) {
            auto& effects = body.Get<VFXOnDie>();
            // The exchange sets the flag and returns its old value, so a body that stays dead for
            // many ticks asks once. Nothing here clears the flag again.
            if (!std::exchange(effects.isActivate, true)) RequestVFX(body, effects.spawnDatas);
        }
    }
};
KR_SYSTEM(VFXOnDieSystem);

class VFXOnDestroySystem final : public GameSystem {
    Filter<With<VFXOnDestroy, DestroyImmediateSelfRequest>> _ending{*this};

    void Tick() override {
        for (Entity entity : _ending) RequestVFX(entity, entity.Get<VFXOnDestroy>().spawnDatas);
    }
};
KR_SYSTEM(VFXOnDestroySystem);

/// Serves every request whose delay is over. Effects whose target is gone play unturned, where they were asked for.
class SpawnVFXSystem final : public GameSystem {
    // An ActionDelayTimer on the request's entity holds it back until that component is gone.
    Filter<With<SpawnVFXRequest>, Without<ActionDelayTimer>> _requests{*this};
    KRInject<VFXService> _effects{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto target = TargetOf<SpawnVFXRequest>(request);
            // Left null when the target no longer resolves; Play and RotationOf both test for
            // that.
            const Ref<SceneObject> frame = target ? &ObjectOf(*target) : nullptr;
            const auto& wanted = request.Get<SpawnVFXRequest>();
            for (const VFXSpawnData& effect : wanted.spawnData) Play(effect, wanted.position, frame);
            // Comes after the loop, which still reads the request, and keeps the next tick from
            // playing it again.
            request.Delete<SpawnVFXRequest>();
        }
    }

    void Play(const VFXSpawnData& effect, Vec3 position, Ref<SceneObject> frame) const {
        const int count = effect.isCountRange ? RandomService::Range(effect.count, effect.maxCount) : effect.count;
        for (int i = 0; i < count; ++i) {
            // The random point decides the place on the ground, while the height comes from the
            // request: a y of 1 with an offset of 0.5 gives 1.5 for each copy.
            const Vec3 place = WithY(GetRandomPointOnRadius(position, effect.spawnRadius), position.y + effect.offsetY);
            const Ref<SceneObject> object = _effects->PlayVFX(effect.vfxTag, place, RotationOf(effect, frame));
            if (object && frame && effect.isSpecialPosition && EntityOf(*object)) {
                // Overrides the random place, so all copies of such an effect land on the same
                // point, given in the target's own space.
                object->SetPosition(frame->TransformPoint(effect.specialPosition));
            }
        }
    }

    static Quat RotationOf(const VFXSpawnData& effect, Ref<SceneObject> frame) {
        if (!frame) return kIdentity;
        // The angles are added axis by axis: a target turned by 90 degrees about y and an effect
        // with 45 give 135.
        return effect.isSpecialRotation ? FromEuler(ToEuler(frame->Rotation()) + effect.rotation) : frame->Rotation();
    }
};
KR_SYSTEM(SpawnVFXSystem);

}  // namespace game
