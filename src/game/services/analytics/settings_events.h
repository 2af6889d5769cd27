/*
 * Defines a pair of events, one for disabling a setting and one for enabling it, each with the
 * setting's name as its only parameter.
 */
#pragma once

#include "game/services/analytics/analytics_event.h"

namespace game {

struct DisableSettingAnalyticsEvent final : AnalyticsEvent {
    explicit DisableSettingAnalyticsEvent(Text setting) : AnalyticsEvent("disable_setting", {{"setting", setting}}) {}
};

struct EnableSettingAnalyticsEvent final : AnalyticsEvent {
    explicit EnableSettingAnalyticsEvent(Text setting) : AnalyticsEvent("enable_setting", {{"setting", setting}}) {}
};

}  // namespace game
