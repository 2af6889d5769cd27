/*
 * Pairs each event's fixed name with the values given at construction, and builds a fresh list of
 * typed parameters whenever it is asked for one.
 */
#pragma once

#include <utility>
#include "game/ids/namespace.h"
#include "korvane/analytics/analytics_event.h"

namespace game {

// PerformanceService works out both scores, and nothing is clamped here: the memory point is
// negative on a device with less than 1500 megabytes.
class PerformanceAnalyticsEvent final : public KRCustomAnalyticsEvent {
public:
    PerformanceAnalyticsEvent(float scorePoint, float memoryPoint)
        : _scorePoint(scorePoint), _memoryPoint(memoryPoint) {}

    std::string Name() const override { return "performance"; }
    std::vector<KRAnalyticsParameter> AnalyticsParameters() const override {
        using enum KRAnalyticsEventParameterTypes;
        return {{Double, "score_point", _scorePoint}, {Double, "memory_point", _memoryPoint}};
    }

private:
    float _scorePoint;
    float _memoryPoint;
};

class TutorialAnalyticsEvent final : public KRCustomAnalyticsEvent {
public:
    TutorialAnalyticsEvent(int stepNum, std::string stepName) : _stepNum(stepNum), _stepName(std::move(stepName)) {}

    std::string Name() const override { return "tutorial"; }
    std::vector<KRAnalyticsParameter> AnalyticsParameters() const override {
        using enum KRAnalyticsEventParameterTypes;
        // The keys and their type tags go out together, so a field of another type needs another
        // tag.
        return {{Long, "step_num", _stepNum}, {String, "step_name", _stepName}};
    }

private:
    int _stepNum;
    std::string _stepName;
};

}  // namespace game
