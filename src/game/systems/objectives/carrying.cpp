#include "engine/animation/rig.h"
#include "engine/tween/tween.h"
#include "game/ids/tags.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/guidance/notifications.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/agent.h"
#include "game/systems/objectives/carrying_systems.h"
#include "game/systems/objectives/loads.h"
#include "game/systems/objectives/pickups.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

constexpr float kReach = 2;  // metres, from a carrier to a load that it can lift

/// Overrides the place in the formation that the comrade was given earlier in the frame.
void Steer(Entity comrade, Vec3 destination, float stoppingDistance) {
    NavMeshAgent& agent = AgentOf(comrade);
    agent.SetSpeed(comrade.Get<MoveSpeed>().value);
    agent.SetStoppingDistance(stoppingDistance);
    comrade.Get<Movement>().TargetPosition = destination;
}

/// The carrier's load, until it has been lifted.
std::optional<Entity> LoadToFetch(Entity carrier) {
    const auto load = LoadOf(carrier);
    return load && !load->Has<IsDragging>() ? load : std::nullopt;
}

}  // namespace

/// Walks a comrade to its load, unless it is fighting.
class MoveTowardsToDragTargetSystem final : public GameSystem {
    static constexpr float kTurnRate = 10;

    Filter<With<Comrade, Character, Spawned, Init, DragTarget>,
           Without<Player, AttackTarget, CanControl, Saving, AttackTargetAggressiveTimer, Die>>
        _comrades{*this};

    void Tick() override {
        for (Entity comrade : _comrades) {
            const auto load = LoadToFetch(comrade);
            if (!load) continue;
            Steer(comrade, PositionOf(*load), kReach);
            auto& look = comrade.GetOrAdd<LookAtDirection>();
            look.Direction = PositionOf(*load) - PositionOf(comrade);
            look.AccelerationRotation = kTurnRate;
        }
    }
};
KR_SYSTEM(MoveTowardsToDragTargetSystem);

/// Walks a comrade that has been sent off to the van.
class MoveTowardsToSafeZoneSystem final : public GameSystem {
    static constexpr float kStoppingDistance = 0.5f;  // metres

    Filter<With<Comrade, Character, Spawned, Init, DragTarget, Saving>, Without<Player, CanControl, Die>> _sent{*this};
    Filter<With<EvacuationZone>> _vans{*this};

    void Tick() override {
        const auto van = _vans.First();
        for (Entity comrade : _sent) Steer(comrade, van ? PositionOf(*van) : kZero, kStoppingDistance);
    }
};
KR_SYSTEM(MoveTowardsToSafeZoneSystem);

/// A comrade on an errand does not turn on its attacker.
class RemoveAggressiveFromDraggingComradesSystem final : public GameSystem {
    Filter<With<Comrade, Character, DragTarget, AttackTargetAggressiveTimer>> _provoked{*this};

    void Tick() override {
        for (Entity comrade : _provoked) comrade.Delete<AttackTargetAggressiveTimer>();
    }
};
KR_SYSTEM(RemoveAggressiveFromDraggingComradesSystem);

/// Lifts a load that has come within reach.
class StartDragObjectsSystem final : public GameSystem {
    static constexpr float kPopTime = 0.8f;  // seconds

    Filter<With<Character, DragTarget, DragHolderPoint, Init, Spawned>> _carriers{*this};

    void Tick() override {
        for (Entity carrier : _carriers) {
            const auto load = LoadToFetch(carrier);
            if (load && DistanceXZ(PositionOf(carrier), PositionOf(*load)) <= kReach) Lift(carrier, *load);
        }
    }

    void Lift(Entity carrier, Entity load) const {
        load.Delete<StackMove>();
        load.Add<IsDragging>();
        Raise<DeactivateTargetNotificationRequest>(load.Pack());
        Hold(ObjectOf(load), *carrier.Get<DragHolderPoint>().TransformPoint);
        SetCarriedPose(load, true);

        if (!carrier.Has<MobilityFireAvailable>()) carrier.GetOrAdd<AttackForbidden>();
        carrier.Add<StartDragRequest>();
        PlaySound(KRTags::Audio__Pickup_hostage);
    }

    static void Hold(SceneObject& load, SceneObject& hands) {
        load.SetParent(hands);
        load.SetLocalPosition(kZero);
        load.SetLocalRotation(kIdentity);
        Tween::Scale(load, kOne, kPopTime).From(kZero).Ease(Ease::OutBounce);
    }
};
KR_SYSTEM(StartDragObjectsSystem);

/// Puts away the weapon of a carrier that cannot shoot, until it is rid of its load.
class ToggleDraggingWeaponSystem final : public GameSystem {
    Filter<With<StartDragRequest, Character, AttackForbidden>> _burdened{*this};
    Filter<With<StopDragRequest, Character>> _relieved{*this};

    void Tick() override {
        for (Entity carrier : _burdened) SetArmed(carrier, false);
        for (Entity carrier : _relieved) SetArmed(carrier, true);
    }

    void SetArmed(Entity carrier, bool armed) const {
        if (const auto* weapons = carrier.TryGet<WeaponContainer>()) {
            if (const auto weapon = Unpack(weapons->CurrentWeaponPackedEntity)) ObjectOf(*weapon).SetActive(armed);
        }
        if (const auto* weaponless = carrier.TryGet<WeaponlessData>()) weaponless->IconObject->SetActive(!armed);
    }
};
KR_SYSTEM(ToggleDraggingWeaponSystem);

/// Raises the left arm from the moment that a load is assigned.
class CharacterDragHostageAnimationSystem final : public GameSystem {
    static constexpr float kBlendRate = 2;  // per second

    Filter<With<DragHolderPoint, Character, IKRigRef, Init, Spawned>, Without<Die>> _characters{*this};

    void Tick() override {
        for (Entity character : _characters) {
            const Ref<TwoBoneConstraint>& arm = character.Get<IKRigRef>().leftArmConstraint;
            const float goal = character.Has<DragTarget>() ? 1 : 0;
            if (arm) arm->SetWeight(Lerp(arm->Weight(), goal, kBlendRate * Time::Delta()));
        }
    }
};
KR_SYSTEM(CharacterDragHostageAnimationSystem);

/// Drops the load of a carrier that has fallen, to be picked up again, and frees a carrier whose load is gone.
class CancelDragObjectsSystem final : public GameSystem {
    Filter<With<DragTarget>> _carriers{*this};

    void Tick() override {
        for (Entity carrier : _carriers) {
            const auto load = LoadOf(carrier);
            if (!load) {
                Dismiss(carrier);
            } else if (carrier.Has<Die>() || carrier.Has<DestroyImmediateSelfRequest>()) {
                CancelDrag(carrier, *load);
            }
        }
    }

    static void CancelDrag(Entity carrier, Entity load) {
        carrier.Delete<DragTarget>();
        carrier.GetOrAdd<StopDragRequest>();

        SceneObject& object = ObjectOf(load);
        object.SetParent(nullptr);
        object.SetRotation(kIdentity);
        object.SetPosition(PositionOf(carrier));
        SetCarriedPose(load, false);
        SetDetectable(load, true);
        load.Delete<StackMove>();  // It would fly on, and go into the pool with the player's body.
        load.Delete<IsDragging>();
        load.Delete<IsBusy>();
        load.Delete<PickupObserver>();
    }
};
KR_SYSTEM(CancelDragObjectsSystem);

}  // namespace game
