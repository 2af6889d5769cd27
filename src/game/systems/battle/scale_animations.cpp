/*
 * Animates the local scale of objects: growth after spawning, shrinking before destruction, and a
 * pulse that follows a curve. The first two go through SetSize, which works from the InitialScale
 * kept in TransformRef, so repeated frames do not compound.
 */
#include "game/model/effects/motion.h"
#include "game/model/spawning/spawn_points.h"
#include "game/systems/battle/effect_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

constexpr float kScaleTime = 0.2f;  // seconds, in and out

void SetSize(Entity entity, float share) {
    const auto& transform = entity.Get<TransformRef>();
    transform.instance->SetLocalScale(transform.InitialScale * share);
}

}  // namespace

class ScaleAnimationOnSpawnSystem final : public GameSystem {
    Filter<With<SpawnWithScaleAnimation, Spawned>, Without<Scaled>> _growing{*this};

    void Tick() override {
        for (Entity entity : _growing) {
            // The timer is advanced before it is read, so the first frame already shows some size:
            // 0.05 seconds give a share of 0.25.
            const float share = (entity.GetOrAdd<Scaling>().Timer += Time::Delta()) / kScaleTime;
            SetSize(entity, std::min(share, 1.0f));
            if (share < 1) continue;
            entity.Delete<Scaling>();
            // Scaled takes the entity out of the filter; without it the growth would start again
            // on the next tick.
            entity.Add<Scaled>();
        }
    }
};
KR_SYSTEM(ScaleAnimationOnSpawnSystem);

/// Shrinks an object during the last moments of its delay.
class ScaleAnimationOnDestroySystem final : public GameSystem {
    Filter<With<DestroySelfRequest, DestroyWithScaleAnimation>, Without<DestroyImmediateSelfRequest>> _ending{*this};

    void Tick() override {
        for (Entity entity : _ending) {
            const float secondsLeft = entity.Get<DestroySelfRequest>().Delay;
            // With 0.05 seconds left the share is 0.25. At zero or below the full size is set, so
            // a request without any delay does not shrink its object.
            if (secondsLeft <= kScaleTime) SetSize(entity, secondsLeft > 0 ? secondsLeft / kScaleTime : 1);
        }
    }
};
KR_SYSTEM(ScaleAnimationOnDestroySystem);

class ScaleCurveAnimationSystem final : public GameSystem {
    Filter<With<ScaleCurveAnimation>> _pulsing{*this};

    void Tick() override {
        for (Entity entity : _pulsing) {
            auto& pulse = entity.Get<ScaleCurveAnimation>();
            pulse.Graphic->SetLocalScale(pulse.ReferanceScale * pulse.Curve.Evaluate(pulse.CurrentTime));
            pulse.CurrentTime += Time::Delta();
        }
    }
};
KR_SYSTEM(ScaleCurveAnimationSystem);

}  // namespace game
