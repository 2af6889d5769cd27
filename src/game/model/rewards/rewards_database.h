#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/ids/kinds.h"
#include "game/model/rewards/lucky_spin_data.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/tags/tag.h"

namespace game {

/// Something that is had for watching an advertisement.
struct RewardData {
    KRTag rewardTag;
    KRLocalizationKey rewardTitleKey;
    KRLocalizationKey rewardDescriptionKey;
    std::string placementName;
    Sprite rewardSprite;
    bool isFirstGetFree = false;   ///< The first take of the day needs no advertisement.
    bool useDelay = false;         ///< Takes are limited per day and have cool-downs.
    std::vector<int> delaysInUse;  ///< Seconds after the first take, the second, and so on.
    KR_FIELDS(Required(rewardTag), rewardTitleKey, rewardDescriptionKey, placementName, rewardSprite, isFirstGetFree,
              useDelay, delaysInUse);
};

// The rewards that are offered inside a level. A Vec2 is the least and the most of a random delay, in seconds.

struct ExtraCashRewardData {
    std::vector<int> missionsCashValues;  ///< From mission 2 on; the last serves all later ones.
    Vec2 respawnRangeDelay;
    KR_FIELDS(missionsCashValues, respawnRangeDelay);
};

struct GoldGunRewardData {
    KRStuff weaponTag;             ///< A bonus weapon.
    float startDelayToNotify = 0;  ///< Seconds.
    Vec2 rangeDelayToNotify;
    KR_FIELDS(weaponTag, startDelayToNotify, rangeDelayToNotify);
};

struct EnergyDrinkRewardData {
    float speedIncreaseCoefficient = 1;   ///< A factor; never 0, as the speed is divided by it afterwards.
    float refillIncreaseCoefficient = 0;  ///< Per cent of full health a second.
    float effectDuration = 0;             ///< Seconds.
    Vec2 notifyDelay;
    KR_FIELDS(speedIncreaseCoefficient, refillIncreaseCoefficient, effectDuration, notifyDelay);
};

struct RecoverHealthRewardData {
    float HealthPercentToShow = 0;  ///< A fraction of full health.
    Vec2 NotifyDelay;
    KR_FIELDS(HealthPercentToShow, NotifyDelay);
};

class RewardsDatabase final : public KRDatabase {
public:
    std::vector<RewardData> rewardsData;
    ExtraCashRewardData extraCashRewardData;
    GoldGunRewardData goldGunRewardData;
    EnergyDrinkRewardData energyDrinkRewardData;
    RecoverHealthRewardData recoverHealthRewardData;
    LuckySpinRewardData luckySpinRewardData;
    KR_FIELDS(rewardsData, extraCashRewardData, goldGunRewardData, energyDrinkRewardData, recoverHealthRewardData,
              luckySpinRewardData);

    std::string Title() const override { return "Rewards"; }

private:
    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "rewardsData", rewardsData, &RewardData::rewardTag);
    }
};

}  // namespace game
