/*
 * Graph tasks for start-up: a condition that holds the flow until the services are ready, an
 * action that reports a named step, and an action that waits for a banner. The condition reads the
 * root container's bindings directly, so a newly bound service that can be initialized is waited
 * for without a change here.
 */
#include "game/flow/boot_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/ads/ads_service.h"
#include "game/services/analytics/general_events.h"
#include "game/services/core/tech_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

/// All of them but the ad service, which may never be.
class ServicesInitializedConditionTask final : public KRConditionTask {
    bool OnCheck() override {
        return std::ranges::all_of(KRContextRoot::Container().Bindings(), [](const Object* binding) {
            const auto* service = dynamic_cast<const IKRInitializable*>(binding);
            // Bindings that have no initialization to wait for pass at once. The ad service passes
            // even while uninitialized, so it cannot hold up the start.
            return !service || service->IsInitialized() || dynamic_cast<const IAdsService*>(binding);
        });
    }
};

class TechnicalAnalyticsEventActionTask final : public KRActionTask {
    KRInject<IKRAnalyticsService> _analytics{*this};
    KRInject<TechService> _tech{*this};
    std::string _stepName;
    KR_FIELDS(Required(_stepName));

    void OnExecute() override {
        _analytics->SendCustomAnalyticsEvent(TechnicalAnalyticsEvent(_stepName, _tech->IsFirstStart() ? 1 : 0));
        EndAction();
    }
};

/// Waits for a banner to be ready, which may be never: run it beside the flow.
class ShowBannerActionTask final : public KRActionTask {
    KRInject<IAdsService> _ads{*this};

    // Checks at once, so a banner that is ready is shown without waiting for the first update.
    void OnExecute() override { OnUpdate(); }

    void OnUpdate() override {
        // Returns without ending the action, which keeps it running and repeats the check on the
        // next update.
        if (!_ads->IsAdReady(AdType::Banner)) return;
        _ads->Show(AdType::Banner, "banner");
        EndAction();
    }
};

}  // namespace

void RegisterBootTasks(TypeRegistry& types) {
    types.Add<ServicesInitializedConditionTask, TechnicalAnalyticsEventActionTask, ShowBannerActionTask>();
}

}  // namespace game
