/*
 * Schedules the game's notifications with the system while the game is in the background. Startup
 * waits for the answer to the permission request, maps the database's entries and settles what the
 * last run left behind; until that is done, Pause does nothing. Pausing then schedules each due
 * notification, and returning reports an opening and cancels them. The system's ids are kept
 * twice: in _activeNotifications for cancelling, and in the save for recognising which
 * notification the game was opened from.
 */
#include "game/services/notifications/android_notification_service.h"

#include <charconv>

#include "engine/core/wait.h"
#include "engine/device/notification_scheduler.h"
#include "game/services/analytics/general_events.h"

namespace game {
namespace {

constexpr const char* kGroupId = "Main";

NotificationScheduler& Scheduler() { return NotificationScheduler::Get(); }

void RegisterChannel() {
    // The group goes first, since the channel below refers to it by id.
    Scheduler().RegisterGroup({.id = kGroupId, .name = "Main notifications"});
    // A channel that exists is left as it is, so a changed name or description here does not reach
    // a device that already has it.
    if (Scheduler().FindChannel(AndroidNotificationService::kChannelId)) return;
    Scheduler().RegisterChannel({.id = AndroidNotificationService::kChannelId,
                                 .name = "Notifications Channel",
                                 .description = "Generic notifications",
                                 .group = kGroupId});
}

}  // namespace

// A coroutine that Init starts without waiting for it, so the service is in use before this has
// finished. _isInitialized is set last, when the mapping is complete.
Task<> AndroidNotificationService::InitOncePermissionIsAnswered() {
    Scheduler().RequestPermission();
    // At least a frame: by then the analytics providers are there to hear of an opening.
    co_await PollUntil([] { return Scheduler().Permission() != NotificationPermission::Pending; });

    RegisterChannel();
    for (const KRNotificationContainer& data : _database->notificationContainers) {
        const KRNotification notification = KRNotification::FromContainer(data);
        // The mapping points into the database's own list, which must stay in place while the
        // service lives. It is filled before the next two calls because both look the notification
        // up in it to build the save key.
        _notificationMapping.Add(notification, &data);
        // Has to precede TakeOverFromLastRun, which may remove the saved id that the opening is
        // recognised by.
        ReportOpening(notification);
        TakeOverFromLastRun(notification);
    }
    _isInitialized = true;
}

void AndroidNotificationService::TakeOverFromLastRun(const KRNotification& notification) {
    // Puts the last run's id where CancelNotification looks for it. One sent on every quit is
    // cancelled at once; a requested one stays scheduled, and its id lets a later SendNotification
    // replace it.
    if (const std::optional<int> id = SavedId(notification)) _activeNotifications[notification] = *id;
    if (GetNotificationData(notification)->sendType != KRNotificationSendType::OnQuit) return;
    CancelNotification(notification);
    if (const std::string key = ActiveKey(notification); _saveService->Has(key)) _saveService->Remove(key);
}

void AndroidNotificationService::AddNotification(const KRNotification& notification, float showTime) {
    _callNotifications[notification] = {Scheduler().Now(), showTime};
}

void AndroidNotificationService::Pause(bool state) {
    if (!_isInitialized) return;
    for (const KRNotification& notification : DueNotifications()) {
        if (state) {
            SendNotification(notification);
        } else {
            ReportOpening(notification);
            CancelNotification(notification);
        }
    }
}

std::vector<KRNotification> AndroidNotificationService::DueNotifications() const {
    std::vector<KRNotification> due;
    for (const auto& [notification, data] : _notificationMapping) {
        if (data->sendType == KRNotificationSendType::OnQuit) due.push_back(notification);
    }
    for (const auto& [notification, request] : _callNotifications) {
        const KRNotificationContainer* data = GetNotificationData(notification);
        // Those sent on every quit are in the list already, so a request for one only changes its
        // time. A request that the database does not know is dropped here, which lets
        // SendNotification use the data without a check.
        if (data && data->sendType != KRNotificationSendType::OnQuit) due.push_back(notification);
    }
    return due;
}

const KRNotificationContainer* AndroidNotificationService::GetNotificationData(
    const KRNotification& notification) const {
    return _notificationMapping.GetOr(notification, nullptr);
}

std::string AndroidNotificationService::GetTitle(const KRNotificationContainer& data) const {
    return _localizationService->GetTextByKey(data.titleKey);
}

std::string AndroidNotificationService::GetText(const KRNotificationContainer& data) const {
    return _localizationService->GetTextByKey(data.textKey);
}

DateTime AndroidNotificationService::GetShowTime(const KRNotificationContainer& data, DateTime now) const {
    // The delay runs from the request, not from the quit: asked at 12:00 with 600 seconds, it
    // shows at 12:10 even if the game is left at 12:04. Without a request the time starts at `now`
    // and the delay is 0, so the database's time counts from the quit.
    const Request request = _callNotifications.GetOr(KRNotification::FromContainer(data), {now});
    return request.time.AddSeconds(request.delay == 0 ? data.time : request.delay);
}

void AndroidNotificationService::SendNotification(const KRNotification& notification) {
    const KRNotificationContainer& data = *GetNotificationData(notification);
    const DateTime now = Scheduler().Now();
    const DateTime showTime = GetShowTime(data, now);
    // A request whose time passed while the game was still open is not sent late.
    if (showTime < now) return;

    CancelNotification(notification);  // One of the last run may still be scheduled.
    const std::optional<int> id = Scheduler().Schedule({GetTitle(data), GetText(data), showTime, kChannelId});
    if (!id) return;
    _saveService->Save(ActiveKey(notification), std::to_string(*id));
    _activeNotifications[notification] = *id;
}

void AndroidNotificationService::CancelNotification(const KRNotification& notification) {
    // Forgets only the id in memory. The saved one stays, since CheckOpenNotification still
    // compares with it.
    if (const int* id = _activeNotifications.Find(notification)) Scheduler().Cancel(*id);
    _activeNotifications.Remove(notification);
}

bool AndroidNotificationService::CheckOpenNotification(const KRNotification& notification) const {
    const std::optional<int> openedFrom = Scheduler().OpenedFrom();
    // The first test matters: two empty optionals compare equal, so a start without a notification
    // would otherwise match one that has no saved id.
    return openedFrom && openedFrom == SavedId(notification);
}

void AndroidNotificationService::ReportOpening(const KRNotification& notification) const {
    if (!CheckOpenNotification(notification)) return;
    _analyticsService->SendCustomAnalyticsEvent(NotificationOpenAnalyticsEvent(notification.Name()));
}

std::string AndroidNotificationService::ActiveKey(const KRNotification& notification) const {
    // Needs a notification that is in the mapping, since the lookup gives null for others.
    return GetNotificationData(notification)->Name() + "_Active";
}

std::optional<int> AndroidNotificationService::SavedId(const KRNotification& notification) const {
    const auto text = _saveService->Load<std::string>(ActiveKey(notification));
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "42" gives 42, while "42x" and an empty text give no id.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

}  // namespace game
