/*
 * Keeps scheduled notifications in memory and records each change in the journal, from which a
 * later run rebuilds the map. Schedule, Cancel and Scheduled first replay the journal, once per
 * object. Groups and channels are not recorded, so each run registers them again, groups first,
 * before it schedules.
 */
#include "engine/device/local/local_notification_scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/device/clock.h"

namespace engine {
namespace {

// Replay compares stored lines with this word; if it changed, older schedule lines would be taken
// for cancellations.
constexpr std::string_view kSchedule = "schedule";
constexpr std::string_view kCancel = "cancel";

Json LineAbout(std::string_view kind, int id) {
    Json line = JsonLinesFile::Line(kind);
    line.Set("id", id);
    return line;
}

Json ScheduleLine(int id, const SystemNotification& notification) {
    Json line = LineAbout(kSchedule, id);
    line.Set("fireTime", notification.fireTime.ToString());
    line.Set("channel", notification.channelId);
    line.Set("title", notification.title);
    line.Set("text", notification.text);
    return line;
}

// Reads the keys that ScheduleLine writes, so the two change together. An unparsable fire time
// becomes a default DateTime.
SystemNotification NotificationOf(const Json& line) {
    return {.title = line.At("title").AsString(),
            .text = line.At("text").AsString(),
            .fireTime = DateTime::Parse(line.At("fireTime").AsString()).value_or(DateTime()),
            .channelId = line.At("channel").AsString()};
}

}  // namespace

void LocalNotificationScheduler::RegisterChannel(const NotificationChannel& channel) {
    if (!channel.group.empty() && !_groups.Contains(channel.group)) {
        Fail(R"(The notification group "{}" is not registered)", channel.group);
    }
    _channels[channel.id] = channel;
}

std::optional<NotificationChannel> LocalNotificationScheduler::FindChannel(std::string_view id) const {
    const NotificationChannel* channel = _channels.Find(std::string(id));
    return channel ? std::optional(*channel) : std::nullopt;
}

DateTime LocalNotificationScheduler::Now() const { return Clock::Get().SteadyNow(); }

std::optional<int> LocalNotificationScheduler::Schedule(const SystemNotification& notification) {
    if (IsFailing() || !_channels.Contains(notification.channelId)) return std::nullopt;
    // Comes before the id is chosen, because replay raises _lastId past the ids of earlier runs.
    RecallEarlierRuns();
    // Ids run from 1 to the largest int: 0 gives 1, 7 gives 8, and the maximum wraps to 1 without
    // overflowing.
    _lastId = _lastId % std::numeric_limits<int>::max() + 1;
    _scheduled[_lastId] = notification;
    Write(ScheduleLine(_lastId, notification));
    return _lastId;
}

void LocalNotificationScheduler::Cancel(int id) {
    RecallEarlierRuns();
    // While failing, the notification stays scheduled; an id that is not scheduled adds no line.
    if (!IsFailing() && _scheduled.Remove(id)) Write(LineAbout(kCancel, id));
}

const OrderedMap<int, SystemNotification>& LocalNotificationScheduler::Scheduled() {
    RecallEarlierRuns();
    return _scheduled;
}

void LocalNotificationScheduler::RecallEarlierRuns() {
    if (std::exchange(_hasRecalled, true)) return;
    for (const Json& line : Journal()) {
        try {
            Replay(line);
        } catch (const JsonError&) {
            continue;  // Anyone can edit the file.
        }
    }
}

void LocalNotificationScheduler::Replay(const Json& line) {
    const int id = line.At("id").AsInt();
    // Cancelled ids count too: after scheduling 1 and 2 and cancelling 2, the next id is 3.
    _lastId = std::max(_lastId, id);
    if (line.At("kind").AsString() == kSchedule) {
        // The right side is evaluated first, so a line that throws leaves no empty entry.
        _scheduled[id] = NotificationOf(line);
    } else {
        _scheduled.Remove(id);
    }
}

}  // namespace engine
