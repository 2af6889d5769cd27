/*
 * Lets a locked zone open once the items it requires have been collected. The first system
 * compares each zone's required tags with the collected items and writes the answer as the CanWork
 * tag. The second looks only at zones that carry that tag, a Lock and an active trigger, and opens
 * one when a living character uses it. Opening removes the Lock and the trigger, which takes the
 * zone out of the second system's filter, so a later tick does not open it again.
 */
#include "engine/animation/animator.h"
#include "engine/core/list.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/breaching_systems.h"
#include "game/systems/objectives/closed_areas.h"
#include "game/systems/objectives/zone_users.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// A restricted zone works while everything that it asks for has been found.
class ControlAvailableRestrictedZoneSystem final : public GameSystem {
    Filter<With<RestrictedZone, RequiredUnlockItemsData>> _zones{*this};
    Filter<With<CollectedItemsData>> _collections{*this};

    void Tick() override {
        const auto collection = GetCollectedItemsEntity();
        // Without a collection there is nothing to compare with, and the zones keep the CanWork
        // state they had.
        if (!collection) return;

        const auto isFound = [&](const KRTag& item) {
            return collection->Get<CollectedItemsData>().Items.Contains(item);
        };
        for (Entity zone : _zones) {
            // Every required tag has to be found: a zone that asks for two items stays shut while
            // one is missing. A zone with an empty list passes at once, because all_of is true for
            // no elements.
            SetTag<CanWork>(zone, std::ranges::all_of(zone.Get<RequiredUnlockItemsData>().RequiredItemsTags, isFound));
        }
    }

    /// None outside a mission.
    std::optional<Entity> GetCollectedItemsEntity() const { return _collections.First(); }
};
KR_SYSTEM(ControlAvailableRestrictedZoneSystem);

/// Unlocks a working restricted zone. Its keys stay collected, and are only no longer shown.
class InteractionRestrictedZoneOpenSystem final : public GameSystem {
    Filter<With<InteractionZone, CanInteract, AudioOnAction, KRTrigger3D_Active, AnimatorRef, RestrictedZone, CanWork,
                Lock, RequiredUnlockItemsData>>
        _zones{*this};
    Filter<With<CollectedItemsViewsHolder>> _keyRings{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            for ([[maybe_unused]] Entity character : LivingUsersOf(zone)) Open(zone);
        }
    }

    void Open(Entity zone) const {
        const auto& sounds = zone.Get<AudioOnAction>().audioTags;
        // With several tags the first one is played; with none the zone opens silently.
        if (!sounds.empty()) PlaySound(sounds.front());
        zone.Delete<KRTrigger3D_Active>();
        zone.Delete<Lock>();
        UnlockAreasBehind(zone);
        zone.Get<AnimatorRef>().instance->SetBool(AnimatorHashStrings::IsLock, false);

        const auto& required = zone.Get<RequiredUnlockItemsData>();
        required.ItemsViewHolder->SetActive(false);
        for (Entity keyRing : _keyRings) HideViews(keyRing, required.RequiredItemsTags);
    }

    void HideViews(Entity keyRing, const std::vector<KRTag>& items) const {
        for (const Ref<SceneObject>& object : keyRing.Get<CollectedItemsViewsHolder>().Objects) {
            const auto entity = EntityOf(*object);
            const auto* view = entity ? entity->TryGet<CollectedItemView>() : nullptr;
            // Objects without an entity or without a CollectedItemView are passed over, and so are
            // the views of items that this zone did not ask for.
            if (view && Contains(items, view->ItemTag)) object->SetActive(false);
        }
    }
};
KR_SYSTEM(InteractionRestrictedZoneOpenSystem);

}  // namespace game
