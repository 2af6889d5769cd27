/*
 * Fixes the order that GameTaskComparerByStatus gives to tasks, both through a stable sort and by
 * the sign of direct calls, using stub tasks whose progress and claimed state are set by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/sort.h"
#include "game/services/meta/game_task_comparer.h"

namespace game {
namespace {

/// A task that is only as far as it is told.
class FixedTask final : public IGameTask {
public:
    FixedTask(float progress, bool isReceived) : _progress(progress), _isReceived(isReceived) {}

    void Init(IKRContainer&, int, bool) override {}
    std::string GetDescription() const override { return {}; }
    int GetCurrentValue() const override { return 0; }
    int GetNeedValue() const override { return 1; }
    float GetNormalizedProgressValue() const override { return _progress; }
    // Derived from the progress, so a stub can't be complete at 0.5 or incomplete at 1.2.
    bool IsComplete() const override { return _progress >= 1; }
    const RewardReceivers& GetRewardReceivers() const override { return _receivers; }
    bool IsRewardReceived() const override { return _isReceived; }
    void ClaimRewardReceivers() override {}

private:
    float _progress;
    bool _isReceived;
    RewardReceivers _receivers;
};

TEST(GameTaskComparerByStatusTest, PutsTheFurthestFirstTheClaimedAfterAndTheMissingLast) {
    // The value 1.2 is there to show that progress beyond the goal is not cut to 1: `over` must
    // come before `ready`.
    const FixedTask half(0.5f, false), ready(1, false), claimed(1, true), over(1.2f, false);
    std::vector<const IGameTask*> tasks{&claimed, nullptr, &half, &ready, &over};
    StableSort(tasks, GameTaskComparerByStatus{});
    EXPECT_THAT(tasks, testing::ElementsAre(&over, &ready, &half, &claimed, nullptr));
}

TEST(GameTaskComparerByStatusTest, CallsNearProgressClaimedPairsAndATaskWithItselfEqual) {
    const GameTaskComparerByStatus order;
    // The two values near 0.3 are different floats, a few representable steps apart, so a result
    // of 0 needs a tolerance. The claimed pair is far apart, 1 against 0.2, to show that progress
    // no longer counts once a reward is claimed.
    const FixedTask a(0.3f, false), nearA(0.3f + 1e-7f, false), claimed(1, true), otherClaimed(0.2f, true);
    EXPECT_EQ(order(&a, &nearA), 0);
    EXPECT_EQ(order(&a, &a), 0);
    EXPECT_EQ(order(&claimed, &otherClaimed), 0);
    EXPECT_EQ(order(nullptr, nullptr), 0);
    // Both directions are checked, since a sort needs the sign to turn when the arguments are
    // swapped.
    EXPECT_GT(order(nullptr, &claimed), 0);
    EXPECT_LT(order(&claimed, nullptr), 0);
}

}  // namespace
}  // namespace game
