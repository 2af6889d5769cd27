#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "game/ids/namespace.h"
#include "korvane/core/database.h"

namespace game {

struct KRPlatformToProductID {
    std::string platform;  ///< As Device::Platform spells it.
    std::string id;
    KR_FIELDS(Required(platform), id);
};

/// At most one entry for each platform.
using PlatformIds = std::vector<KRPlatformToProductID>;

/// What the advertising and analytics kits are started with.
class ServiceSettingsDatabase final : public KRDatabase {
public:
    bool useBanners = false;
    bool useInterstitials = false;
    bool useRewards = false;
    PlatformIds bannerID;
    PlatformIds interstitialID;
    PlatformIds rewardedID;
    PlatformIds mobileAdsAppId;
    Color bannerBackgroundColor;
    PlatformIds eventKitKey;
    PlatformIds mediationKey;
    PlatformIds attributionKey;
    PlatformIds attributionAppId;
    KR_FIELDS(useBanners, useInterstitials, useRewards, bannerID, interstitialID, rewardedID, mobileAdsAppId,
              bannerBackgroundColor, eventKitKey, mediationKey, attributionKey, attributionAppId);

    std::string Title() const override { return "Service Settings"; }
};

}  // namespace game
