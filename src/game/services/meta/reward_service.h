#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/model/items/item_data.h"
#include "game/model/rewards/reward_runtime_data.h"
#include "game/model/rewards/rewards_database.h"
#include "game/services/core/saved.h"

namespace korvane {
class IKRAnalyticsService;
class IKREventsService;
class IKRLocalizationService;
}  // namespace korvane

namespace game {

class IAdsService;
class IKRLevelService;
class IKRNotificationService;
class SkipAdsService;
class TechService;
class TimeService;

/// Everything that is had for watching an advertisement: the claim, the day's count and cool-down, the lucky spin and
/// the numbers of the offers inside a level. The counts start afresh at the first start of a day.
///
///     _rewards->GetReward(KRTags::Rewards__Revive, {*this, [this] { Revive(); }});
class RewardService final : public IKRService {
public:
    RewardService();

    /// Before the claim's own callback.
    Signal<KRTag> RewardClaimed;
    Signal<KRTag> OfferRefused;
    /// At the start and at the end of a spin.
    Signal<> RouletteStateChanged;

    // Claims and counts. GetReward and the last four throw for a tag that the database lacks.

    /// Succeeds at once when the reward is free or a skip item can be spent, and otherwise after an ad. It fails when
    /// that is closed early; with no ad ready neither callback runs. The caller asks CanOpen first.
    void GetReward(KRTag rewardTag, Callback<> onSuccess = {}, Callback<> onFailure = {});
    bool IsRewardFree(const KRTag& rewardTag) const;
    /// Takes today.
    int GetOpenCount(const KRTag& rewardTag) const { return _counts->GetOr(rewardTag, {}).OpenCount; }
    int GetMaxOpenCount(const KRTag& rewardTag) const;
    bool ExistOpenCount(const KRTag& rewardTag) const;
    bool CanOpen(const KRTag& rewardTag) const;
    /// Also starts the cool-down, which is the TimeService's timer of that tag.
    void SetOpenCount(const KRTag& rewardTag, int count);

    // Empty for a tag that the database lacks.

    std::string GetRewardTitle(const KRTag& rewardTag) const;
    /// That of the extra cash is its amount.
    std::string GetRewardDescription(const KRTag& rewardTag) const;
    bool HasDescription(const KRTag& rewardTag) const;
    Sprite GetRewardSprite(const KRTag& rewardTag) const;

    // The offer that a popup shows

    void SelectOffer(const KRTag& rewardTag) { _currentSelectedOffer = rewardTag; }
    KRTag GetCurrentSelectedOffer() const { return _currentSelectedOffer; }
    void RefuseOffer(KRTag rewardTag) { OfferRefused.Raise(rewardTag); }
    /// An offer earned in this frame, whose reward the level's systems grant when they hear of the claim, which may be
    /// in the next frame. What of it outlasts the level is saved with the claim until then, so that a game that ends
    /// in between grants it at its next start.
    void KeepEarnedOffer(const KRTag& rewardTag);
    /// The level's systems have granted it.
    void ForgetEarnedOffer();

    // What a task, a chest or a spin granted last, for the rewards popup

    const RewardReceivers& GetRuntimeReceivers() const { return _runtimeReceivers; }
    void SetRuntimeReceivers(RewardReceivers receivers) { _runtimeReceivers = std::move(receivers); }

    // The lucky spin

    /// For the success callback of its claim, which has counted this spin already. It grants when the wheel stops, or
    /// at the next start when the game ends before.
    Task<> Spin();
    bool IsSpinning() const { return _roulette.InProcess; }
    /// The spin index and the cell of the latest spin.
    std::pair<int, int> GetRouletteRewardIndex() const { return _roulette.RewardIndex; }
    const RewardReceivers& GetRouletteReward() const { return _roulette.RewardReceivers; }
    /// Seconds of game time.
    float GetSpinDuration() const { return _database->luckySpinRewardData.spinDuration; }

    // Both indices are clamped. The spin index of the next spin is today's count.
    const RouletteCellViewData& GetRouletteCellViewData(int spinIndex, int cellIndex) const;
    std::string GetRouletteCellRewardTitle(int spinIndex, int cellIndex) const;
    Sprite GetRouletteCellRewardIcon(int spinIndex, int cellIndex) const;
    Rarity GetRouletteCellRewardRarity(int spinIndex, int cellIndex) const;
    const RewardReceivers& GetRouletteCellRewardReceivers(int spinIndex, int cellIndex) const;

    // The offers inside a level. Delays are seconds, and all but the gold gun's first are drawn anew at each call.

    bool IsBubbleShowAvailable() const;

    int GetCashOnMissionIndex(int missionIndex) const;
    int GetCurrentExtraCashValue() const;
    float GetRandomRespawnCashDelay() const;

    KRStuff GetGoldWeaponTag() const { return _database->goldGunRewardData.weaponTag; }
    float GetStartDelayToNotifyGoldGun() const { return _database->goldGunRewardData.startDelayToNotify; }
    float GetRandomDelayToNotifyGoldGun() const;

    float GetSpeedIncreaseCoefficient() const { return _database->energyDrinkRewardData.speedIncreaseCoefficient; }
    float GetRefillIncreaseCoefficient() const { return _database->energyDrinkRewardData.refillIncreaseCoefficient; }
    float GetEnergyDrinkEffectDuration() const { return _database->energyDrinkRewardData.effectDuration; }
    float GetEnergyDrinkNotifyDelay() const;

    float GetHealthPercentToShowRecoverHealth() const { return _database->recoverHealthRewardData.HealthPercentToShow; }
    float GetRecoverHealthNotifyDelay() const;

private:
    struct Claim {
        KRTag rewardTag;
        Callback<> onSuccess;
        Callback<> onFailure;
    };

    void Init() override;
    void ResetDay();

    const RewardData* Find(const KRTag& rewardTag) const;
    const RewardData& DataOf(const KRTag& rewardTag) const;
    int CoolDownAfter(const RewardData& reward, int count) const;

    void ShowAd(const std::string& placement);
    void OnRewardedAdsComplete();
    void OnRewardedAdsHidden();
    void RewardedComplete();

    const std::vector<RouletteCellData>& CellsOf(int spinIndex) const;
    std::pair<int, int> GetRandomRouletteRewardIndex() const;
    void GrantPrize(const RewardReceivers& prize);
    /// Once every service has started, as the wheel would have when it stopped.
    Task<> GrantKeptPrize();
    /// Once every service has started: what outlasts the level of the offer that a game earned and did not get.
    Task<> GrantKeptOffer();

    KRInject<IKRContainer> _container;
    KRInject<RewardsDatabase> _database;
    KRInject<IAdsService> _adsService;
    KRInject<SkipAdsService> _skipAdsService;
    KRInject<IKRLevelService> _levelService;
    KRInject<TechService> _techService;
    KRInject<IKRAnalyticsService> _analyticsService;
    KRInject<IKRLocalizationService> _localizationService;
    KRInject<TimeService> _timeService;
    KRInject<ISaveService> _saveService;
    KRInject<IKRNotificationService> _notificationService;
    KRInject<IKREventsService> _eventsService;

    Saved<OrderedMap<KRTag, RewardRuntimeData>> _counts{"RewardRuntimeData"};
    RewardReceivers _runtimeReceivers;
    RouletteRuntimeData _roulette;
    Saved<RoulettePrize> _keptPrize{"LuckySpinPrize"};
    Saved<ItemData> _earnedOffer{"EarnedOffer"};  ///< The offer's tag, and the cash of an extra-cash offer.
    KRTag _currentSelectedOffer;
    std::optional<Claim> _claim;  ///< It is answered once; a new one replaces it.
};

/// The first cell at which the running sum of the chances reaches `draw`. One without a chance is chosen only when no
/// cell has any, and a draw past the sum gives the last that has one.
int RouletteCellAt(const std::vector<RouletteCellData>& cells, float draw);

}  // namespace game
