#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace engine {

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

struct NotificationChannelGroup {
    std::string id;
    std::string name;
};

/// What the player sees, and can silence, in the system's settings.
struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    std::string group;
    int importance = kDefaultImportance;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
};

struct SystemNotification {
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string channelId;
};

/// The system's local notifications. What is scheduled outlasts the run, and so does its id.
class NotificationScheduler {
public:
    static NotificationScheduler& Get();
    virtual ~NotificationScheduler() = default;

    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;

    virtual void RegisterGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::optional<NotificationChannel> FindChannel(std::string_view id) const = 0;

    /// The clock of fire times. A change of the device's time does not move it.
    virtual DateTime Now() const = 0;
    /// Its id; none when the system refuses.
    virtual std::optional<int> Schedule(const SystemNotification& notification) = 0;
    /// Harmless for an id that is not scheduled.
    virtual void Cancel(int id) = 0;

    /// The notification that caused this start, or the latest return from the background.
    virtual std::optional<int> OpenedFrom() const = 0;
};

}  // namespace engine
