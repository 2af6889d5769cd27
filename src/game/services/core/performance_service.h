#pragma once

#include "game/services/core/settings_service.h"
#include "korvane/analytics/analytics_service.h"

namespace game {

/// Rates the device on the first launch, and draws as well as the HD switch asks.
class PerformanceService final : public IKRService {
public:
    void SetLoadSceneTime(float seconds);
    /// Loading is over with this.
    void SetLoadServiceTime(float seconds);

private:
    void Init() override;
    void ApplyQuality(bool isHd);
    void ReportRating();

    KRInject<ISaveService> _saves{*this};
    KRInject<SettingsService> _settings{*this};
    KRInject<IKRAnalyticsService> _analytics{*this};
    float _loadTime = 0;  ///< Seconds.
    float _deviceScore = 0;
};

}  // namespace game
