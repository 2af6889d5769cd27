/*
 * Drives agents over a baked floor frame by frame and checks where they end up, how fast they move
 * and what they keep clear of. Each test lays out walls, a door, a link or an obstacle first, then
 * adds agents, gives them destinations and lets game time run. Positions are read from the scene
 * object, so the tests see what the game would see. Several also take control away from the agent,
 * by stopping, disabling or moving it, and then hand it back.
 */
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_test.h"

namespace engine {
namespace {

class NavMeshAgentTest : public test::NavigationTest {
protected:
    static auto IsAt(Vec3 position) { return IsWithin(0.1f, position); }

    /// A wall across the whole floor, and a link over it.
    void WallWithLink() {
        // The wall reaches from x = -30 to 30, so there is no way round. The link's ends are
        // relative to its object and lie at (10, 0, -3) and (10, 0, 3).
        Wall(0, 0, 60, 2);
        Put({10, 0, 0}, R"("NavMeshLink": {"start": [0, 0, -3], "end": [0, 0, 3]})");
    }
};

TEST_F(NavMeshAgentTest, ItWalksRoundAWallAndThroughADoorThatHasJustOpened) {
    SceneObject& door = WallWithDoor();
    Wall(0, -10, 20, 1);
    NavMeshAgent& agent = Agent({0, 0, -20}, R"("speed": 12)");
    agent.GetObject().AddComponent<SphereCollider>();
    agent.SetDestination({0, 0, 10});
    // Checks before every frame that no wall lies within 0.7 of the agent and that it keeps to its
    // speed. The door is not on the wall layer and so does not count.
    const auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i, RunFrames()) {
            Ref<Collider> wall;
            ASSERT_EQ(Physics::OverlapSphere(PositionOf(agent), 0.7f, {&wall, 1}, LayerMask::Of(kWallLayer)), 0);
            ASSERT_LE(Length(agent.Velocity()), 12.001f);
        }
    };
    walk(240);
    // With the door shut the path is partial, and the agent waits at the wall opposite its goal.
    EXPECT_THAT(PositionOf(agent), IsWithin(0.5f, Vec3(0, 0, -1.3f)));
    EXPECT_EQ(agent.Velocity(), kZero);

    // The destination is not set again: the agent has to notice the opening by itself.
    door.SetActive(false);
    walk(300);
    EXPECT_THAT(PositionOf(agent), IsAt({0, 0, 10}));
    EXPECT_EQ(agent.Velocity(), kZero);
    // The doorway is at x = 20 and the goal at x = 0, so it arrives facing mostly left.
    EXPECT_LT(agent.GetObject().Forward().x, -0.7f);
}

TEST_F(NavMeshAgentTest, ItArrivesAtAnyFrameRateAndAcceleration) {
    Wall(0, 0, 10, 10);
    NavMeshAgent& agent = Agent({0, 0, -20}, R"("speed": 15, "baseOffset": 2)");
    for (const float frame : {0.004f, kFrame, 0.1f}) {
        for (const float acceleration : {8.0f, 1000.0f}) {
            SCOPED_TRACE(fmt::format("{} s, {}", frame, acceleration));
            agent.SetAcceleration(acceleration);
            // Warping back gives each of the six combinations the same start.
            ASSERT_TRUE(agent.Warp({0, 0, -20}));
            agent.SetDestination({-3, 0, 7});
            RunSeconds(6, frame);
            // The destination is on the floor, and the base offset holds the object 2 above it.
            EXPECT_THAT(PositionOf(agent), IsAt({-3, 2, 7}));
            EXPECT_EQ(agent.Velocity(), kZero);
        }
    }
}

TEST_F(NavMeshAgentTest, ItFollowsADestinationRoundAndRoundAPillarWithoutWindingUp) {
    Wall(0, 0, 6, 6);
    NavMeshAgent& agent = Agent({0, 0, -25}, R"("speed": 0, "stoppingDistance": 6)");
    // With speed 0 the agent stands still while its goal circles two and a half times. At 900
    // degrees the goal is at z = -8, on the agent's side of the pillar.
    for (int degrees = 0; degrees <= 900; degrees += 2, RunFrames()) {
        agent.SetDestination(AngleAxis(degrees, kUp) * Vec3(0, 0, 8));
    }
    agent.SetSpeed(10);
    // Stopping 6 short of z = -8 means z = -14, 11 units from the start. At speed 10 the time is
    // enough for the straight way but not for a path wound round the pillar.
    RunSeconds(1.6f);
    EXPECT_THAT(PositionOf(agent), IsWithin(0.3f, Vec3(0, 0, -14)));
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavMeshAgentTest, ItIsSnappedStoppedAndRelocatedByTheGame) {
    RunFrames();
    NavMeshAgent& agent = Agent({0, 2, 0}, R"("updateRotation": false)");
    SceneObject& object = agent.GetObject();
    // No frame has run since the agent was added, so the snap down to the floor happens on
    // creation.
    EXPECT_THAT(object.Position(), IsNear(kZero));

    agent.SetDestination({20, 0, 0});
    agent.Stop();
    // A stopped agent accepts the place the game gives it and is merely snapped to the floor. Its
    // destination survives the stop, as the walk after resuming shows.
    object.SetPosition({-10, 1, 5});
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(-10, 0, 5)));
    agent.Resume();
    RunSeconds(5);
    EXPECT_THAT(object.Position(), IsAt({20, 0, 0}));
    EXPECT_EQ(object.Rotation(), kIdentity);

    agent.Stop();
    agent.SetEnabled(false);
    object.SetPosition({5, 3, 5});
    agent.SetDestination(kZero);
    RunFrames(5);
    EXPECT_EQ(object.Position(), Vec3(5, 3, 5));
    // Enabling snaps at once and starts afresh: neither the earlier stop nor the destination set
    // while disabled remains.
    agent.SetEnabled(true);
    EXPECT_THAT(object.Position(), IsNear(Vec3(5, 0, 5)));
    EXPECT_FALSE(agent.HasDestination() || agent.IsStopped());
}

TEST_F(NavMeshAgentTest, BadInputIsHarmless) {
    Wall(0, 10, 10, 10);
    NavMeshAgent& lost = Agent({200, 0, 0});
    NavMeshAgent& agent = Agent({0, 0, -10});
    lost.SetDestination(kZero);
    agent.SetDestination({0, 0, 7});
    // The invalid destination must not replace the one before it, which lies inside the wall and
    // is approached as far as the mesh goes.
    agent.SetDestination(Vec3(NAN));
    RunFrames(3, 0);
    RunSeconds(3);
    EXPECT_EQ(PositionOf(lost), Vec3(200, 0, 0));
    EXPECT_FALSE(lost.IsOnMesh() || lost.Warp({300, 0, 0}));
    EXPECT_THAT(PositionOf(agent), IsWithin(0.5f, Vec3(0, 0, 3.8f)));

    agent.SetDestination({-500, 0, 0});
    RunSeconds(6);
    EXPECT_LT(PositionOf(agent).x, -28);
    agent.SetDestination(kZero);
    // Takes the mesh away under an agent that still has somewhere to go.
    _level.Destroy();
    RunFrames(3);
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavMeshAgentTest, OnALinkItLeavesTheJumpToTheGameOrCrossesByItself) {
    WallWithLink();
    NavMeshAgent& agent = Agent({0, 0, -10});
    agent.SetDestination({0, 0, 10});
    for (int i = 0; i < 300 && !agent.IsOnLink(); ++i) RunFrames();
    EXPECT_THAT(agent.LinkEnd(), IsAt({10, 0, 3}));

    agent.Stop();
    // While the agent is stopped on the link, the game may carry the object through the air
    // without being snapped back. Completing the link then puts it at the far end.
    agent.GetObject().SetPosition({10, 8, 0});
    RunFrames(10);
    EXPECT_EQ(PositionOf(agent), Vec3(10, 8, 0));
    agent.CompleteLink();
    agent.Resume();
    EXPECT_THAT(PositionOf(agent), IsAt({10, 0, 3}));
    RunSeconds(3);
    EXPECT_THAT(PositionOf(agent), IsAt({0, 0, 10}));

    // The way back is crossed without help, and against the direction in which the link was
    // declared.
    agent.SetDestination({0, 0, -10});
    RunSeconds(6);
    EXPECT_THAT(PositionOf(agent), IsAt({0, 0, -10}));
}

TEST_F(NavMeshAgentTest, AGrowingObstaclePushesOutOnlyAgentsThatMoveTheirObjects) {
    NavMeshAgent& guard = Agent({2, 0, 0});
    NavMeshAgent& player = Agent({0, 0, -2}, R"("updatePosition": false)");
    NavMeshObstacle& blast = Put(kZero, R"("NavMeshObstacle": {})").Require<NavMeshObstacle>();
    // The radius grows from 0.1 to 7 over 70 frames. The guard ends at 8, which is 1 clear of the
    // edge.
    for (int i = 1; i <= 70; ++i, RunFrames()) blast.SetRadius(static_cast<float>(i) / 10);
    EXPECT_THAT(PositionOf(guard), IsAt({8, 0, 0}));
    EXPECT_EQ(PositionOf(player), Vec3(0, 0, -2));

    // The player has stood inside the obstacle all along and is moved out once the agent may move
    // its object again.
    player.SetUpdatePosition(true);
    RunSeconds(1);
    EXPECT_THAT(PositionOf(player), IsAt({0, 0, -8}));
    EXPECT_EQ(player.Velocity(), kZero);

    guard.SetDestination({-15, 0, 0});
    RunSeconds(6);
    EXPECT_THAT(PositionOf(guard), IsAt({-15, 0, 0}));
}

TEST_F(NavMeshAgentTest, TwoSquadsPassEachOtherInADoorwayWithoutRunningThroughEachOther) {
    WallWithDoor().SetActive(false);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 16; ++i) {
        // Two rows of four on either side of the wall, e.g. i = 13 starts at (18, 0, -13).
        // Mirroring z gives every agent a goal of its own.
        const Vec3 start{15 + i % 4 * 3, 0, (i % 8 < 4 ? 10 : 13) * (i < 8 ? 1 : -1)};
        agents.push_back(&Agent(start));
        agents.back()->SetDestination(WithZ(start, -start.z));
    }
    float closest = kInfinity;
    for (int frame = 0; frame < 600; ++frame, RunFrames()) {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                closest = std::min(closest, Distance(PositionOf(*agents[i]), PositionOf(*agents[j])));
            }
        }
    }
    EXPECT_GT(closest, 1.4f);
    for (const NavMeshAgent* agent : agents) EXPECT_THAT(PositionOf(*agent), IsAt(agent->Destination()));
}

TEST_F(NavMeshAgentTest, AgentsSpawnedOnOneSpotSpreadOutAndCloseInOnThePlayer) {
    NavMeshAgent& player = Agent({15, 0, 0}, R"("updatePosition": false)");
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 12; ++i) agents.push_back(&Agent({-15, 0, 0}));
    for (NavMeshAgent* agent : agents) agent->SetDestination(PositionOf(player));
    RunSeconds(8);
    // The player joins the list so that the spacing to it is checked as well.
    agents.push_back(&player);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(Distance(PositionOf(*agents[i]), {15, 0, 0}), 7);
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Distance(PositionOf(*agents[i]), PositionOf(*agents[j])), 1.7f);
    }
}

}  // namespace
}  // namespace engine
