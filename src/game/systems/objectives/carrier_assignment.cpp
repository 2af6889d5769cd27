/*
 * Decides whether a load can be taken, and by whom. An assignment is written on both sides, as
 * DragTarget on the carrier and IsBusy on the load, and the systems in carrying.cpp walk, lift and
 * drop by it. DragTarget also keeps a carrier out of the filters here, so it is not given a second
 * load. CancelDragObjectsSystem has to undo both sides before the load can be assigned again.
 */
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/services/core/vibration_service.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/carrying_systems.h"
#include "game/systems/objectives/pickups.h"

namespace game {

/// Keeps loads from being started on while the whole squad is dead or has its hands full.
class PickupForbidControlSystem final : public GameSystem {
    Filter<With<Pickup, Draggable, Cost, Spawned>, Without<StackMove>> _loads{*this};
    Filter<With<Comrade, Character, Init, Spawned>, Without<Die, DragTarget>> _freeComrades{*this};
    Filter<With<Player, Character, Init, Spawned>, Without<Die, DragTarget>> _freePlayers{*this};

    void Tick() override {
        // The tag is renewed each tick, so it goes as soon as one living member has no DragTarget.
        for (Entity load : _loads) SetTag<PickupForbidden>(load, _freeComrades.IsEmpty() && _freePlayers.IsEmpty());
    }
};
KR_SYSTEM(PickupForbidControlSystem);

/// Gives a load whose countdown is over to a carrier. Without one it waits for the player to come again.
class PickupDraggableItemsSystem final : public GameSystem {
    Filter<With<Pickup, Draggable, PickupObserver, Cost, ColliderRef>,
           Without<TrackablePickupTimer, StackMove, IgnorePickUpTimer>>
        _ready{*this};
    Filter<With<Character, DragHolderPoint, Init, Spawned>, Without<Enemy, Die, DragTarget>> _carriers{*this};
    Filter<With<Character, DragHolderPoint, Init, Spawned, MobilityFireAvailable>,
           Without<Enemy, Die, Player, DragTarget>>
        _shootingCarriers{*this};
    KRInject<IVibrationService> _vibration{*this};

    void Tick() override {
        for (Entity load : _ready) {
            // A load that is already assigned or carried is passed over, so that no second carrier
            // is sent for it.
            if (!ClaimPickup(load) || load.Has<IsBusy>() || load.Has<IsDragging>()) continue;
            if (const auto carrier = ChooseCarrier(load)) {
                Assign(load, *carrier);
                ShowTaken(load);
            } else {
                // Without its observer the load drops out of the filter, so the search is not
                // repeated each tick while everybody is busy.
                load.Delete<PickupObserver>();
            }
        }
    }

    /// A list of preferred kinds shuts everybody else out.
    std::optional<Entity> ChooseCarrier(Entity load) const {
        const auto* preferred = load.TryGet<PickupObserverPriorityList>();
        if (!preferred) return _carriers.First();
        // The order of kinds outweighs the ability to shoot on the move. With a list of A and then
        // B, an ordinary A is taken before a shooting B, and a shooter goes first only within its
        // own kind. If no kind matches, the load gets nobody, even if other carriers are free.
        for (const KRTag& kind : preferred->Value) {
            if (const auto shooter = FirstOfKind(_shootingCarriers, kind)) return shooter;
            if (const auto anybody = FirstOfKind(_carriers, kind)) return anybody;
        }
        return std::nullopt;
    }

    static std::optional<Entity> FirstOfKind(EntitySet carriers, const KRTag& kind) {
        for (Entity carrier : carriers) {
            if (KindOf(carrier) == kind) return carrier;
        }
        return std::nullopt;
    }

    /// A comrade walks to its load, but nothing steers the player, so the load comes flying.
    static void Assign(Entity load, Entity carrier) {
        // CancelDrag makes the load detectable again if its carrier falls.
        SetDetectable(load, false);
        carrier.Add<DragTarget>().Target = load.Pack();
        // MoveTowardsToDragTargetSystem skips comrades that have an AttackTarget, so one left here
        // would keep the comrade from setting out.
        carrier.Delete<AttackTarget>();
        load.Add<IsBusy>().Owner = carrier.Pack();
        if (!carrier.Has<Player>()) return;
        // The flight only brings the load near. StartDragObjectsSystem still does the lifting,
        // once it is within reach.
        if (const auto collector = CollectorOf(load)) FlyToCollector(load, *collector, Arrival::Stays);
    }

    void ShowTaken(Entity load) const {
        if (const auto* bomb = load.TryGet<BombData>()) bomb->ViewObject->SetActive(false);
        if (load.Has<RendererRef>()) RequestMaterial(load, KRTags::Material_Type__Default);
        if (const auto* change = load.TryGet<ChangeGraphicData>()) {
            change->FromGraphic->SetActive(false);
            change->TargetGraphic->SetActive(true);
        }
        // The event and the vibration mark the assignment; a comrade may still have to walk to the
        // load.
        Broadcast(KREvents::Game__MissionItemPickupped);
        _vibration->PlayVibro(KRTags::Vibration__CivilianInteract);
    }
};
KR_SYSTEM(PickupDraggableItemsSystem);

}  // namespace game
