/*
 * Moves spawned objects through their life by adding marks to their entities. A delay, from
 * AutoDestroy or from a DestroyRequest on a separate entity, is counted down until it becomes
 * DestroyImmediateSelfRequest. DestroySystem acts on that mark alone, so both ways of ending an
 * object meet there.
 */
#include "korvane/ecs/lifecycle_systems.h"

#include "engine/tween/tween.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/pools/pools_service.h"

namespace korvane {

/// Starts the countdown of an object that ends by itself, once per spawn.
class AutoDestroySystem final : public KRECSSystem {
    // DestroySelfRequest outlasts its delay, so excluding it keeps the countdown from starting
    // again within the same spawn.
    Filter<With<AutoDestroy, Spawned>, Without<DestroySelfRequest>> _fresh{*this};

    bool OnlyWalksItsFilters() const override { return true; }
    void Tick() override {
        for (Entity entity : _fresh) entity.Add<DestroySelfRequest>().Delay = entity.Get<AutoDestroy>().delay;
    }
};
KR_SYSTEM(AutoDestroySystem);

/// Stands after the set-up systems, which act on whatever has no Init yet.
class InitSystem final : public KRECSSystem {
    Filter<With<NeedInit, Spawned>, Without<Init, InitDelayTimer>> _ready{*this};

    bool OnlyWalksItsFilters() const override { return true; }
    void Tick() override {
        for (Entity entity : _ready) entity.Add<Init>();
    }
};
KR_SYSTEM(InitSystem);

class DestroyTimerSystem final : public KRECSSystem {
    Filter<With<DestroySelfRequest>, Without<DestroyImmediateSelfRequest>> _ending{*this};
    Filter<With<DestroyRequest>> _requests{*this};

    bool OnlyWalksItsFilters() const override { return true; }
    void Tick() override {
        for (Entity entity : _ending) {
            // Time comes off before the test, so a Delay of 0 ends in the first pass. With frames
            // of 0.02, a Delay of 0.05 goes to 0.03, 0.01, then -0.01, and ends in the third.
            if (CountDown(entity.Get<DestroySelfRequest>().Delay)) entity.Add<DestroyImmediateSelfRequest>();
        }
        for (Entity request : _requests) {
            if (CountDown(request.Get<DestroyRequest>().Delay)) CarryOut(request);
        }
    }

    void CarryOut(Entity request) const {
        const auto target = Unpack(request.Get<DestroyRequest>().TargetPackedEntity);
        // GetOrAdd, because the loop above or another request may have marked the target already.
        // A target that is gone or not Spawned is left alone, and the request still ends.
        if (target && target->Has<Spawned>()) target->GetOrAdd<DestroyImmediateSelfRequest>();
        request.Destroy();
    }
};
KR_SYSTEM(DestroyTimerSystem);

/// Gives an object back to its pool, or destroys it when no pool takes it.
class DestroySystem final : public KRECSSystem {
    Filter<With<DestroyImmediateSelfRequest, Spawned>> _ended{*this};
    KRInject<IKRPoolsService> _pools{*this};

    bool OnlyWalksItsFilters() const override { return true; }
    void Tick() override {
        for (Entity entity : _ended) {
            SceneObject& object = ObjectOf(entity);
            Tween::StopAll(object);
            // When a pool takes the object, neither it nor its entity is destroyed here.
            if (_pools->Despawn(object)) continue;
            object.Destroy();
            entity.Destroy();
        }
    }
};
KR_SYSTEM(DestroySystem);

}  // namespace korvane
