/*
 * Enters and leaves a level after many different numbers of frames and checks that entity and
 * object counts return to the same values.
 */
#include "engine/scene/scenes.h"
#include "game/flow/flow_test.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/player_service.h"
#include "support/object_count.h"

namespace game {
namespace {

using LevelFlowTest = FlowTest;

TEST_F(LevelFlowTest, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto visit = [&](int frames) {
        EnterLevel();
        RunFrames(frames);
        Get<PlayerService>().SaveLastPlayerPosition(kOne);
        LeaveLevel();
        return std::pair(GetWorld().EntityCount(), test::ObjectCount());
    };
    // The first visit is not compared; the second sets the baseline. With the 18 in the loop, at 0
    // to 289 frames, that makes 20 levels.
    visit(400);
    const auto afterSecond = visit(400);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(visit(i * i), afterSecond) << "after " << i * i << " frames";
    EXPECT_EQ(Get<TechService>().GetLevelCount(), 20);
    EXPECT_FALSE(Get<PlayerService>().IsSavedPlayerLastPosition());
}

}  // namespace
}  // namespace game
