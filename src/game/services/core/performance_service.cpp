/*
 * Adds up the loading times, turns them into a score and sends it once with a score for memory.
 * Apart from that it applies the HD switch to the render quality. The scene's time must be given
 * before the services' time, which closes the sum.
 */
#include "game/services/core/performance_service.h"

#include "engine/device/device.h"
#include "engine/render/stage.h"
#include "game/services/analytics/general_events.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr std::string_view kRatedKey = "PerformanceRated";
constexpr float kLoadTimeOfOnePoint = 15;   // seconds
constexpr float kShortestLoadTime = 0.01f;  // seconds; keeps the score finite
constexpr float kMemoryOfOnePoint = 1500;   // megabytes

}  // namespace

void PerformanceService::Init() {
    _settings->HdStateChanged.Subscribe(*this, &PerformanceService::ApplyQuality);
    // The signal tells only of changes, so the present setting is applied by hand.
    ApplyQuality(_settings->IsHD());
}

void PerformanceService::ApplyQuality(bool isHd) { Stage::Get().quality = {.shadows = isHd, .smoothEdges = isHd}; }

void PerformanceService::SetLoadSceneTime(float seconds) {
    _loadTime += seconds;
    KRDebug::Log("Load Context Time: {0}", seconds);
}

void PerformanceService::SetLoadServiceTime(float seconds) {
    _loadTime += seconds;
    KRDebug::Log("Load Services Time: {0}", seconds);
    // Loading for 10 seconds gives 1.5 points, and for 30 seconds 0.5.
    _deviceScore += kLoadTimeOfOnePoint / std::max(_loadTime, kShortestLoadTime);
    if (!_saves->Load<bool>(kRatedKey)) ReportRating();
}

void PerformanceService::ReportRating() {
    _saves->Save(kRatedKey, true);
    // 1500 megabytes give 0, 3000 give 1 and 750 give -0.5.
    const float memoryPoint = static_cast<float>(Device::Get().MemoryMegabytes()) / kMemoryOfOnePoint - 1;
    _analytics->SendCustomAnalyticsEvent(PerformanceAnalyticsEvent(_deviceScore, memoryPoint));
}

}  // namespace game
