#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/model/rarity.h"
#include "game/model/rewards/reward_receiver.h"
#include "korvane/localization/localization_key.h"

namespace game {

struct RouletteCellViewData {
    Rarity rewardRarity = Rarity::Common;
    KRLocalizationKey rewardTitleKey;
    Sprite rewardIcon;
    KR_FIELDS(rewardRarity, rewardTitleKey, rewardIcon);
};

struct RouletteCellData {
    float chance = 0;  ///< A weight against the other cells of the wheel.
    RewardReceivers rewardReceivers;
    RouletteCellViewData cellViewData;
    KR_FIELDS(chance, rewardReceivers, cellViewData);
};

struct RouletteSpinData {
    std::vector<RouletteCellData> cellData;
    KR_FIELDS(cellData);
};

struct LuckySpinRewardData {
    float spinDuration = 0;                  ///< Seconds.
    std::vector<RouletteSpinData> spinData;  ///< A wheel for each spin of the day; the last serves all later ones.
    KR_FIELDS(spinDuration, spinData);
};

}  // namespace game
