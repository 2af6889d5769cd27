#pragma once

#include <string>
#include "game/model/settings/ad_type.h"
#include "game/model/settings/service_settings_database.h"
#include "korvane/core/service.h"

namespace game {

/// What the advertising and analytics kits need on the running platform. What the database lacks is an empty text.
class ServiceSettingsService final : public IKRService {
public:
    std::string GetMediationKey() const;
    std::string GetEventKitKey() const;
    std::string GetAttributionKey() const;
    /// Only where there are attribution keys.
    std::string GetAttributionAppId() const;

    /// Whether that kind is switched on and has a unit for this platform.
    bool IsUseAd(AdType type) const { return FindAdUnit(type) != nullptr; }
    std::string GetAdID(AdType type) const;

private:
    const KRPlatformToProductID* FindAdUnit(AdType type) const;

    KRInject<ServiceSettingsDatabase> _database{*this};
};

}  // namespace game
