#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "game/ids/kinds.h"
#include "korvane/core/database.h"
#include "korvane/localization/localization_key.h"

namespace game {

/// OnQuit: whenever the game goes to the background. OnCall: only when a service has asked for it.
KR_ENUM(KRNotificationSendType, OnQuit, OnCall);

struct KRNotificationContainer : KRTypeContainer {
    std::string title;  ///< A label for whoever edits the database; the player never sees it.
    KRLocalizationKey titleKey;
    KRLocalizationKey textKey;
    float time = 0;  ///< Seconds from scheduling to firing.
    KRNotificationSendType sendType = KRNotificationSendType::OnQuit;
    KR_DERIVED_FIELDS(KRTypeContainer, title, Required(titleKey), Required(textKey), Required(time), sendType);
};

class KRNotificationsDatabase final : public KRDatabase {
public:
    std::vector<KRNotificationContainer> notificationContainers;
    KR_FIELDS(notificationContainers);

    std::string Title() const override { return "Notifications"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRNotification>("KRNotifications", notificationContainers)};
    }
};

}  // namespace game
