#pragma once

#include "engine/core/module.h"
#include "engine/device/local/local_ad_kit.h"
#include "engine/device/local/local_analytics_kits.h"
#include "engine/device/local/local_consent_kit.h"
#include "engine/device/local/local_notification_scheduler.h"

namespace engine {

/// What `AdKit::Get()` and its like give on a desktop. None of them uses the network. The game knows only the
/// interfaces; tests and tools come here to steer the kits and to see what they were given.
class LocalKits : public Module<LocalKits> {
public:
    explicit LocalKits(const std::filesystem::path& saveFolder)
        : events(saveFolder), attribution(saveFolder), typed(saveFolder), notifications(saveFolder) {}

    LocalAdKit ads;
    LocalConsentKit consent;
    LocalEventKit events;
    LocalAttributionKit attribution;
    LocalTypedKit typed;
    LocalNotificationScheduler notifications;
};

}  // namespace engine
