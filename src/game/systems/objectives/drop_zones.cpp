/*
 * Turns standing in a drop zone into a quickening row of throws and shows those that name an item.
 * The first system keeps the rhythm in the zone's DropZone component and raises a DropRequest for
 * each beat that has a sender. The second reads such requests, whoever raised them, and spawns an
 * object that flies to the target and is destroyed soon after. The request carries the zone along,
 * which is how the second system finds the sound to play.
 */
#include "engine/tween/tween.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/sounds.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/player/player.h"
#include "game/services/core/input_service.h"
#include "game/services/core/random_service.h"
#include "game/services/level/item_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/drop_systems.h"
#include "game/systems/objectives/zone_users.h"

namespace game {

/// Has whoever stands still in a drop zone throw, faster and faster.
class DropZoneSystem final : public GameSystem {
    static constexpr float kSpeedUp = 0.01f;  // seconds off the pause, for each throw so far
    static constexpr int kBundle = 5;         // A scaled amount is a multiple of it.

    Filter<With<DropZone>> _zones{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            auto& rhythm = zone.Get<DropZone>();
            if (!zone.Has<CanInteract>()) {
                // Leaving the zone resets the rhythm. Merely moving inside it does not: the throws
                // pause and then go on at the pace reached.
                rhythm.step = 0;
            } else if (_input->Direction() == Vec2(0) && !zone.Has<DropDelayTimer>()) {
                // Uses the step before it is raised: with a delayBetweenDrop of 0.3 the first
                // pause is 0.3 seconds, and the eleventh, at step 10, is 0.2.
                StartTimer<DropDelayTimer>(zone, rhythm.delayBetweenDrop - kSpeedUp * static_cast<float>(rhythm.step));
                ++rhythm.step;
                // The beat is spent even when there is no sender, as the timer and the step have
                // already moved on.
                if (const auto sender = LastAtPeace(zone)) RequestDrop(zone, *sender);
            }
        }
    }

    // The last visitor in the zone's list without an AttackTarget; none when the list is empty or
    // all of them have a target.
    std::optional<Entity> LastAtPeace(Entity zone) const {
        std::optional<Entity> last;
        for (Entity visitor : UnpackAll(GetWorld(), zone.Get<CanInteract>().InteractingPackedEntities)) {
            if (!visitor.Has<AttackTarget>()) last = visitor;
        }
        return last;
    }

    /// None when the object is no entity.
    PackedEntity GetTargetEntity(const SceneObject& object) const {
        const auto target = EntityOf(object);
        return target ? target->Pack() : PackedEntity{};
    }

    void RequestDrop(Entity zone, Entity sender) const {
        const auto& rhythm = zone.Get<DropZone>();
        auto& drop = Raise<DropRequest>(GetTargetEntity(*rhythm.dropTarget));
        drop.StartPos = PositionOf(zone);
        drop.TargetPos = rhythm.dropTarget->Position();
        // The step already counts this throw, and the integer division rounds it down to a bundle:
        // step 3 gives 1, step 5 gives 5 and step 12 gives 10. Unscaled zones give 1 each time.
        drop.Value = rhythm.isDropScaled && rhythm.step >= kBundle ? rhythm.step / kBundle * kBundle : 1;
        drop.ActorPackedEntity = zone.Pack();
        drop.SenderPackedEntity = sender.Pack();
    }
};
KR_SYSTEM(DropZoneSystem);

/// Shows a throw that names an item: it tumbles to the target and shrinks away.
class ApplyDropZoneGraphicSystem final : public GameSystem {
    static constexpr float kStray = 1.5f, kArcHeight = 5;                                                 // metres
    // The times fit together: the shrinking starts at 0.55 and takes 0.15, so it ends at 0.7 with
    // the flight, and the object lives 0.3 seconds longer. Change one and check the others.
    static constexpr float kFlightTime = 0.7f, kShrinkDelay = 0.55f, kShrinkTime = 0.15f, kLifetime = 1;  // seconds

    Filter<With<DropRequest>> _requests{*this};
    Filter<With<Player, Character>> _players{*this};
    KRInject<IItemService<int>> _items{*this};

    void Tick() override {
        for (Entity request : _requests) {
            if (request.Get<DropRequest>().ItemTag.IsSet()) Show(request);
        }
    }

    void Show(Entity request) const {
        const auto& drop = request.Get<DropRequest>();
        const SceneObject* player = GetPlayerTransform();
        const Quat rotation = player ? player->Rotation() : kIdentity;
        const SceneObject& object = SpawnObject(*_pools, _items->GetPrefab(drop.ItemTag), {drop.StartPos, rotation});
        if (const auto zone = Unpack(drop.ActorPackedEntity); zone && zone->Has<SoundOnRequest>()) {
            GetWorld().Create(PlaySoundRequest(zone->Get<SoundOnRequest>().audioTag, request.Pack()));
        }
        const Entity item = RequireEntity(object, GetWorld());
        Tumble(ObjectOf(item), drop.TargetPos + kRight * RandomService::Range(-kStray, kStray));
        // Keeps the item from being picked up for as long as it is in the air.
        StartTimer<IgnorePickUpTimer>(item, kFlightTime);
        item.GetOrAdd<DestroySelfRequest>().Delay = kLifetime;
    }

    // Null when there is no player; Show then spawns the item unrotated.
    const SceneObject* GetPlayerTransform() const {
        const auto player = _players.First();
        return player ? &ObjectOf(*player) : nullptr;
    }

    static void Tumble(SceneObject& item, Vec3 landing) {
        // The object comes from a pool, so movements from an earlier use are stopped before new
        // ones begin.
        Tween::StopAll(item);
        Tween::Jump(item, landing, kArcHeight, 1, kFlightTime).Ease(Ease::Linear);
        Tween::Rotate(item, FromEuler(GetRandomVector()), kFlightTime).Ease(Ease::Linear);
        Tween::Scale(item, kZero, kShrinkTime).Ease(Ease::Linear).Delay(kShrinkDelay);
    }
};
KR_SYSTEM(ApplyDropZoneGraphicSystem);

}  // namespace game
