#pragma once

#include <vector>

#include "game/ids/kinds.h"
#include "game/model/rarity.h"
#include "game/model/spawning/spawn_data.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct SpawnOnDestroy {
    SpawnData spawnData;
    bool withIgnorePickup = false;
    KR_FIELDS(spawnData, withIgnorePickup);
};

struct SpawnOnRequest {
    SpawnData spawnData;
    bool withIgnorePickup = false;
    KR_FIELDS(spawnData, withIgnorePickup);
};

/// On an entity of its own: the target throws out its SpawnOnRequest.
struct SpawnRequest {
    PackedEntity TargetPackedEntity;
};

/// What it throws lands on the ground that is found below.
struct RelativelyGround {};

/// It may drop gear, which lands like this.
struct StuffDrop {
    float SpawnRadius = 0;  ///< Metres.
    bool IsHalfRadius = false;
    float OffsetY = 0;  ///< Metres.
    bool WithAnim = false;
    SpawnAnimData AnimData;
    bool WithIgnorePickup = false;
    KR_FIELDS(SpawnRadius, IsHalfRadius, OffsetY, WithAnim, AnimData, WithIgnorePickup);
};

/// The target is who drops.
struct StuffDropRequest : IKREcsRequest {};

/// It drops exactly this gear or blueprint.
struct ManualStuffDrop : IKRPoolRemove {
    bool IsBlueprint = false;
    KRTag BlueprintTag;
    KRStuff Stuff;
    Rarity StuffRarityType = Rarity::Common;
    KR_FIELDS(IsBlueprint, BlueprintTag, Stuff, StuffRarityType);
};

/// It may drop a loot box.
struct LootBoxDrop {
    KRPrefab LootBoxPrefab;
    std::vector<float> DropChance;  ///< From 0 to 1, by the number of boxes that the level has dropped.
    float SpawnRadius = 0;          ///< Metres.
    bool IsHalfRadius = false;
    float OffsetY = 0;  ///< Metres.
    bool WithAnim = false;
    SpawnAnimData AnimData;
    bool WithIgnorePickup = false;
    KR_FIELDS(LootBoxPrefab, DropChance, SpawnRadius, IsHalfRadius, OffsetY, WithAnim, AnimData, WithIgnorePickup);
};

/// The target is who drops.
struct LootBoxDropRequest : IKREcsRequest {};

/// It always drops a loot box.
struct ManualLootBoxDrop : IKRPoolRemove {};

}  // namespace game
