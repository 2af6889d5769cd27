#pragma once

#include "engine/assets/fields.h"

namespace game {

/// The saved record of one kind of loot box.
struct LootBoxDataContainer {
    LootBoxDataContainer() = default;
    explicit LootBoxDataContainer(int guaranteeCount) : CurrentGuaranteeCount(guaranteeCount) {}

    int Opened = 0;
    int Count = 0;
    int CurrentGuaranteeCount = 0;  ///< Openings left until the guaranteed rarity is forced.
    KR_FIELDS(Opened, Count, CurrentGuaranteeCount);
};

}  // namespace game
