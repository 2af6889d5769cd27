#pragma once

#include "engine/core/ordered_map.h"
#include "engine/device/local/journal_kit.h"
#include "engine/device/notification_scheduler.h"

namespace engine {

/// Shows nothing. Its journal is also its memory: a new run reads from it what is scheduled and which ids are taken.
class LocalNotificationScheduler final : public NotificationScheduler, public JournalKit {
public:
    explicit LocalNotificationScheduler(const std::filesystem::path& folder)
        : JournalKit(folder, "notifications.jsonl") {}

    void RequestPermission() override { _isPermissionRequested = true; }
    NotificationPermission Permission() const override {
        return _isPermissionRequested ? _permission : NotificationPermission::NotRequested;
    }

    void RegisterGroup(const NotificationChannelGroup& group) override { _groups[group.id] = group; }
    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<NotificationChannel> FindChannel(std::string_view id) const override;

    DateTime Now() const override;
    std::optional<int> Schedule(const SystemNotification& notification) override;
    void Cancel(int id) override;
    std::optional<int> OpenedFrom() const override { return _openedFrom; }

    /// By id, what has been scheduled and not cancelled, in this run or an earlier one.
    const OrderedMap<int, SystemNotification>& Scheduled();

    /// The answer that a request gets, or has got. Pending keeps it open.
    void SimulatePermission(NotificationPermission permission) { _permission = permission; }
    /// Holds until the application next goes to the background.
    void SimulateOpeningFrom(int id) { _openedFrom = id; }
    void ForgetOpening() { _openedFrom.reset(); }

private:
    void RecallEarlierRuns();
    void Replay(const Json& line);

    NotificationPermission _permission = NotificationPermission::Allowed;
    bool _isPermissionRequested = false;
    OrderedMap<std::string, NotificationChannelGroup> _groups;
    OrderedMap<std::string, NotificationChannel> _channels;
    OrderedMap<int, SystemNotification> _scheduled;
    int _lastId = 0;
    bool _hasRecalled = false;
    std::optional<int> _openedFrom;
};

}  // namespace engine
