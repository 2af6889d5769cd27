/*
 * Turns one Pass'let into permission to skip an ad. IsSkip asks CanSkip first, so an empty wallet
 * leaves everything untouched and sends no event.
 */
#include "game/services/ads/skip_ads_service.h"

#include "game/ids/tags.h"
#include "game/services/analytics/general_events.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/level_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/core/debug.h"

namespace game {

SkipAdsService::SkipAdsService()
    : _itemService(*this), _analyticsService(*this), _levelService(*this), _techService(*this) {}

bool SkipAdsService::CanSkip() const { return _itemService->Get(KRTags::Items__Passlets) > 0; }

bool SkipAdsService::IsSkip(std::string_view placement) {
    if (!CanSkip()) {
        KRDebug::Log("No Pass'lets");
        return false;
    }
    // The item goes before the event is sent, so each report stands for one already spent: of 3, 2
    // are left.
    _itemService->Remove(KRTags::Items__Passlets, 1);
    _analyticsService->SendCustomAnalyticsEvent(
        UsePassletsAnalyticsEvent(placement, _levelService->GetCurrentMission(), _techService->GetGameTime()));
    KRDebug::Log("1 Pass'lets used");
    return true;
}

}  // namespace game
