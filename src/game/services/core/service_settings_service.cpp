/*
 * Picks from the settings database the entry for the running platform and hands out its id as
 * text. A missing entry travels as a null pointer until the last step turns it into an empty text,
 * so callers need no check for null. Advertising units pass through one more gate, the switch of
 * their kind, which the use check and the id lookup share.
 */
#include "game/services/core/service_settings_service.h"

#include "engine/device/device.h"
#include "korvane/core/keyed_list.h"

namespace game {
namespace {

const KRPlatformToProductID* OnThisPlatform(const PlatformIds& ids) {
    return FindBy(ids, &KRPlatformToProductID::platform, Device::Platform());
}

std::string IdOf(const KRPlatformToProductID* entry) { return entry ? entry->id : ""; }

}  // namespace

std::string ServiceSettingsService::GetMediationKey() const { return IdOf(OnThisPlatform(_database->mediationKey)); }
std::string ServiceSettingsService::GetEventKitKey() const { return IdOf(OnThisPlatform(_database->eventKitKey)); }
std::string ServiceSettingsService::GetAttributionKey() const {
    return IdOf(OnThisPlatform(_database->attributionKey));
}

std::string ServiceSettingsService::GetAttributionAppId() const {
    // The gate asks for keys on any platform, while the id itself is still looked up for the
    // running one.
    return _database->attributionKey.empty() ? "" : IdOf(OnThisPlatform(_database->attributionAppId));
}

std::string ServiceSettingsService::GetAdID(AdType type) const { return IdOf(FindAdUnit(type)); }

// A kind that is switched off gives null, just like one without a unit here.
const KRPlatformToProductID* ServiceSettingsService::FindAdUnit(AdType type) const {
    switch (type) {
        case AdType::Banner: return _database->useBanners ? OnThisPlatform(_database->bannerID) : nullptr;
        case AdType::Interstitial:
            return _database->useInterstitials ? OnThisPlatform(_database->interstitialID) : nullptr;
        case AdType::Reward: return _database->useRewards ? OnThisPlatform(_database->rewardedID) : nullptr;
    }
    return nullptr;
}

}  // namespace game
