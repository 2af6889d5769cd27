#pragma once

#include <vector>

#include "engine/core/ordered_set.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

/// A key or the like, which lasts for the mission.
struct LevelItem {};

/// The target is the item.
struct CollectLevelItemRequest : IKREcsRequest {};

/// On an entity of its own: the level items that have been found.
struct CollectedItemsData {
    OrderedSet<KRTag> Items;
};

/// On the player: the objects that have a CollectedItemView.
struct CollectedItemsViewsHolder {
    std::vector<Ref<SceneObject>> Objects;
    KR_FIELDS(Objects);
};

struct CollectedItemView {
    KRTag ItemTag;
    KR_FIELDS(ItemTag);
};

/// A zone that level items open.
struct RestrictedZone {};

struct RequiredUnlockItemsData {
    std::vector<KRTag> RequiredItemsTags;
    Ref<SceneObject> ItemsViewHolder;
    KR_FIELDS(RequiredItemsTags, ItemsViewHolder);
};

}  // namespace game
