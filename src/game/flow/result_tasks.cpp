#include "game/flow/result_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/ids/tags.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/ads_events.h"
#include "game/services/core/save_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

/// Credits the mission's loot, moves the campaign on after a first win and forgets the mission's counts. Run it once
/// for each result: a multiplier claimed before a second run would be paid again.
class HandleMissionResultActionTask final : public KRActionTask {
    static constexpr int kFirstDeck = 0;

    KRInject<TemporaryItemService> _temporaryItems{*this};
    KRInject<IItemService<int>> _wallet{*this};
    KRInject<KRStuffService> _stuff{*this};
    KRInject<KRComradeService> _comrades{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKRLevelStatsService> _levelStats{*this};
    KRInject<EnemyService> _enemies{*this};
    KRInject<ISaveService> _saves{*this};

    void OnExecute() override {
        const auto saved = _saves->OpenScope();  // The loot with the campaign's step: credited once, or not at all.
        CreditLoot();
        const KRLevel level = _levels->GetSelectedKRLevel();
        _levelStats->SaveLootCasesData(level);
        _levels->ResetLevelData();
        _levelStats->ResetLevelData();
        _enemies->ResetKilledCount();
        SettleComradeOf(level);
        _comrades->DismissLockedComrades();
        _levels->AdvanceAfterWin();
        _levels->ResetSelection();  // No extra level, and the map opens on the level that comes next.
        EndAction();
    }

    void CreditLoot() const {
        _wallet->Add(KRTags::Items__Cash, _temporaryItems->GetCount(KRTags::Items__Cash));
        for (const KRTag& blueprint : _stuff->GetAllBlueprints()) {
            if (const int count = _temporaryItems->GetCount(blueprint); count > 0)
                _stuff->AddBlueprint(blueprint, count);
        }
        for (const auto& [piece, count] : _temporaryItems->GetAllStuffs()) {
            for (int copy = 0; copy < count; ++copy) _stuff->AddStuff(piece.stuff, piece.rarity);
        }
    }

    /// A comrade whom the level brought fights beside the player in it. A win unlocks him, and won or lost he stays in
    /// the squad only if the level says so.
    void SettleComradeOf(const KRLevel& level) const {
        const KRComrade comrade = _comrades->GetUnlockComradeOnLevel(level);
        if (!comrade.IsSet()) return;
        if (_levels->IsLevelCompleted()) _comrades->Unlock(comrade);
        const int slot = _comrades->GetComradeSlot(comrade, kFirstDeck);
        if (slot != KRComradeService::kNoSlot && !_comrades->CheckComradeEquipAfterUnlockOnLevel(level)) {
            _comrades->Unequip(slot);
        }
    }
};

class IsMultiplierSelectedConditionTask final : public KRConditionTask {
    KRInject<TemporaryItemService> _temporaryItems{*this};

    bool OnCheck() override { return _temporaryItems->IsMultiplierSelected(); }
};

class IsLevelCompletedConditionTask final : public KRConditionTask {
    KRInject<IKRLevelService> _levels{*this};

    bool OnCheck() override { return _levels->IsLevelCompleted(); }
};

/// Whether the player has come further than that mission, counting from 1.
class IsCurrentMissionAboveConditionTask final : public KRConditionTask {
    KRInject<IKRLevelService> _levels{*this};
    int _mission = 0;
    KR_FIELDS(_mission);

    bool OnCheck() override { return _levels->GetCurrentMission() > _mission; }
};

/// Shows an interstitial, if one is ready, and ends when it has gone.
class ShowInterstitialActionTask final : public KRActionTask {
    KRInject<IAdsService> _ads{*this};
    KRInject<IKRAnalyticsService> _analytics{*this};
    KRInject<TechService> _tech{*this};
    std::string _placement;
    KR_FIELDS(Required(_placement));

    void Init() override {
        _ads->InterstitialAdsHidden.Subscribe(*this, [this] { EndAction(); });
        _ads->InterstitialAdsFailedToDisplay.Subscribe(*this, [this] { EndAction(); });
    }

    void OnExecute() override {
        const bool isReady = _ads->IsAdReady(AdType::Interstitial);
        const int connection = _tech->IsInternetReachabilityInt();
        _analytics->SendCustomAnalyticsEvent(VideoAdsAvailableAnalyticsEvent(
            AdType::Interstitial, _placement, isReady ? "success" : "not_available", connection));
        if (!isReady || _ads->IsNoAds()) return EndAction();
        _analytics->SendCustomAnalyticsEvent(
            VideoAdsStartedAnalyticsEvent(AdType::Interstitial, _placement, "start", connection));
        _ads->Show(AdType::Interstitial, _placement);
    }
};

}  // namespace

void RegisterResultTasks(TypeRegistry& types) {
    types.Add<HandleMissionResultActionTask, ShowInterstitialActionTask>();
    types.Add<IsMultiplierSelectedConditionTask, IsLevelCompletedConditionTask, IsCurrentMissionAboveConditionTask>();
}

}  // namespace game
