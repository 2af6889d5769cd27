#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/model/abilities/ability.h"
#include "game/model/parameters/parameter.h"
#include "game/model/rarity.h"
#include "korvane/localization/localization_key.h"

namespace game {

/// What a copy of one rarity gives its wearer.
struct StuffRarityUpgradeData {
    Rarity rarityType = Rarity::Common;
    Parameters parameters;  ///< The length of the first is the copy's number of levels.
    KR_FIELDS(rarityType, parameters);
};

struct StuffRarityAbilityData {
    Rarity rarityType = Rarity::Common;
    Abilities abilities;
    KR_FIELDS(rarityType, abilities);
};

struct StuffData {
    KRLocalizationKey nameKey;
    KRLocalizationKey descriptionKey;
    Sprite icon;
    std::vector<StuffRarityUpgradeData> upgradeData;
    std::vector<StuffRarityAbilityData> abilityData;
    KR_FIELDS(nameKey, descriptionKey, icon, upgradeData, abilityData);
};

/// A type of gear, or a bonus weapon.
struct KRStuffContainer : KRTypeContainer {
    StuffData stuffData;
    KR_DERIVED_FIELDS(KRTypeContainer, stuffData);
};

}  // namespace game
