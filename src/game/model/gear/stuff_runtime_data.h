#pragma once

#include <utility>

#include "engine/core/ordered_map.h"
#include "game/ids/kinds.h"
#include "game/model/rarity.h"

namespace game {

/// The saved record of one copy of a type of gear.
struct StuffRuntimeContainer {
    StuffRuntimeContainer() = default;
    StuffRuntimeContainer(int index, game::Rarity rarity) : Index(index), Rarity(rarity) {}

    int Index = 0;  ///< Tells it from the other copies of its type.
    int Level = 0;  ///< From 0.
    bool IsNew = true;
    bool IsEquip = false;
    game::Rarity Rarity = game::Rarity::Common;
    KR_FIELDS(Index, Level, IsNew, IsEquip, Rarity);
};

/// The saved record that keeps random gear from repeating.
struct StuffRuntimeData {
    int StuffCollected = 0;  ///< Every copy ever added.

    // The latest draw, and how many times in a row it came.
    std::pair<Rarity, int> LastStuffRarityCount{Rarity::Common, 0};
    std::pair<KRStuff, int> LastDropStuffCount;
    std::pair<KRStuffsGroup, int> LastDropStuffGroupCount;

    // What may not be drawn, with the number of draws since it was barred.
    OrderedMap<KRStuff, int> LockDropStuff;
    OrderedMap<KRStuffsGroup, int> LockDropStuffGroup;

    KR_FIELDS(StuffCollected, LastStuffRarityCount, LastDropStuffCount, LastDropStuffGroupCount, LockDropStuff,
              LockDropStuffGroup);
};

}  // namespace game
