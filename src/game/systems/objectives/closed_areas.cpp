/*
 * Hides what is put into a locked area and brings it out when the area opens. Two base classes
 * match request entities to locked areas and call Receive or Open, and each derived system does
 * one part of the work there. Arrivals are recorded in the area's HiddenObjectsInArea, which the
 * opening systems then go through. The area's Lock is the gate for both sides: once it is removed,
 * lookups by tag no longer find the area, so its removal has to come last.
 */
#include "game/systems/objectives/closed_areas.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/ids/events.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/targeting.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/movement/patrol.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/services/core/entity_search.h"
#include "game/systems/battle/figure.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/closed_area_systems.h"

namespace game {
namespace {

/// Nothing in a closed area should end before the area opens.
std::optional<Entity> UnpackOrReport(World& world, PackedEntity packed) {
    const auto entity = world.Unpack(packed);
    if (!entity) Log::Error("Couldn't unpack {}", packed.id);
    return entity;
}

}  // namespace

void UnlockAreasBehind(Entity opener) {
    const auto* areas = opener.TryGet<UnlockClosedArea>();
    if (!areas) return;
    auto& request = opener.GetWorld().NewEntity().Add<UnlockClosedAreaRequest>();
    request.TargetPackedEntity = opener.Pack();
    request.areasTags = areas->areasTags;
    // The tags are read through a pointer into this component, so it can go only after they have
    // been assigned. Its absence makes a second call return early, and the opener asks only once.
    opener.Delete<UnlockClosedArea>();
}

void RemoveAttentionSign(Entity enemy) {
    const auto* link = enemy.TryGet<AttentionSignLink>();
    if (!link) return;
    if (const auto sign = UnpackOrReport(enemy.GetWorld(), link->signPackedEntity))
        sign->GetOrAdd<DestroySelfRequest>();
    // The link goes even if the sign could not be found, so the error is not reported again for
    // the same enemy.
    enemy.Delete<AttentionSignLink>();
}

class ClosedAreaSystem : public GameSystem {
protected:
    std::optional<Entity> FindLockedArea(const KRTag& areaTag) const {
        return GetSingleEntityWithCondition<TagRef>(_lockedAreas,
                                                    [&](const TagRef& area) { return HasTag(area.tags, areaTag); });
    }

private:
    // Lock is part of the filter, so an area that has opened is no longer found, neither for
    // arrivals nor for another opening.
    Filter<With<ClosedArea, Lock, TagRef>> _lockedAreas{*this};
};

/// Handles each object that arrives in a locked area. One whose area is open already is left alone.
class AreaArrivalSystem : public ClosedAreaSystem {
    Filter<With<AttachToAreaRequest>> _requests{*this};

    void Tick() final {
        // The request is left in place, because each of the arrival systems has to see it.
        for (Entity request : _requests) {
            const auto area = FindLockedArea(request.Get<AttachToAreaRequest>().areaTag);
            const auto occupant = TargetOf<AttachToAreaRequest>(request);
            if (area && occupant) Receive(*area, *occupant);
        }
    }

    virtual void Receive(Entity area, Entity occupant) const = 0;
};

class AttachObjectsToAreaSystem final : public AreaArrivalSystem {
    void Receive(Entity area, Entity occupant) const override {
        area.Get<ClosedArea>().HiddenObjectsInArea.Add(occupant.Pack());
    }
};
KR_SYSTEM(AttachObjectsToAreaSystem);

/// Hides an enemy, and leaves a sign in its place.
class PrepareEnemyOnAttachAreaSystem final : public AreaArrivalSystem {
    void Receive(Entity, Entity enemy) const override {
        if (!enemy.Has<Enemy>()) return;
        if (const auto* bar = enemy.TryGet<HealthBar>()) bar->root->SetActive(false);
        ShowFigure(enemy, false);
        // PrepareTargetNotificatorOnAttachAreaSystem locks the same enemy, so the tag may be there
        // already, whichever of the two runs first.
        enemy.GetOrAdd<Lock>();
        // An enemy that arrives again keeps its first sign. A second one would overwrite the link,
        // and RemoveAttentionSign could then no longer reach the first.
        if (enemy.Has<AttentionSignLink>()) return;

        const Entity sign =
            SpawnEntity(KRPrefabs::Other__EnemyAttentionSign, {.Position = PositionOf(enemy), .Rotation = kIdentity});
        enemy.Add<AttentionSignLink>().signPackedEntity = sign.Pack();
    }
};
KR_SYSTEM(PrepareEnemyOnAttachAreaSystem);

/// A locked target gets no marker for being on screen.
class PrepareTargetNotificatorOnAttachAreaSystem final : public AreaArrivalSystem {
    // This locks whatever arrives, not only entities with a TargetNotification.
    void Receive(Entity, Entity occupant) const override { occupant.GetOrAdd<Lock>(); }
};
KR_SYSTEM(PrepareTargetNotificatorOnAttachAreaSystem);

/// Handles each locked area that is asked to open.
class AreaOpeningSystem : public ClosedAreaSystem {
protected:
    // The result is a separate list, so callers can add and delete components on the occupants
    // while they go through it. Occupants that no longer exist are logged and left out.
    std::vector<Entity> OccupantsOf(Entity area) const {
        std::vector<Entity> occupants;
        for (const PackedEntity hidden : area.Get<ClosedArea>().HiddenObjectsInArea) {
            if (const auto occupant = UnpackOrReport(GetWorld(), hidden)) occupants.push_back(*occupant);
        }
        return occupants;
    }

private:
    Filter<With<UnlockClosedAreaRequest>> _requests{*this};

    void Tick() final {
        for (Entity request : _requests) {
            // One request can open several areas. A tag whose area is already open is passed over,
            // and the rest are still handled.
            for (const KRTag& areaTag : request.Get<UnlockClosedAreaRequest>().areasTags) {
                if (const auto area = FindLockedArea(areaTag)) Open(*area, areaTag);
            }
        }
    }

    virtual void Open(Entity area, const KRTag& areaTag) const = 0;
};

/// Shows the hidden characters and sets them on the player.
class UnlockCharactersOnClosedAreaSystem final : public AreaOpeningSystem {
    void Open(Entity area, const KRTag&) const override {
        for (Entity occupant : OccupantsOf(area)) {
            // Other occupants keep their Lock here; UnlockNotificationTargetOnClosedAreaSystem
            // releases those with a TargetNotification.
            if (!occupant.Has<Character>()) continue;
            ShowFigure(occupant, true);
            RemoveAttentionSign(occupant);
            // ApplyMovementSystem sends chasers on even while they are Idle, so an enemy that was
            // standing about can set off.
            occupant.GetOrAdd<ChasePlayer>();
            occupant.Delete<Lock>();
        }
    }
};
KR_SYSTEM(UnlockCharactersOnClosedAreaSystem);

class UnlockNotificationTargetOnClosedAreaSystem final : public AreaOpeningSystem {
    void Open(Entity area, const KRTag&) const override {
        for (Entity occupant : OccupantsOf(area)) {
            if (occupant.Has<TargetNotification>()) occupant.Delete<Lock>();
        }
    }
};
KR_SYSTEM(UnlockNotificationTargetOnClosedAreaSystem);

/// Fades the area's cover and announces it. It runs after the two above, which need the area still locked.
class UnlockClosedAreaSystem final : public AreaOpeningSystem {
    void Open(Entity area, const KRTag& areaTag) const override {
        if (!area.Has<RendererRef>()) return;
        // With the Lock gone, a later request for the same tag does not start the fade again.
        area.Delete<Lock>();
        for (const Ref<Renderer>& cover : area.Get<RendererRef>().instances) FadeOut(*cover, area.Get<ClosedArea>());
        // The announcement comes as the fade begins, so listeners should not expect the cover to
        // be gone yet.
        Broadcast(KREvents::Game__ClosedAreaUnlocked, areaTag);
    }

    static void FadeOut(Renderer& cover, const ClosedArea& area) {
        const auto setAlbedo = [&cover](float albedo) { cover.SetFloat(Material::kAlbedo, albedo); };
        // The cover is set to full at once, so that it does not depend on when the tween takes its
        // first step. With a linear ease and an openDuration of 2 seconds, the value is 0.75 after
        // half a second.
        setAlbedo(1);
        Tween::Float(cover, 1, 0, area.openDuration, setAlbedo).Ease(area.ease);
    }
};
KR_SYSTEM(UnlockClosedAreaSystem);

}  // namespace game
