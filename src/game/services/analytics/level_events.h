/*
 * Defines the events for starting and finishing a level on a base that puts the level's number,
 * name and count first. Derived events append their own parameters after these three, so the order
 * of the Append calls is the order in the report. The shop's events build on the same base.
 */
#pragma once

#include "game/services/analytics/analytics_event.h"
#include "korvane/tags/tag.h"

namespace game {

/// An event that begins by naming the selected level.
class LevelAnalyticsEvent : public AnalyticsEvent {
protected:
    LevelAnalyticsEvent(const char* name, int levelNumber, Text levelName, int levelCount)
        : AnalyticsEvent(name,
                         {{"level_number", levelNumber}, {"level_name", levelName}, {"level_count", levelCount}}) {}
};

struct LevelStartAnalyticsEvent final : LevelAnalyticsEvent {
    LevelStartAnalyticsEvent(int levelNumber, Text levelName, int levelCount, float gameTime)
        : LevelAnalyticsEvent("level_start", levelNumber, levelName, levelCount) {
        // Fourth in the list, after the base's three.
        Append({"game_time", gameTime});
    }
};

struct LevelFinishAnalyticsEvent final : LevelAnalyticsEvent {
    LevelFinishAnalyticsEvent(int levelNumber, Text levelName, int levelCount, int levelTry, float gameTime,
                              float levelTime, Text state, Text loseType, int cashCount,
                              const OrderedMap<std::string, int>& killsByEnemy, const OrderedMap<KRTag, int>& lootCases)
        : LevelAnalyticsEvent("level_finish", levelNumber, levelName, levelCount) {
        KRAnalyticsParameter::Counts casesByName;
        // Tags are replaced by their names, as a table of counts is keyed by text. If two tags
        // shared a name, the later count would replace the earlier one.
        for (const auto& [tag, count] : lootCases) casesByName[std::string(tag.Name())] = count;

        Append({"level_try", levelTry});
        Append({"game_time", gameTime});
        Append({"level_time", levelTime});
        Append({"state", state});
        Append({"lose_type", loseType});
        Append({"cash_count", cashCount});
        // Already keyed by text, so it needs no conversion; both tables are typed String.
        Append({"player_kill", killsByEnemy});
        Append({"lootCases_count", casesByName});
    }
};

}  // namespace game
