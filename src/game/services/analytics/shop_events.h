/*
 * Defines the events for opening a shop or store and for acting in a shop; only the store's event
 * carries the level.
 */
#pragma once

#include <optional>

#include "game/services/analytics/level_events.h"

namespace game {

struct ActionShopAnalyticsEvent final : AnalyticsEvent {
    /// An empty name and an absent level are left out.
    ActionShopAnalyticsEvent(Text shopName, Text actionType, Text name = "", std::optional<int> level = std::nullopt)
        : AnalyticsEvent("action_shop", {{"shop_name", shopName}, {"action_type", actionType}}) {
        // Only a truly empty name is dropped; one made of spaces is still sent.
        if (!name.empty()) Append({"name", name});
        // Tests presence and not value, so a level of 0 is sent.
        if (level) Append({"level", *level});
    }
};

struct OpenShopAnalyticsEvent final : AnalyticsEvent {
    explicit OpenShopAnalyticsEvent(Text shopName) : AnalyticsEvent("open_shop", {{"shop_name", shopName}}) {}
};

struct OpenStoreAnalyticsEvent final : LevelAnalyticsEvent {
    OpenStoreAnalyticsEvent(int levelNumber, Text levelName, int levelCount, float gameTime)
        : LevelAnalyticsEvent("open_store", levelNumber, levelName, levelCount) {
        Append({"game_time", gameTime});
    }
};

}  // namespace game
