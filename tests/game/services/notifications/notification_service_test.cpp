/*
 * Plays a player leaving and returning to the game, and checks which local notifications are
 * scheduled meanwhile. Leave and Return pause and resume the engine; a pause schedules the
 * reminders and any pending booster request, a return cancels them. Delays reads the result from
 * the scheduler, and SavedId finds a notification through the id that the service saved under its
 * name.
 */
#include "game/services/notifications/notification_service.h"

#include "engine/device/clock.h"
#include "game/game_test.h"
#include "game/ids/notifications.h"
#include "game/model/notifications/notifications_database.h"
#include "game/sent_events.h"
#include "game/services/core/save_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kHour = 3600;  // seconds
constexpr int kDay = 24 * kHour;

class NotificationsTest : public GameTest {
protected:
    static LocalNotificationScheduler& Scheduler() { return LocalKits::Get().notifications; }
    static void Leave() { Engine::Get().SetPaused(true); }
    static void Return() { Engine::Get().SetPaused(false); }

    static void RequestBooster(float seconds) {
        Get<IKRNotificationService>().AddNotification(KRNotifications::Booster_Reward, seconds);
    }

    // The id is stored as text, and std::stoi throws if the key holds no number, so call this only
    // after a pause has scheduled that notification.
    static int SavedId(const std::string& name) {
        return std::stoi(Get<ISaveService>().Load<std::string>(name + "_Active"));
    }

    /// Seconds until each scheduled notification fires.
    static std::vector<int> Delays() {
        std::vector<int> delays;
        for (const auto& [id, notification] : Scheduler().Scheduled()) {
            delays.push_back(static_cast<int>((notification.fireTime - Scheduler().Now()).TotalSeconds()));
        }
        return delays;
    }
};

TEST_F(NotificationsTest, PausingSchedulesTheRemindersAndReturningCancelsThem) {
    AdvanceClock(TimeSpan::FromDays(30));  // The device's time is not the scheduler's.
    Leave();
    EXPECT_THAT(Delays(), ElementsAre(kDay, 2 * kDay, 3 * kDay, 7 * kDay));
    const SystemNotification first = Scheduler().Scheduled().At(SavedId("1 Day"));
    EXPECT_EQ(first.title, "Your squad is ready");
    EXPECT_EQ(first.channelId, "quarnel_swat_notification");

    Return();
    EXPECT_THAT(Delays(), IsEmpty());
    // A return keeps the saved id of the cancelled reminder; a new start removes it.
    EXPECT_TRUE(Get<ISaveService>().Has("1 Day_Active"));
    EXPECT_THAT(SentEvents("notification_open"), IsEmpty());
}

TEST_F(NotificationsTest, TheLatestRequestIsScheduledAtEveryPauseUntilItsTimeHasPassed) {
    // Five delays mean four reminders and the booster, which comes last. With fewer there is no
    // booster, and the result is empty.
    const auto boosterDelayAfter = [](int seconds) {
        Clock::Get().Advance(seconds);
        Leave();
        const std::vector<int> delays = Delays();
        Return();
        return delays.size() == 5 ? std::optional(delays.back()) : std::nullopt;
    };
    RequestBooster(kDay);
    RequestBooster(100);
    EXPECT_THAT(Delays(), IsEmpty());
    // The request for 100 seconds replaced the one for a day. Time runs from the request, not from
    // the pause: 70 left after 30 seconds, 40 after 60, none after 101.
    EXPECT_EQ(boosterDelayAfter(30), 70);
    EXPECT_EQ(boosterDelayAfter(30), 40);
    EXPECT_EQ(boosterDelayAfter(41), std::nullopt);

    // Zero seconds means the time from the last container of the database.
    RequestBooster(0);
    EXPECT_EQ(boosterDelayAfter(10), Get<KRNotificationsDatabase>().notificationContainers.back().time - 10);
}

TEST_F(NotificationsTest, AnOpeningIsReportedOnceOnAReturnAndOnAStart) {
    Leave();
    Scheduler().SimulateOpeningFrom(SavedId("2 Day"));
    Return();
    // A second round trip without a new opening must not report the first one again.
    Leave();
    Return();

    Leave();
    // Read the id before the restart, because the new run removes the saved ids of the reminders.
    const int id = SavedId("7 Day");
    Restart([&] { Scheduler().SimulateOpeningFrom(id); });
    EXPECT_THAT(SentEvents("notification_open"), ElementsAre(R"(notification_open {"notification":"2 Day"})",
                                                             R"(notification_open {"notification":"7 Day"})"));
}

TEST_F(NotificationsTest, ANewRunCancelsTheRemindersAndReplacesARequestOnlyWhenItIsMadeAgain) {
    RequestBooster(kHour);
    Leave();
    const int oldId = SavedId("Booster Reward");

    Restart();
    EXPECT_FALSE(Get<ISaveService>().Has("1 Day_Active"));
    // The game was left and not resumed, so the hour's request is still scheduled under its old
    // id. Only the new request, at the next pause, takes its place.
    EXPECT_EQ(SavedId("Booster Reward"), oldId);
    EXPECT_THAT(Delays(), SizeIs(1));

    RequestBooster(60);
    Leave();
    EXPECT_THAT(Delays(), ElementsAre(kDay, 2 * kDay, 3 * kDay, 7 * kDay, 60));
    // Ids go on rising across runs, so a new reminder does not take the id of a request that is
    // still scheduled.
    EXPECT_GT(SavedId("1 Day"), oldId);
}

TEST_F(NotificationsTest, APauseDuringThePermissionRequestDoesNothingAndKeepsRequests) {
    Restart([] { Scheduler().SimulatePermission(NotificationPermission::Pending); });
    RequestBooster(kHour);
    Leave();
    EXPECT_THAT(Delays(), IsEmpty());
    Return();

    Scheduler().SimulatePermission(NotificationPermission::Denied);
    // Frames must run for the service to notice the answer. Even a refusal ends the wait: the four
    // reminders and the kept request are then handed over.
    RunFrames();
    Leave();
    EXPECT_THAT(Delays(), SizeIs(5));
}

TEST_F(NotificationsTest, ARefusedNotificationLeavesNoIdAndADamagedIdIsDropped) {
    // This text is no number, so the new run has to drop it instead of failing on it.
    Get<ISaveService>().Save("1 Day_Active", "soon");
    Restart([] { Scheduler().SimulateFailure(true); });
    Leave();
    EXPECT_THAT(Delays(), IsEmpty());
    EXPECT_FALSE(Get<ISaveService>().Has("1 Day_Active"));
}

}  // namespace
}  // namespace game
