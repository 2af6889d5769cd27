#pragma once

#include "engine/assets/fields.h"
#include "game/model/rarity.h"

namespace game {

struct RarityData {
    Rarity rarity = Rarity::Common;
    float dropWeight = 1;  ///< Against the others of its list.
    KR_FIELDS(Required(rarity), dropWeight);
};

}  // namespace game
