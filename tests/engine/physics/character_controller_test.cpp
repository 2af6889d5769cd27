/*
 * Moves a capsule through small block scenes and checks where it stops, slides, climbs or falls.
 * Every step includes a full unit down, as in play, so ground contact is tested along with each
 * sideways move. The capsule has radius 1 and its foot at the object's position, so it stops with
 * its position 1 away from a wall's face.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

class CharacterControllerTest : public test::PhysicsTest {
protected:
    CharacterControllerTest() {
        // Lays 36 tiles that cover -30 to 30 both ways with their tops at height 0. The player
        // starts where four of them meet.
        for (int x = -3; x < 3; ++x) {
            for (int z = -3; z < 3; ++z) Block({x * 10 + 5, -0.5f, z * 10 + 5}, {10, 1, 10});
        }
    }

    /// As the game moves its player: a step, and a whole unit down, every frame.
    Vec3 Walk(Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) _player.Require<CharacterController>().Move(step + kDown);
        return _player.Position();
    }

    SceneObject& _player = Put(kZero, R"("CharacterController": {"radius": 1, "height": 4, "center": [0, 2, 0]})");
};

TEST_F(CharacterControllerTest, ItLandsAndStaysOnAFloorOfTiles) {
    _player.SetPosition({0, 3.3f, 0});
    EXPECT_THAT(Walk(kZero, 1000), IsNear(kZero));
    EXPECT_THAT(Walk({0.2f, 0, 0.1f}, 100), IsWithin(0.01f, Vec3(20, 0, 10)));
    EXPECT_TRUE(_player.Require<CharacterController>().IsGrounded());
    // Another 20 units lead to x = 40, past the floor's edge at 30.
    EXPECT_LT(Walk({0.2f, 0, 0}, 100).y, -10);
}

TEST_F(CharacterControllerTest, ItSlidesAlongAWallOfPiecesIntoTheCorner) {
    for (int z = 0; z < 25; z += 5) Block({3.5f, 2, z}, {1, 4, 5});
    Block({0, 2, 21.5f}, {10, 4, 1});
    // The wall's face is at x = 3, so x stays at 2 while z goes on to 100 * 0.15 = 15. The end
    // wall's face at 21 then stops it at 20.
    EXPECT_THAT(Walk({0.15f, 0, 0.15f}, 100), IsWithin(0.05f, Vec3(2, 0, 15)));
    EXPECT_THAT(Walk({0.15f, 0, 0.15f}, 100), IsWithin(0.01f, Vec3(2, 0, 20)));
    EXPECT_THAT(Walk({-0.1f, 0, -0.1f}, 10), IsWithin(0.01f, Vec3(1, 0, 19)));
    // One step of 50 must not jump through the wall.
    EXPECT_THAT(Walk({50, 0, 0}, 1), IsWithin(0.01f, Vec3(2, 0, 19)));
}

TEST_F(CharacterControllerTest, ItIsNotHeldAtTheJambOfADoorwayThatItWalksStraightInto) {
    // A wall across the way, with a doorway 7 wide in the middle.
    Block({-7, 2, 5}, {7, 4, 1});
    // The opening spans -3.5 to 3.5, so a centre within 2.5 fits. From 4.2 the capsule's side
    // still reaches into the opening and it is guided in; from 5 it faces solid wall and must not
    // drift sideways.
    Block({7, 2, 5}, {7, 4, 1});
    const struct {
        float x;
        bool passes;
    } cases[] = {{0, true}, {2.8f, true}, {3.9f, true}, {4.2f, true}, {5, false}, {-4.2f, true}, {-5, false}};
    for (const auto& [x, passes] : cases) {
        SCOPED_TRACE(fmt::format("from {}", x));
        _player.SetPosition({x, 0, 0});
        const Vec3 end = Walk(kForward * 0.2f, 60);
        EXPECT_EQ(end.z > 8, passes) << end.z;
        if (passes) {
            EXPECT_LT(std::abs(end.x), 2.6f) << end.x;
        } else {
            EXPECT_NEAR(end.x, x, 0.01f);
        }
    }
}

TEST_F(CharacterControllerTest, ItClimbsKerbsAndRampsButNothingHigherOrSteeper) {
    const struct {
        float top, tilt;
        bool climbs;
    } cases[] = {{0.35f, 0, true}, {0.6f, 0, false}, {1.2f, 0, false}, {0, 25, true}, {0, 70, false}};
    for (const auto& [top, tilt, climbs] : cases) {
        SCOPED_TRACE(fmt::format("{} high, {} degrees", top, tilt));
        // The slab's pivot is its front top edge, so tilting it makes a ramp that rises from
        // there.
        SceneObject& slab = Put({0, top, 3}, R"("BoxCollider": {"size": [10, 2, 20], "center": [0, -1, 10]})");
        slab.SetRotation(FromEuler(-tilt, 0, 0));
        _player.SetPosition(kZero);
        const Vec3 end = Walk(kForward * 0.15f, 80);
        EXPECT_EQ(end.z > 8, climbs) << end.z;
        EXPECT_EQ(end.y > 0.3f, climbs) << end.y;
        // Clears the way for the next case.
        slab.SetActive(false);
    }
}

TEST_F(CharacterControllerTest, ItGetsOutOfWhatItWasPutIntoAndPassesWhatIsNotSolid) {
    Block({1, 2, 0}, {1, 4, 4});
    _player.SetPosition({0, -0.3f, 0});
    // The block overlaps the capsule by 0.5, and the foot is 0.3 under the floor. A single move
    // without a step resolves both.
    EXPECT_THAT(Walk(kZero, 1), IsNear(Vec3(-0.5f, 0, 0)));

    Put({-4, 1, 0}, R"("BoxCollider": {"isTrigger": true})");
    Put({-6, 1, 0}, R"("BoxCollider": {}, "Rigidbody": {})");
    // The player's own child, like the trigger and the dynamic body, must not stop it.
    Block({-2, 1, 0}, kOne).SetParent(_player);
    EXPECT_THAT(Walk(kLeft, 10), IsNear(Vec3(-10.5f, 0, 0)));
    EXPECT_THAT(Walk(Vec3(NAN), 1), IsNear(Vec3(-10.5f, 0, 0)));
}

}  // namespace
}  // namespace engine
