/*
 * Records what a timer registry is told while tagged, untagged and paused timers run out or are
 * cancelled.
 */
#include "korvane/korvane_test.h"

namespace korvane {
namespace {

struct Countdown : ITrackableTimer {};

struct Registry : IKRService, IKRTimerRegistry {
    std::string reports;
    void UpdateTimer(const KRTag& tag, PackedEntity, float, float left) override {
        reports += fmt::format("{}={} ", tag, left);
    }
    void DeleteTimer(const KRTag& tag, PackedEntity) override { reports += fmt::format("{}! ", tag); }
};

using TrackableTimerTest = KorvaneTest;

TEST_F(TrackableTimerTest, ReportsWhileRunningEndsWhenCancelledAndKeepsQuietWithoutATag) {
    Start([](IKRContainer& container) { container.Create<Registry>(); }).update->TrackableTimerHere<Countdown>();
    // Two steps of 0.0625 bring 0.125 to zero: the registry hears 0.0625, then 0 and the end in
    // the same pass. The paused timer is silent until its cancellation, and the untagged one ends
    // without a report.
    GetWorld().Create(Countdown{{{"1", "run"}, 0.125f, 0.125f}});
    GetWorld().Create(Countdown{{{}, 0.1f, 0.1f}});
    const Entity paused = GetWorld().Create(Countdown{{{"2", "paused"}, 1, 1, true}});
    RunFrames(2, 0.0625f);
    paused.Get<Countdown>().IsCanceled = true;
    RunFrames();
    EXPECT_EQ(Container().Require<Registry>().reports, "run=0.0625 run=0 run! paused! ");
    EXPECT_EQ(GetWorld().EntityCount(), 0);
}

}  // namespace
}  // namespace korvane
