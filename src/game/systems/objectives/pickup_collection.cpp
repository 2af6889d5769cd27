/*
 * Turns pickups whose countdown is over into gains. Each is claimed, made undetectable and marked,
 * then credited according to its kind. Those with a collector get a StackMove, which
 * MovementPickupsSystem plays out before it asks for their destruction. Bombs and keys have their
 * own order of steps: a bomb never flies, and a key is reported by a request that also makes its
 * view appear on the holder.
 */
#include "engine/tween/tween.h"
#include "game/ids/tags.h"
#include "game/model/abilities/passives.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/effects/vfx.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/waves/waves.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/pickup_systems.h"
#include "game/systems/objectives/pickups.h"

namespace game {
namespace {

/// Pickups of a kind whose countdown is over. One of several kinds goes to the first system that claims it.
template <class... Kind>
using Ready = Filter<With<Pickup, Collectable, PickupObserver, ColliderRef, Kind...>,
                     Without<TrackablePickupTimer, StackMove, IgnorePickUpTimer>>;

/// False for a pickup whose countdown was cancelled.
bool Collect(Entity pickup) {
    // The claim comes first because it can succeed only once per countdown. A pickup may stay in
    // the Ready filters afterwards, and this test keeps it from being credited again.
    if (!ClaimPickup(pickup)) return false;
    SetDetectable(pickup, false);
    // The mark makes PickupToggleActivationSystem ignore the pickup if it enters a zone again.
    pickup.Add<Pickupped>();
    return true;
}

}  // namespace

/// Credits a kind of pickup and sends it flying into its collector. Without a collector it stays where it is.
template <class... Kind>
class CollectionSystem : public GameSystem {
protected:
    void Tick() override {
        for (Entity pickup : _ready) {
            // IsWanted has to be asked before Collect, which would use up the claim. It is asked
            // anew for each pickup.
            if (!IsWanted() || !Collect(pickup)) continue;
            // Credit does not depend on the collector, so a pickup whose collector is gone still
            // counts.
            Credit(pickup);
            if (const auto collector = CollectorOf(pickup)) {
                PlaySound(KRTags::Audio__PickupItem);
                FlyToCollector(pickup, *collector, Arrival::Vanishes);
            }
        }
    }

private:
    /// While it is false the pickups wait, ready.
    virtual bool IsWanted() const { return true; }
    virtual void Credit(Entity pickup) const = 0;

    Ready<Kind...> _ready{*this};
};

/// Cash and blueprints.
class PickupTemporaryItemSystem final : public CollectionSystem<TemporaryItem, Cost> {
    void Credit(Entity item) const override {
        // Goes through a request and not straight to the service, so that
        // IncreaseTemporaryItemSystem can add the cash bonus.
        RequestLoot(GetWorld(), item.Get<TemporaryItem>().ItemTag, item.Get<Cost>().Value);
    }
};
KR_SYSTEM(PickupTemporaryItemSystem);

class PickupStuffSystem final : public CollectionSystem<StuffRef> {
    KRInject<TemporaryItemService> _loot{*this};

    void Credit(Entity gear) const override {
        _loot->AddStuff({gear.Get<StuffRef>().Stuff, gear.Get<RarityRef>().Rarity}, 1, /*withAddEvent=*/false);
    }
};
KR_SYSTEM(PickupStuffSystem);

/// A box is the player's at once, even if the mission is then lost.
class PickupLootBoxSystem final : public CollectionSystem<LootBox, TagRef> {
    KRInject<TemporaryItemService> _loot{*this};
    KRInject<LootBoxService> _lootBoxes{*this};

    // The box is entered twice: in the mission's loot and with LootBoxService.
    void Credit(Entity box) const override {
        _loot->AddLootBox(KindOf(box), 1);
        _lootBoxes->AddLootBox(KindOf(box), 1);
    }
};
KR_SYSTEM(PickupLootBoxSystem);

/// Heals the whole squad. A chest is left lying while nobody is hurt.
class PickupMedicineChestsSystem final : public CollectionSystem<MedicineChest> {
    Filter<With<WaveTarget, Health, Init>, Without<Die>> _squad{*this};

    // One hurt unit is enough. With no living squad the answer is false, and the chest waits.
    bool IsWanted() const override {
        for (Entity unit : _squad) {
            if (unit.Get<Health>().value < unit.Get<Health>().maxValue) return true;
        }
        return false;
    }

    // PercentValue is a fraction, the ability's Coefficient a percentage, and both are taken of
    // the unit's full health. With 200 health, a chest of 0.3 and a coefficient of 10, the unit is
    // healed by 60 + 20 = 80. Each unit uses its own bonus.
    void Credit(Entity chest) const override {
        for (Entity unit : _squad) {
            const float full = unit.Get<Health>().maxValue;
            const auto* bonus = unit.TryGet<HealModifierAbilityData>();
            HealWithEffect(
                unit, full * chest.Get<MedicineChest>().PercentValue + full * (bonus ? bonus->Coefficient : 0) * 0.01f);
        }
    }
};
KR_SYSTEM(PickupMedicineChestsSystem);

/// A defused bomb stays where it is.
class DefusingBombSystem final : public GameSystem {
    Ready<Bomb, TagRef, Cost> _bombs{*this};

    void Tick() override {
        for (Entity bomb : _bombs) {
            if (!Collect(bomb)) continue;
            // Takes the mark off the bomb as a target, since the bomb itself stays in the level.
            Raise<DeactivateTargetNotificationRequest>(bomb.Pack());
            PlaySound(KRTags::Audio__PickupItem);
            ShowDefused(bomb);
            CreditMissionItem(bomb);
        }
    }

    static void ShowDefused(Entity entity) {
        const auto& bomb = entity.Get<Bomb>();
        bomb.BombGraphicOn->SetActive(false);
        bomb.BombGraphicOff->SetActive(true);
        // The effect is placed at the defused graphic, which may lie away from the entity's own
        // position.
        RequestVFX(entity, bomb.DefuseVFX).Get<SpawnVFXRequest>().position = bomb.BombGraphicOff->Position();
    }
};
KR_SYSTEM(DefusingBombSystem);

/// Keys, which count only when there is a collector to hold them.
class PickupLevelItemsSystem final : public GameSystem {
    Ready<LevelItem> _keys{*this};

    void Tick() override {
        for (Entity key : _keys) {
            if (!Collect(key)) continue;
            PlaySound(KRTags::Audio__PickupItem);
            if (const auto collector = CollectorOf(key)) {
                FlyToCollector(key, *collector, Arrival::Vanishes);
                // The request carries a packed reference, because the key is destroyed at the end
                // of its flight.
                Raise<CollectLevelItemRequest>(key.Pack());
            }
        }
    }
};
KR_SYSTEM(PickupLevelItemsSystem);

/// Flies what was collected or handed over to its target, which may be moving.
class MovementPickupsSystem final : public GameSystem {
    Filter<With<Pickup, StackMove>, Without<IgnorePickUpTimer>> _flying{*this};

    void Tick() override {
        for (Entity pickup : _flying) {
            auto& flight = pickup.Get<StackMove>();
            // Without a target point the flight counts as finished at once, and Advance, which
            // reads that point, is not called.
            if (flight.TargetPoint && !Advance(ObjectOf(pickup), flight)) continue;
            if (flight.DestroyOnComplete) pickup.GetOrAdd<DestroySelfRequest>().Delay = 0;
            // Comes last, since flight refers to this component and is read above.
            pickup.Delete<StackMove>();
        }
    }

    /// True once it has arrived.
    static bool Advance(SceneObject& object, StackMove& flight) {
        // Detached before Pose stores the starting scale, so that a former parent no longer
        // affects the position, rotation or scale.
        if (object.Parent()) object.SetParent(nullptr);
        Pose(object, flight);
        // The pose is set before the timer moves on, so the end pose is shown before arrival. With
        // a MaxTimer of 0.5 and steps of 0.2 s, the calls pose at 0, 0.4, 0.8 and 1, and the
        // fourth one arrives.
        if (flight.Timer < flight.MaxTimer) {
            flight.Timer += Time::SmoothDelta();
            return false;
        }
        // Once attached, the object moves along with its target.
        object.SetParent(flight.TargetPoint);
        object.SetLocalPosition(kZero);
        object.SetLocalRotation(kIdentity);
        return true;
    }

    static void Pose(SceneObject& object, StackMove& flight) {
        // The start is stored on the first call only; later calls must blend from the same start.
        if (!flight.StartPosition) flight.StartPosition = object.Position();
        if (!flight.StartRotation) flight.StartRotation = object.Rotation();
        if (!flight.StartScale) flight.StartScale = object.LocalScale();

        // A flight without duration is at its end immediately, which also avoids a division by
        // zero.
        const float t = flight.MaxTimer > 0 ? Clamp01(flight.Timer / flight.MaxTimer) : 1;
        // The target's position is read on every call, so a moving target is followed. The height
        // curve is given the seconds flown, not the share t.
        object.SetPosition(Slerp(*flight.StartPosition, flight.TargetPoint->Position(), t) +
                           kUp * flight.MoveCurve.Evaluate(flight.Timer));
        object.SetRotation(Slerp(*flight.StartRotation, flight.TargetPoint->Rotation(), t));
        object.SetLocalScale(Slerp(*flight.StartScale, flight.TargetScale, t));
    }
};
KR_SYSTEM(MovementPickupsSystem);

/// Shows the keys that have been found on whoever holds them.
class ToggleCollectedItemsViewsSystem final : public GameSystem {
    static constexpr float kPopTime = 0.3f;  // seconds

    Filter<With<CollectLevelItemRequest>> _finds{*this};
    Filter<With<CollectedItemsViewsHolder>> _holders{*this};
    Filter<With<CollectedItemsViewsHolder>, Without<Init>> _newHolders{*this};
    Filter<With<CollectedItemsData>> _keyRings{*this};

    void Tick() override {
        const auto keyRing = _keyRings.First();
        // Views are looked at only after a find or for a new holder. The key must therefore be in
        // CollectedItemsData by the time this runs on a tick with the request.
        if (!keyRing || (_finds.IsEmpty() && _newHolders.IsEmpty())) return;
        for (Entity holder : _holders) {
            for (const Ref<SceneObject>& view : holder.Get<CollectedItemsViewsHolder>().Objects) {
                if (!view->IsActive() && IsFound(*view, keyRing->Get<CollectedItemsData>())) PopUp(*view);
            }
        }
    }

    // A view object without an entity or a CollectedItemView counts as not found and stays hidden.
    bool IsFound(const SceneObject& object, const CollectedItemsData& found) const {
        const auto entity = EntityOf(object);
        const auto* view = entity ? entity->TryGet<CollectedItemView>() : nullptr;
        return view && found.Items.Contains(view->ItemTag);
    }

    static void PopUp(SceneObject& view) {
        view.SetActive(true);
        // The present scale is read as the goal before the tween sets the start to zero, so the
        // view grows to its own size.
        Tween::Scale(view, view.LocalScale(), kPopTime).From(kZero).Ease(Ease::OutBounce);
    }
};
KR_SYSTEM(ToggleCollectedItemsViewsSystem);

}  // namespace game
