/*
 * Holds the data of rewards that stand in a level. The cash case, the chest and the loot box are
 * each split in three: a part that refers to a scene object, a view part that remembers whether it
 * was opened, and a spawn part that holds the prefab.
 */
#pragma once

#include <vector>

#include "game/model/engine_classes.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

/// An offer that stands in the level.
struct RewardPlacement {
    KRTag RewardTag;
    bool IsPermanent = false;
    KR_FIELDS(RewardTag, IsPermanent);
};

struct RewardPlacementSpawnPoint {
    KRPrefab PlacementPrefab;
    KR_FIELDS(PlacementPrefab);
};

struct CashCase {
    Ref<SceneObject> ViewObject;
    KR_FIELDS(ViewObject);
};

struct CashCaseView {
    Ref<SceneObject> LabelObject;
    // Left out of KR_FIELDS because it is state of the running game, not authored data; it starts
    // closed.
    bool IsOpened = false;
    KR_FIELDS(LabelObject);
};

// One prefab serves several points here, whereas the chest and the loot box have a prefab on each
// spawn point.
struct CashCaseSpawnPoints {
    KRPrefab Prefab;
    std::vector<Ref<SceneObject>> Points;
    KR_FIELDS(Prefab, Points);
};

struct ExtraCashRewardView {
    // Qualified because the member is itself called Text: a bare Text in its type would change
    // meaning inside the struct, which C++ does not allow.
    Ref<engine::Text> Text;
    KR_FIELDS(Text);
};

struct StuffChest {
    Ref<SceneObject> ViewObject;
    KR_FIELDS(ViewObject);
};

struct StuffChestView {
    bool IsOpened = false;
};

struct StuffChestSpawnPoint {
    KRPrefab Prefab;
    KR_FIELDS(Prefab);
};

struct RewardLootBox {
    Ref<SceneObject> ViewObject;
    KR_FIELDS(ViewObject);
};

struct RewardLootBoxView {
    bool IsOpened = false;
};

struct RewardLootBoxSpawnPoint {
    KRPrefab Prefab;
    KR_FIELDS(Prefab);
};

}  // namespace game
