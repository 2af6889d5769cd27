/*
 * Runs rigid bodies through fixed steps and checks motion, sleep, collision layers, nesting and
 * contact events. The fixture provides gravity before any body exists; tests then place bodies,
 * act on them and let steps or seconds pass. Contact tests record what callbacks report and
 * compare the sequence afterwards. Resting heights are given some tolerance, while sleep,
 * repeatability and phase order are checked exactly.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using enum ContactPhase;
using testing::ElementsAre;

class RigidbodyTest : public test::PhysicsTest {
protected:
    RigidbodyTest() { Provide("physics", R"({"gravity": [0, -25, 0]})"); }

    // The collider is named by its component type and gets default fields; the given fields go to
    // the rigid body.
    static Rigidbody& Body(Vec3 position, std::string_view collider = "BoxCollider", std::string_view fields = "") {
        return Put(position, fmt::format(R"("{}": {{}}, "Rigidbody": {{{}}})", collider, fields)).Require<Rigidbody>();
    }

    static float HeightOf(const Rigidbody& body) { return body.GetObject().Position().y; }

    // Subscriptions are made with this scope. As a member of the derived fixture it is destroyed
    // before the members of the base.
    Scope _listener;
};

TEST_F(RigidbodyTest, AThrownBodyComesToRestOnTheFloor) {
    Floor();
    for (const char* collider : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        SCOPED_TRACE(collider);
        Rigidbody& body = Body({0, 3, 0}, collider, R"("mass": 2)");
        // Divided by the mass of 2, this is a velocity of (8, 10, 0).
        body.AddForce({16, 20, 0}, ForceMode::Impulse);
        body.AddAngularAcceleration(Vec3(12600));
        RunSeconds(15);
        EXPECT_TRUE(body.IsAsleep());
        EXPECT_EQ(body.Velocity(), kZero);
        EXPECT_NEAR(HeightOf(body), 0.5f, 0.05f);
        EXPECT_GT(body.GetObject().Position().x, 6);
        // Takes the body out of the way of the next one, which starts at the same place.
        body.GetObject().SetActive(false);
    }
}

TEST_F(RigidbodyTest, ForcesActByTheirMode) {
    const struct {
        // Atonce is the velocity before any step, afterSteps the one after three. Force and
        // Acceleration act during one step alone: with a step of 0.02, 100 / 4 * 0.02 = 0.5 and
        // 100 * 0.02 = 2.
        ForceMode mode;
        float atOnce, afterSteps;
    } cases[] = {{ForceMode::Force, 0, 0.5f},
                 {ForceMode::Acceleration, 0, 2},
                 {ForceMode::Impulse, 25, 25},
                 {ForceMode::VelocityChange, 100, 100}};
    Rigidbody& body = Body(kZero, "SphereCollider", R"("mass": 4, "useGravity": false)");
    for (const auto& [mode, atOnce, afterSteps] : cases) {
        body.SetVelocity(kZero);
        body.AddForce(kRight * 100.0f, mode);
        EXPECT_EQ(body.Velocity(), kRight * atOnce);
        RunSteps(3);
        EXPECT_THAT(body.Velocity(), IsNear(kRight * afterSteps));
    }

    body.SetVelocity(kZero);
    // At half of the radius, half of the impulse is left: 80 * 0.5 / 4 = 10. The invalid force
    // after it must change nothing.
    body.AddExplosionForce(80, body.GetObject().Position() + kBack * 5.0f, 10, ForceMode::Impulse);
    body.AddForce(Vec3(NAN), ForceMode::Impulse);
    EXPECT_THAT(body.Velocity(), IsNear(kForward * 10.0f));
    body.AddAngularAcceleration(kUp * 10000.0f);
    RunSteps();
    // One step would add 10000 * 0.02 = 200 radians per second, but the spin is capped at 7.
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * 7.0f));
    EXPECT_THAT(body.Rotation(), IsTurnedLike(AngleAxis(7 * Time::kFixedStep * kRadToDeg, kUp)));
}

TEST_F(RigidbodyTest, AFastBodyDoesNotPassThroughAThinWall) {
    Block({20, 0, 0}, {0.2f, 50, 50});
    Rigidbody& body = Body(kZero);
    // At 6 units a step the body could skip a wall 0.2 thick if just its end positions were
    // tested.
    body.SetVelocity(kRight * 300.0f);
    RunSteps(20);
    EXPECT_LT(body.GetObject().Position().x, 20);
}

TEST_F(RigidbodyTest, OnlyLayersThatCollideStopEachOther) {
    Provide("layers", R"({"Ground": 3, "Ghost": 4})");
    // Ground is paired with Default alone, so the ghost falls through the floor, and through the
    // solid body on its way.
    Provide("physics", R"({"collisions": {"Ground": "Default"}})");
    Floor().SetLayer(3);
    Rigidbody& solid = Body({0, 1, 0});
    Rigidbody& ghost = Body({0, 3, 0});
    ghost.GetObject().SetLayer(4);
    RunSeconds(2);
    EXPECT_NEAR(HeightOf(solid), 0.5f, 0.05f);
    EXPECT_LT(HeightOf(ghost), -5);
}

TEST_F(RigidbodyTest, ASleeperWakesWhenItIsShovedMovedOrLosesItsFloor) {
    SceneObject& floor = Floor();
    SceneObject& plough = Block({-3, 1, 0}, {1, 2, 4});
    Rigidbody& body = Body({0, 0.5f, 0});
    const auto settle = [&] {
        RunSeconds(5);
        EXPECT_TRUE(body.IsAsleep());
    };
    settle();
    // The plough goes 5 units in 50 steps, which brings its front to x = 2.5 and the centre of the
    // shoved box to about 3.
    for (int i = 0; i < 50; ++i, RunSteps()) plough.SetPosition(plough.Position() + kRight * 0.1f);
    settle();
    EXPECT_GT(body.GetObject().Position().x, 2.9f);

    // Setting the object's position is enough to wake the body, which then falls from height 5.
    body.GetObject().SetPosition({30, 5, 0});
    settle();
    EXPECT_THAT(body.GetObject().Position(), IsWithin(0.1f, Vec3(30, 0.5f, 0)));

    floor.Destroy();
    RunSeconds(1);
    EXPECT_LT(HeightOf(body), -5);
}

TEST_F(RigidbodyTest, NestedBodiesFallApartWhenTheyTurnDynamic) {
    Floor();
    // Left and Right have no body of their own and move with the hips, whereas Head has one.
    SceneObject& hips = Build(R"({"position": [0, 2, 0], "components": {"Rigidbody": {"isKinematic": true}},
        "children": {
            "Left": {"position": [-1, 0, 0], "components": {"BoxCollider": {}}},
            "Right": {"position": [1, 0, 0], "components": {"BoxCollider": {}}},
            "Head": {"position": [0, 2, 3], "components": {"BoxCollider": {}, "Rigidbody": {"isKinematic": true}}}}})");
    Rigidbody& head = hips.Find("Head")->Require<Rigidbody>();
    // A kinematic body takes no impulse, as its unchanged position shows.
    hips.Require<Rigidbody>().AddForce(kUp * 50.0f, ForceMode::Impulse);
    RunSeconds(1);
    EXPECT_EQ(hips.Position(), Vec3(0, 2, 0));

    head.SetKinematic(false);
    hips.Require<Rigidbody>().SetKinematic(false);
    RunSeconds(5);
    // The hips slide away, but the head must stay where it fell although it is still their child.
    hips.Require<Rigidbody>().SetVelocity(kBack * 10.0f);
    RunSeconds(2);
    EXPECT_NEAR(hips.Position().y, 0.5f, 0.05f);
    EXPECT_LT(hips.Position().z, -2);
    EXPECT_THAT(head.GetObject().Position(), IsWithin(0.1f, Vec3(0, 0.5f, 3)));
}

TEST_F(RigidbodyTest, APileFallsTheSameWayInEveryRun) {
    const auto run = [&] {
        // The old engine is gone before the new one is built, so a run inherits no state.
        // Positions are copied out because the bodies do not outlive their engine.
        _engine.reset();
        _engine.emplace(DefaultSettings());
        Floor();
        std::vector<Rigidbody*> bodies;
        // Small offsets make the pile topple, e.g. i = 5 starts at (0.8, 7, 0.3), so that any
        // difference between runs would grow.
        for (int i = 0; i < 20; ++i) bodies.push_back(&Body({i % 3 * 0.4f, 1 + i * 1.2f, i % 2 * 0.3f}));
        RunSeconds(4);
        std::vector<Vec3> positions;
        for (const Rigidbody* body : bodies) positions.push_back(body->GetObject().Position());
        return positions;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(RigidbodyTest, CollisionsCarryARecord) {
    SceneObject& floor = Floor();
    Rigidbody& body = Body({4, 2, 0}, "SphereCollider");
    std::vector<std::pair<ContactPhase, Collision>> log;
    body.GetObject().Require<Collider>().Contacts().Collided.Subscribe(
        _listener, [&](ContactPhase phase, const Collision& collision) { log.emplace_back(phase, collision); });
    RunSeconds(1);
    // Throws the ball off the floor to end the contact, and the steps after it let the end be
    // reported.
    body.SetVelocity(kUp * 20.0f);
    RunSteps(2);

    ASSERT_GT(log.size(), 2u);
    EXPECT_THAT((std::vector{log[0].first, log[1].first, log.back().first}), ElementsAre(Begin, Continue, End));
    EXPECT_EQ(log[0].second.object, Ref(floor));
    EXPECT_THAT(log[0].second.point, IsNear(Vec3(4, 0, 0)));
    // The normal points from the floor towards the body whose collider is listened to.
    EXPECT_THAT(log[0].second.normal, IsNear(kUp));
}

TEST_F(RigidbodyTest, ATriggerContactEndsTheStepAfterAColliderIsSwitchedOffInItsOwnCallback) {
    SceneObject& zone = Put(kZero, R"("SphereCollider": {"radius": 2, "isTrigger": true})");
    SceneObject& visitor = Block({2, 0, 0}, kOne);
    std::vector<ContactPhase> log;
    zone.Require<Collider>().Contacts().Triggered.Subscribe(_listener, [&](ContactPhase phase, Ref<Collider> other) {
        EXPECT_EQ(&other->GetObject(), &visitor);
        log.push_back(phase);
        // The third call switches the zone off, and the End that follows makes four entries.
        // Enabling it again gives Begin as the fifth, where the zone is destroyed and nothing more
        // is logged.
        if (log.size() == 3) zone.SetActive(false);
        if (log.size() == 5) zone.Destroy();
    });
    RunSteps(6);
    zone.SetActive(true);
    RunSteps(3);
    EXPECT_THAT(log, ElementsAre(Begin, Continue, Continue, End, Begin));
}

}  // namespace
}  // namespace engine
