#pragma once

#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "game/model/notifications/notifications_database.h"
#include "game/services/core/save_service.h"
#include "game/services/notifications/notification_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/localization/localization_service.h"

namespace game {

/// Schedules on one channel of the system. The system's id of each notification is saved as "<name>_Active", so that a
/// later run can cancel it, and can tell that it was opened from it.
class AndroidNotificationService final : public IKRNotificationService {
public:
    static constexpr const char* kChannelId = "quarnel_swat_notification";

    using IKRNotificationService::AddNotification;
    void AddNotification(const KRNotification& notification, float showTime) override;
    /// Does nothing while the player has yet to answer the permission request.
    void Pause(bool state) override;

private:
    struct Request {
        DateTime time;
        float delay = 0;  ///< Seconds; 0 for the database's.
    };

    void Init() override { InitOncePermissionIsAnswered(); }
    Task<> InitOncePermissionIsAnswered();
    void TakeOverFromLastRun(const KRNotification& notification);

    /// Those that are sent on every quit, in database order, and then the requested ones.
    std::vector<KRNotification> DueNotifications() const;
    const KRNotificationContainer* GetNotificationData(const KRNotification& notification) const;
    std::string GetTitle(const KRNotificationContainer& data) const;
    std::string GetText(const KRNotificationContainer& data) const;
    DateTime GetShowTime(const KRNotificationContainer& data, DateTime now) const;

    void SendNotification(const KRNotification& notification);
    void CancelNotification(const KRNotification& notification);
    bool CheckOpenNotification(const KRNotification& notification) const;
    void ReportOpening(const KRNotification& notification) const;

    std::string ActiveKey(const KRNotification& notification) const;
    std::optional<int> SavedId(const KRNotification& notification) const;

    KRInject<KRNotificationsDatabase> _database{*this};
    KRInject<ISaveService> _saveService{*this};
    KRInject<IKRAnalyticsService> _analyticsService{*this};
    KRInject<IKRLocalizationService> _localizationService{*this};

    OrderedMap<KRNotification, const KRNotificationContainer*> _notificationMapping;
    OrderedMap<KRNotification, int> _activeNotifications;
    OrderedMap<KRNotification, Request> _callNotifications;
    bool _isInitialized = false;
};

}  // namespace game
