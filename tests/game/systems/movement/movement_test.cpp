/*
 * Plays the movement of a deployed player under stick input, and of placed entities that turn,
 * spin or jump a navigation link. Push gives the player a deflection for some time, while agents
 * are sent off with SetDestination and watched with RunUntil. Several tests set the time scale to
 * 0, where a division by the frame's time would go wrong.
 */
#include "game/model/movement/movement.h"
#include "engine/core/time.h"
#include "game/model/effects/motion.h"
#include "game/model/parameters/parameters.h"
#include "game/systems/field_test.h"
#include "game/systems/movement/agent.h"

namespace game {
namespace {

class MovementTest : public FieldTest {
protected:
    /// An agent in front of a wall, with a link over it.
    Entity PlaceJumper(std::string_view jumpDuration) {
        // The link's end is relative to its object, so it runs from z = 7 to z = 13, across the
        // wall at z = 10. The duration is passed as text because it goes straight into the JSON.
        BuildWall({0, 1, 10}, {120, 2, 1});
        PlaceObject(R"({"position": [0, 0, 7], "components": {"NavMeshLink": {"end": [0, 0, 6]}}})");
        return Place(R"("NavMeshAgent": {}, "_NavMeshAgentRef": {"instance": "."},
                        "_OffMeshLinkMovement": {"JumpHeight": 3, "JumpDuration": )" +
                     std::string(jumpDuration) + "}");
    }
};

TEST_F(MovementTest, AnyDeflectionRunsAtFullSpeedAndThePlayerCoastsToAStop) {
    const Entity player = Deploy();
    Push({0.2f, 0}, 1);
    EXPECT_FLOAT_EQ(player.Get<Movement>().Magnitude, player.Get<MoveSpeed>().value);
    EXPECT_NEAR(player.Get<Movement>().StraightSmooth, 1, 0.01f);
    EXPECT_LT(Angle(ObjectOf(player).Forward(), kRight), 5);
    EXPECT_FALSE(player.Has<IsStay>());

    const Vec3 released = PositionOf(player);
    Push({0, 0}, 1);
    EXPECT_GT(PositionOf(player).x, released.x);
    EXPECT_NEAR(PositionOf(player).y, 0, 0.1f);
    EXPECT_TRUE(player.Has<IsStay>());
}

TEST_F(MovementTest, ThePlayerSlidesAlongAWallAndRoundItsEnd) {
    BuildWall({0, 2, 6}, {20, 4, 1});
    const Entity player = Deploy();
    // The near face of the wall is at 6 - 0.5 = 5.5, and the player stops about 1 short of it. The
    // diagonal push then carries it along the wall, past the end at x = 10 and on beyond z = 8.
    Push({0, 1}, 1.5f);
    EXPECT_NEAR(PositionOf(player).z, 4.5f, 0.2f);
    Push({1, 1}, 2.5f);
    EXPECT_GT(PositionOf(player).z, 8);
}

TEST_F(MovementTest, BeingMovedInAPauseDoesNotSpoilTheGait) {
    const Entity player = Deploy();
    Time::SetScale(0);
    RunFrames();
    // A move in a frame of no length would give an infinite speed, and a smoothed value that had
    // once taken it in would not recover.
    ObjectOf(player).SetPosition({1, 0, 1});
    RunFrames();
    Time::SetScale(1);
    Push({0, 1}, 1);
    EXPECT_NEAR(player.Get<Movement>().StraightSmooth, 1, 0.01f);
}

TEST_F(MovementTest, ALookWithoutADirectionWaitsAndAVerticalOneIsDropped) {
    const Entity turner = Place(R"("_Spawned": {})");
    ObjectOf(turner).SetForward(kRight);
    turner.Add<LookAtDirection>().AccelerationRotation = 1000;
    RunFrames();
    ASSERT_TRUE(turner.Has<LookAtDirection>());

    // Straight up has no horizontal part to turn towards, so the request is removed and the facing
    // stays as it was.
    turner.Get<LookAtDirection>().Direction = kUp;
    RunFrames();
    EXPECT_FALSE(turner.Has<LookAtDirection>());
    EXPECT_LT(Angle(ObjectOf(turner).Forward(), kRight), 0.1f);
}

TEST_F(MovementTest, ASpinIsAboutTheWorldsAxes) {
    const Entity spinner = Place(R"("_Spawned": {}, "_Rotation": {"speed": 90, "axis": "Y"})");
    // The roll lays the object's own Y axis flat. A spin about that axis would tip Forward up or
    // down, while one about the world's Y brings it to the right after 90 degrees.
    ObjectOf(spinner).SetRotation(FromEuler(0, 0, 90));
    RunSeconds(1);
    EXPECT_LT(Angle(ObjectOf(spinner).Forward(), kRight), 2);
}

TEST_F(MovementTest, AnAgentJumpsALinkInAnArcAndWalksOn) {
    const Entity jumper = PlaceJumper("0.5");
    RunFrames();
    AgentOf(jumper).SetDestination({0, 0, 20});
    float highest = 0;
    RunUntil([&] {
        // RunUntil calls the condition once before each step, which makes it the place to record
        // the top of the arc.
        highest = std::max(highest, PositionOf(jumper).y);
        return PositionOf(jumper).z > 19;
    });
    EXPECT_NEAR(highest, 3, 0.3f);

    AgentOf(jumper).SetDestination({0, 0, 0});  // Back over the link, and switched off in the air.
    RunUntil([&] { return jumper.Get<OffMeshLinkMovement>().IsJumping; });
    AgentOf(jumper).SetEnabled(false);
    // Stopped after being switched off, so that the flag shows whether the end of the jump has set
    // the agent going again.
    AgentOf(jumper).Stop();
    RunSeconds(1);
    EXPECT_FALSE(jumper.Get<OffMeshLinkMovement>().IsJumping);
    EXPECT_TRUE(AgentOf(jumper).IsStopped()) << "a switched-off agent is left alone";
}

/// Where no time passes, as in a pause, a jump that takes none would otherwise be no number of the way across.
TEST_F(MovementTest, AJumpThatTakesNoTimeLandsAtOnceEvenInAPause) {
    const Entity jumper = PlaceJumper("0");
    RunFrames();
    AgentOf(jumper).SetDestination({0, 0, 20});
    // The jump has to be under way before time stops, as the agent could not walk to the link in a
    // pause.
    RunUntil([&] { return jumper.Get<OffMeshLinkMovement>().IsJumping; });
    Time::SetScale(0);
    RunFrames();
    EXPECT_FALSE(jumper.Get<OffMeshLinkMovement>().IsJumping);
    EXPECT_TRUE(std::isfinite(PositionOf(jumper).y));
}

}  // namespace
}  // namespace game
