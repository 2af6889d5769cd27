/*
 * Follows countdowns that live as entities in the game world and checks that the service announces
 * their start and removal once each. Two timers share one tag, so the test also shows how a lookup
 * by tag alone differs from one that names the entity.
 */
#include "game/services/core/trackable_timers_service.h"

#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/model/waves/waves.h"

namespace game {
namespace {

using TrackableTimersServiceTest = GameTest;

TEST_F(TrackableTimersServiceTest, EachCountdownIsAnnouncedOnceAndFollowedToItsEnd) {
    static constexpr KRTag kTag = KRTags::Timers__DelayTimer;
    auto& timers = Get<TrackableTimersService>();
    Scope listener;
    std::vector<LiveTimer> started;
    std::vector<PackedEntity> removed;
    timers.TimerStarted.Subscribe(listener, [&](const KRTag&, const LiveTimer& timer) { started.push_back(timer); });
    timers.TimerRemoved.Subscribe(listener, [&](const KRTag&, PackedEntity entity) { removed.push_back(entity); });
    const PackedEntity brief = GetWorld().Create(TrackableWaveTimer{{kTag, 0.5f, 0.5f}}).Pack();
    const PackedEntity lasting = GetWorld().Create(TrackableWaveTimer{{kTag, 3, 3}}).Pack();

    RunSeconds(1);

    ASSERT_EQ(started.size(), 2u);
    // The kept LiveTimer can still be read after its entity's removal and shows the countdown at
    // its end.
    EXPECT_LE(started[0]->RemainingTime, 0);
    EXPECT_NEAR(started[1]->RemainingTime, 2, 0.01f);
    EXPECT_EQ(removed, std::vector{brief});
    // The first timer under the tag is gone, so the lookup without an entity finds the lasting
    // one, with 3 - 1 = 2 s left.
    EXPECT_EQ(timers.GetTimer(kTag), started[1]);
    EXPECT_EQ(timers.GetTimer(kTag, lasting), started[1]);
    EXPECT_EQ(timers.GetTimer(kTag, brief), nullptr);
}

}  // namespace
}  // namespace game
