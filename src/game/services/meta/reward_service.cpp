/*
 * Hands out rewards against an advert, a skip or a free first open, and counts how often each was
 * opened. GetReward stores the one pending claim; a finished advert or a free open ends it in
 * RewardedComplete, which raises the count, starts the cool-down and runs the claimant's callback,
 * while a hidden advert fails it. The lucky spin and the lasting offers earned inside a level
 * write what they owe into the save, and Init, which must come first, loads the counts and settles
 * what a previous run left owing.
 */
#include "game/services/meta/reward_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "engine/core/wait.h"
#include "game/ids/events.h"
#include "game/ids/notifications.h"
#include "game/ids/tags.h"
#include "game/services/ads/ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/analytics/ads_events.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/random_service.h"
#include "game/services/core/save_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/core/time_service.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/notifications/notification_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/events/events_service.h"
#include "korvane/localization/localization_service.h"

namespace game {
namespace {

// Both a threshold and an offset: mission 2 is the first with offers and reads entry 0 of the cash
// values.
constexpr int kFirstMissionWithOffers = 2;

// Keeps an index inside the list: of 4 entries, index 7 reads the last and -1 the first. The list
// must not be empty, since the index then becomes 0 with nothing there.
template <class T>
const T& AtClamped(const std::vector<T>& list, int index) {
    return At(list, std::max(0, std::min(index, Count(list) - 1)));
}

float DrawDelay(Vec2 range) { return RandomService::Range(range.x, range.y); }

/// An offer of a level whose reward outlasts the level: the rest is the mission's own.
bool HasLastingReward(const KRTag& rewardTag) {
    return rewardTag == KRTags::Rewards__ExtraCash || rewardTag == KRTags::Rewards__Reward_Loot_Box;
}

}  // namespace

RewardService::RewardService()
    : _container(*this),
      _database(*this),
      _adsService(*this),
      _skipAdsService(*this),
      _levelService(*this),
      _techService(*this),
      _analyticsService(*this),
      _localizationService(*this),
      _timeService(*this),
      _saveService(*this),
      _notificationService(*this),
      _eventsService(*this) {}

void RewardService::Init() {
    _counts.Load(*_saveService);
    _adsService->RewardedAdsCompleted.Subscribe(*this, &RewardService::OnRewardedAdsComplete);
    _adsService->RewardedAdsHidden.Subscribe(*this, &RewardService::OnRewardedAdsHidden);
    if (_timeService->DayUpdated()) ResetDay();
    _keptPrize.Load(*_saveService);
    if (_keptPrize->IsSet()) GrantKeptPrize();
    _earnedOffer.Load(*_saveService);
    if (_earnedOffer->ItemTag.IsSet()) GrantKeptOffer();
}

void RewardService::ResetDay() {
    for (const KRTag& rewardTag : _counts->Keys()) {
        // A save can still count a reward that the database has dropped; SetOpenCount would fail
        // on it.
        if (Find(rewardTag)) SetOpenCount(rewardTag, 0);
    }
}

const RewardData* RewardService::Find(const KRTag& rewardTag) const {
    return FindBy(_database->rewardsData, &RewardData::rewardTag, rewardTag);
}

// For callers that need the reward to exist. Those that have an answer for an unknown tag use Find
// instead.
const RewardData& RewardService::DataOf(const KRTag& rewardTag) const {
    const RewardData* reward = Find(rewardTag);
    if (!reward) Fail("'{}' is no reward", rewardTag);
    return *reward;
}

// Claims

void RewardService::GetReward(KRTag rewardTag, Callback<> onSuccess, Callback<> onFailure) {
    // Looked up before the claim is stored, so an unknown tag fails without touching a pending
    // claim.
    const std::string& placement = DataOf(rewardTag).placementName;
    // Has to be in place before the branch below: RewardedComplete returns at once when there is
    // no claim.
    _claim = Claim{rewardTag, std::move(onSuccess), std::move(onFailure)};
    if (IsRewardFree(rewardTag) || _skipAdsService->IsSkip(placement)) {
        RewardedComplete();
    } else {
        ShowAd(placement);
    }
}

void RewardService::ShowAd(const std::string& placement) {
    const bool isReady = _adsService->IsAdReady(AdType::Reward);
    const int connection = _techService->IsInternetReachabilityInt();
    _analyticsService->SendCustomAnalyticsEvent(
        VideoAdsAvailableAnalyticsEvent(AdType::Reward, placement, isReady ? "success" : "not_available", connection));
    if (isReady) {
        _analyticsService->SendCustomAnalyticsEvent(
            VideoAdsStartedAnalyticsEvent(AdType::Reward, placement, "start", connection));
    }
    _adsService->Show(AdType::Reward, placement);
}

void RewardService::OnRewardedAdsComplete() {
    // Read now, because RewardedComplete empties the claim.
    const std::string placement = _claim ? DataOf(_claim->rewardTag).placementName : "";
    _analyticsService->SendCustomAnalyticsEvent(
        VideoAdsWatchAnalyticsEvent(AdType::Reward, placement, "watched", _techService->IsInternetReachabilityInt(),
                                    _levelService->GetSelectedLevelIndex() + 1));
    _techService->SetAdsTimer(0);
    RewardedComplete();
    EventBus::RaiseEvent(&IWatchRewardHandler::HandleWatchReward);
}

void RewardService::OnRewardedAdsHidden() {
    // Taken out before the call, so a claim gets one answer: after a completed advert nothing is
    // left to fail here.
    if (const auto claim = std::exchange(_claim, std::nullopt)) claim->onFailure();
}

void RewardService::RewardedComplete() {
    // Emptied first, so that a callback or listener can start a new claim without it being lost
    // here.
    const auto claim = std::exchange(_claim, std::nullopt);
    if (!claim) return;
    const auto saved = _saveService->OpenScope();  // The cool-down with what it pays.
    // Before the callback, because the lucky spin takes its wheel from the raised count.
    SetOpenCount(claim->rewardTag, GetOpenCount(claim->rewardTag) + 1);
    _saveService->Announce("A listener of RewardClaimed", [&] { RewardClaimed.Raise(claim->rewardTag); });
    claim->onSuccess();
}

// Offers inside a level

void RewardService::KeepEarnedOffer(const KRTag& rewardTag) {
    // The cash is fixed at the moment of earning, so a later payment does not depend on the
    // mission then current.
    if (HasLastingReward(rewardTag)) _earnedOffer.Set({rewardTag, GetCurrentExtraCashValue()});
}

void RewardService::ForgetEarnedOffer() {
    if (_earnedOffer->ItemTag.IsSet()) _earnedOffer.Set({});
}

Task<> RewardService::GrantKeptOffer() {
    co_await NextFrame();
    // A copy, since the kept offer is cleared before it is paid.
    const ItemData offer = *_earnedOffer;
    const auto saved = _saveService->OpenScope();
    ForgetEarnedOffer();
    if (offer.ItemTag == KRTags::Rewards__ExtraCash) {
        _container->Require<IItemService<int>>().Add(KRTags::Items__Cash, offer.Value);
    } else if (offer.ItemTag == KRTags::Rewards__Reward_Loot_Box) {
        _container->Require<LootBoxService>().AddLootBox(KRTags::LootBox__Reward, 1);
    }
}

// Counts

bool RewardService::IsRewardFree(const KRTag& rewardTag) const {
    const RewardData* reward = Find(rewardTag);
    // Free again after ResetDay, which puts the count back to 0.
    return reward && reward->isFirstGetFree && GetOpenCount(rewardTag) == 0;
}

int RewardService::GetMaxOpenCount(const KRTag& rewardTag) const {
    const RewardData& reward = DataOf(rewardTag);
    // Each delay stands for one open and the free one comes on top: three delays and a free first
    // open give 4.
    return Count(reward.delaysInUse) + (reward.isFirstGetFree ? 1 : 0);
}

bool RewardService::ExistOpenCount(const KRTag& rewardTag) const {
    // A maximum of 0 is treated as 1, so a reward without delays passes at a count of 0.
    return GetOpenCount(rewardTag) < std::max(GetMaxOpenCount(rewardTag), 1);
}

bool RewardService::CanOpen(const KRTag& rewardTag) const {
    return !DataOf(rewardTag).useDelay || (ExistOpenCount(rewardTag) && _timeService->GetTimer(rewardTag) <= 0);
}

void RewardService::SetOpenCount(const KRTag& rewardTag, int count) {
    if (const RewardData& reward = DataOf(rewardTag); reward.useDelay) {
        // A count of 0, as from ResetDay, gives 0 seconds, so the reset ends a running cool-down
        // too.
        const int seconds = CoolDownAfter(reward, count);
        _timeService->SetTimer(rewardTag, seconds);
        if (rewardTag == KRTags::Rewards__Reward_Loot_Box) {
            _notificationService->AddNotification(KRNotifications::Booster_Reward, static_cast<float>(seconds));
        }
        count = std::clamp(count, 0, GetMaxOpenCount(rewardTag));
    }
    _counts.Change([&](auto& counts) { counts[rewardTag].OpenCount = count; });
}

int RewardService::CoolDownAfter(const RewardData& reward, int count) const {
    // With three delays and a free first open the maximum is 4: counts 1, 2 and 3 take the first,
    // second and third delay. At 4 there is no wait, because ExistOpenCount then refuses the
    // reward.
    return count > 0 && count < GetMaxOpenCount(reward.rewardTag) ? At(reward.delaysInUse, count - 1) : 0;
}

// Texts and pictures

std::string RewardService::GetRewardTitle(const KRTag& rewardTag) const {
    const RewardData* reward = Find(rewardTag);
    return reward ? _localizationService->GetTextByKey(reward->rewardTitleKey) : "";
}

std::string RewardService::GetRewardDescription(const KRTag& rewardTag) const {
    const RewardData* reward = Find(rewardTag);
    if (!reward) return "";
    if (rewardTag == KRTags::Rewards__ExtraCash) return std::to_string(GetCurrentExtraCashValue());
    return _localizationService->GetTextByKey(reward->rewardDescriptionKey);
}

bool RewardService::HasDescription(const KRTag& rewardTag) const {
    const RewardData* reward = Find(rewardTag);
    return reward && reward->rewardDescriptionKey.IsSet();
}

Sprite RewardService::GetRewardSprite(const KRTag& rewardTag) const {
    const RewardData* reward = Find(rewardTag);
    return reward ? reward->rewardSprite : Sprite();
}

// The lucky spin

Task<> RewardService::Spin() {
    // The prize is settled before the wait, which only gives the spin its time. A game that ends
    // during it pays the prize from the save at its next start.
    const auto [spinIndex, cellIndex] = GetRandomRouletteRewardIndex();
    _roulette = {true, {spinIndex, cellIndex}, GetRouletteCellRewardReceivers(spinIndex, cellIndex)};
    _keptPrize.Set({spinIndex, cellIndex});  // In the claim's save, with the count and the cool-down.
    _saveService->Announce("A listener of RouletteStateChanged", [&] { RouletteStateChanged.Raise(); });

    co_await Delay(GetSpinDuration());

    const RewardReceivers prize = _roulette.RewardReceivers;
    GrantPrize(prize);
    _runtimeReceivers = prize;
    _roulette.InProcess = false;
    _saveService->Announce("A listener of RouletteStateChanged", [&] { RouletteStateChanged.Raise(); });
    _saveService->Announce("A listener of UI__SpinCompleted",
                           [&] { _eventsService->Broadcast(KREvents::UI__SpinCompleted); });
}

void RewardService::GrantPrize(const RewardReceivers& prize) {
    const auto saved = _saveService->OpenScope();  // The whole prize, or none of it, and it is no longer owed.
    ReceiveAll(prize, *_container);
    _keptPrize.Set({});
}

Task<> RewardService::GrantKeptPrize() {
    co_await NextFrame();
    // A spin begun during the awaited frame has put its own prize here and pays it itself.
    if (_keptPrize->IsSet() && !IsSpinning()) {
        GrantPrize(GetRouletteCellRewardReceivers(_keptPrize->SpinIndex, _keptPrize->CellIndex));
    }
}

std::pair<int, int> RewardService::GetRandomRouletteRewardIndex() const {
    // The claim has already raised the count, so the first spin uses wheel 0; spins beyond the
    // list stay on the last wheel through CellsOf.
    const int spinIndex = GetOpenCount(KRTags::Rewards__Lucky_Spin) - 1;
    const std::vector<RouletteCellData>& cells = CellsOf(spinIndex);
    float sum = 0;
    // Chances are weights relative to their sum, so they need not add up to 1 or 100.
    for (const RouletteCellData& cell : cells) sum += cell.chance;
    return {spinIndex, RouletteCellAt(cells, RandomService::Range(0.0f, sum))};
}

// Walks the running sum until it reaches the draw: with chances 10, 0 and 30, a draw of 10 gives
// cell 0 and a draw of 25 cell 2. If rounding leaves the sum short of the draw, the last cell with
// a chance is chosen; with no chance at all it is cell 0.
int RouletteCellAt(const std::vector<RouletteCellData>& cells, float draw) {
    int chosen = 0;
    float sum = 0;
    for (int index = 0; index < Count(cells); ++index) {
        const float chance = At(cells, index).chance;
        // Without this, a draw of 0 would pick a leading cell that has no chance.
        if (chance <= 0) continue;
        chosen = index;
        sum += chance;
        if (sum >= draw) break;
    }
    return chosen;
}

const std::vector<RouletteCellData>& RewardService::CellsOf(int spinIndex) const {
    return AtClamped(_database->luckySpinRewardData.spinData, spinIndex).cellData;
}

const RouletteCellViewData& RewardService::GetRouletteCellViewData(int spinIndex, int cellIndex) const {
    return AtClamped(CellsOf(spinIndex), cellIndex).cellViewData;
}

std::string RewardService::GetRouletteCellRewardTitle(int spinIndex, int cellIndex) const {
    return _localizationService->GetTextByKey(GetRouletteCellViewData(spinIndex, cellIndex).rewardTitleKey);
}

Sprite RewardService::GetRouletteCellRewardIcon(int spinIndex, int cellIndex) const {
    return GetRouletteCellViewData(spinIndex, cellIndex).rewardIcon;
}

Rarity RewardService::GetRouletteCellRewardRarity(int spinIndex, int cellIndex) const {
    return GetRouletteCellViewData(spinIndex, cellIndex).rewardRarity;
}

const RewardReceivers& RewardService::GetRouletteCellRewardReceivers(int spinIndex, int cellIndex) const {
    // Clamped, so indexes kept in a save still find a cell if the wheel has since shrunk.
    return AtClamped(CellsOf(spinIndex), cellIndex).rewardReceivers;
}

// The offers inside a level

bool RewardService::IsBubbleShowAvailable() const {
    return _levelService->GetCurrentMission() >= kFirstMissionWithOffers;
}

int RewardService::GetCashOnMissionIndex(int missionIndex) const {
    return AtClamped(_database->extraCashRewardData.missionsCashValues, missionIndex);
}

int RewardService::GetCurrentExtraCashValue() const {
    if (!Find(KRTags::Rewards__ExtraCash)) return 0;
    // Mission 5 reads entry 3; a mission below 2 reads the first and one past the list the last.
    return GetCashOnMissionIndex(_levelService->GetCurrentMission() - kFirstMissionWithOffers);
}

// Drawn anew at each call, so a caller that waits for one delay has to keep it.
float RewardService::GetRandomRespawnCashDelay() const {
    return DrawDelay(_database->extraCashRewardData.respawnRangeDelay);
}

float RewardService::GetRandomDelayToNotifyGoldGun() const {
    return DrawDelay(_database->goldGunRewardData.rangeDelayToNotify);
}

float RewardService::GetEnergyDrinkNotifyDelay() const {
    return DrawDelay(_database->energyDrinkRewardData.notifyDelay);
}

float RewardService::GetRecoverHealthNotifyDelay() const {
    return DrawDelay(_database->recoverHealthRewardData.NotifyDelay);
}

}  // namespace game
