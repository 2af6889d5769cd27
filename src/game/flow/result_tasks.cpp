/*
 * Graph tasks for the end of a mission: one action settles the result, another runs the
 * interstitial, and three conditions let the graph branch on the multiplier, the win and the
 * campaign's progress. The conditions only read state. The interstitial action can outlast its
 * OnExecute, since it ends on an event from the ad service once an ad has been asked for.
 */
#include "game/flow/result_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/ids/tags.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/ads_events.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/mission_result_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

/// Credits the mission's loot, moves the campaign on after a first win and forgets the mission's counts.
class HandleMissionResultActionTask final : public KRActionTask {
    KRInject<MissionResultService> _results{*this};

    void OnExecute() override {
        _results->HandleResult();
        EndAction();
    }
};

class IsMultiplierSelectedConditionTask final : public KRConditionTask {
    KRInject<TemporaryItemService> _temporaryItems{*this};

    bool OnCheck() override { return _temporaryItems->IsMultiplierSelected(); }
};

// Asks about the mission just played, while the condition after it asks how far the campaign has
// come.
class IsLevelCompletedConditionTask final : public KRConditionTask {
    KRInject<IKRLevelService> _levels{*this};

    bool OnCheck() override { return _levels->IsLevelCompleted(); }
};

/// Whether the player has come further than that mission, counting from 1.
class IsCurrentMissionAboveConditionTask final : public KRConditionTask {
    KRInject<IKRLevelService> _levels{*this};
    int _mission = 0;
    KR_FIELDS(_mission);

    // Strictly above: with the field at 3, missions 1 to 3 give false and 4 is the first to give
    // true. The default of 0 holds from the first mission on.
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
        // A display that fails has to end the action as well, since the flow would otherwise wait
        // for an ad that never appeared.
        _ads->InterstitialAdsFailedToDisplay.Subscribe(*this, [this] { EndAction(); });
    }

    void OnExecute() override {
        const bool isReady = _ads->IsAdReady(AdType::Interstitial);
        // Read once, so that the availability and start events of one showing carry the same
        // connection value.
        const int connection = _tech->IsInternetReachabilityInt();
        // Sent before the checks below, so it also covers the cases in which nothing is shown. A
        // ready ad for a player without ads is reported as "success" but sends no start event.
        _analytics->SendCustomAnalyticsEvent(VideoAdsAvailableAnalyticsEvent(
            AdType::Interstitial, _placement, isReady ? "success" : "not_available", connection));
        // No ad will be shown here, so no event would come to end the action; it has to end
        // itself.
        if (!isReady || _ads->IsNoAds()) return EndAction();
        _analytics->SendCustomAnalyticsEvent(
            VideoAdsStartedAnalyticsEvent(AdType::Interstitial, _placement, "start", connection));
        // The action stays open after this call until one of the handlers subscribed in Init ends
        // it.
        _ads->Show(AdType::Interstitial, _placement);
    }
};

}  // namespace

void RegisterResultTasks(TypeRegistry& types) {
    types.Add<HandleMissionResultActionTask, ShowInterstitialActionTask>();
    types.Add<IsMultiplierSelectedConditionTask, IsLevelCompletedConditionTask, IsCurrentMissionAboveConditionTask>();
}

}  // namespace game
