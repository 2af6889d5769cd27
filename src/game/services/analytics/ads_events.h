/*
 * Defines the analytics events that describe an ad being offered, started and watched. The video
 * events differ in name but share one base that fixes their four common parameters, so a change to
 * that list reaches all of them at once.
 */
#pragma once

#include "game/model/settings/ad_type.h"
#include "game/services/analytics/analytics_event.h"

namespace game {

struct AdsWatchAnalyticsEvent final : AnalyticsEvent {
    // Carries no parameters; the name alone is the report.
    AdsWatchAnalyticsEvent() : AnalyticsEvent("ads_watch", {}) {}
};

/// A step on the way to an ad. `connection` is 1 with a network, else 0.
class VideoAdsAnalyticsEvent : public AnalyticsEvent {
protected:
    // Protected, so that only the derived events choose a name.
    VideoAdsAnalyticsEvent(const char* name, AdType adType, Text placement, Text result, int connection)
        : AnalyticsEvent(name, {{"ad_type", EnumName(adType)},
                                {"placement", placement},
                                {"result", result},
                                {"connection", connection}}) {}
};

struct VideoAdsAvailableAnalyticsEvent final : VideoAdsAnalyticsEvent {
    VideoAdsAvailableAnalyticsEvent(AdType adType, Text placement, Text result, int connection)
        : VideoAdsAnalyticsEvent("video_ads_available", adType, placement, result, connection) {}
};

struct VideoAdsStartedAnalyticsEvent final : VideoAdsAnalyticsEvent {
    VideoAdsStartedAnalyticsEvent(AdType adType, Text placement, Text result, int connection)
        : VideoAdsAnalyticsEvent("video_ads_started", adType, placement, result, connection) {}
};

struct VideoAdsWatchAnalyticsEvent final : VideoAdsAnalyticsEvent {
    VideoAdsWatchAnalyticsEvent(AdType adType, Text placement, Text result, int connection, int levelNumber)
        : VideoAdsAnalyticsEvent("video_ads_watch", adType, placement, result, connection) {
        // Appended after the base's four, so `level_number` is the fifth parameter.
        Append({"level_number", levelNumber});
    }
};

}  // namespace game
