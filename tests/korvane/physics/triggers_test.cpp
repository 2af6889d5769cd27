/*
 * Drives trigger and collision detection through fixed steps and compares a compact log of the
 * resulting events. Objects placed from JSON become entities at once; the cast systems run first,
 * the log then writes down the event components it finds, and the clean system ends the pass. Thus
 * e|s| is a pass with one entry followed by a pass with one stay.
 */
#include "korvane/korvane_test.h"
#include "korvane/physics/contact_events.h"
#include "korvane/physics/physics_systems.h"
#include "korvane/physics/trigger_casts.h"

namespace korvane {
namespace {

/// Writes one letter for each entity in each event of a pass, and then a bar.
struct EventLog : KRECSSystem {
    explicit EventLog(std::string& log) : log(log) {}
    std::string& log;

    template <class Event>
    void Note(char letter) {
        for (const Entity entity : GetWorld().Query<With<Event>>())
            log.append(entity.Get<Event>().Other.size(), letter);
    }

    void Tick() override {
        Note<KRTrigger3D_Enter>('e');
        Note<KRTrigger3D_Stay>('s');
        Note<KRTrigger3D_Exit>('x');
        Note<KRCollision3D_Enter>('c');
        log += '|';
    }
};

class TriggersTest : public KorvaneTest {
protected:
    TriggersTest() {
        KRSystemGroup& fixed = *Start().fixed;
        fixed.Add<KRPhysics3DTriggerCastSystem>().Add<KRPhysics3DTriggerInactiveCastSystem>();
        fixed.Add<Physics3DTriggerInterpolationCastSystem>().Add<Physics3DTriggerInactiveInterpolationCastSystem>();
        fixed.Add<EventLog>(_log).Add<KRPhysics3DCleanSystem>();
        Provide("body", R"({"components": {"KREntity": {}, "BoxCollider": {}}})");
        Provide(
            "trigger",
            R"({"components": {"KREntity": {}, "_KRTrigger3D_Active": {}, "_KRTriggerCastEvent": {"layerMask": "Default"}}})");
        // A frame of zero length wakes the root without a fixed pass; otherwise the first log
        // would begin with a bar too many.
        RunFrames(1, 0);
    }

    static SceneObject& Place(std::string_view json) {
        SceneObject& object = Build(json);
        // Makes the entity at once, so that EntityOf can be read before the next frame.
        Container().Inject(object, false);
        return object;
    }

    std::string Steps(int count) {
        RunFrames(count, Time::kFixedStep);
        return std::exchange(_log, {});
    }

    std::string _log;
};

TEST_F(TriggersTest, ReportsEnterStayAndExitAndClosesItsContactsWhenSwitchedOff) {
    const Entity zone = *EntityOf(Place(R"({"extends": "trigger", "components": {"_KRSphereTriggerCastEvent": {}}})"));
    SceneObject& body = Place(R"({"extends": "body"})");
    // A collider without an entity overlaps too but adds no letter.
    Place(R"({"components": {"BoxCollider": {}}})");
    EXPECT_EQ(Steps(2), "e|s|");
    zone.Delete<KRTrigger3D_Active>();
    EXPECT_EQ(Steps(2), "x||");
    zone.Add<KRTrigger3D_Active>();
    EXPECT_EQ(Steps(1), "e|");
    body.SetPosition({9, 0, 0});
    EXPECT_EQ(Steps(2), "x||");
}

TEST_F(TriggersTest, TwoCollidersOfOneEntityEnterAndStayAtOnce) {
    Place(R"({"extends": "trigger", "components": {"_KRCapsuleTriggerCastEvent": {}}})");
    Place(R"({"extends": "body", "components": {"SphereCollider": {}}})");
    // The second collider of the same entity counts as a stay in the pass of the entry; in the
    // next pass the two give one s together.
    EXPECT_EQ(Steps(2), "es|s|");
}

TEST_F(TriggersTest, TheBoxSystemTurnsWithItsObjectAndTheBoxProviderDoesNot) {
    Place(R"({"extends": "body", "position": [0, 0, 4]})");
    // A box 10 long in x, turned 90 degrees about y, reaches 5 along z and so the body at 4. This
    // provider ignores the turn and misses it; the component placed below follows it and hits.
    Place(R"({"rotation": [0, 90, 0], "components": {"KREntity": {},
              "KRBoxTriggerCastEventsProvider": {"layerMask": "Default", "bounds": {"size": [10, 1, 1]}}}})");
    EXPECT_EQ(Steps(3), "|||");
    Place(
        R"({"extends": "trigger", "rotation": [0, 90, 0], "components": {"_KRBoxTriggerCastEvent": {"bounds": {"size": [10, 1, 1]}}}})");
    EXPECT_EQ(Steps(1), "e|");
}

TEST_F(TriggersTest, ASweepFindsTheWallThatItCrossedButNotTheWayBackFromThePool) {
    Place(R"({"extends": "body", "position": [5, 0, 0]})");
    SceneObject& bullet = Place(
        R"({"components": {"KREntity": {}, "_KRTrigger3D_Active": {}, "_KRSphereTriggerCastEvent": {"radius": 0.1},
                                    "_TriggerInterpolationCastEvent": {"hitCount": 4, "layerMask": "Default"}}})");
    EXPECT_EQ(Steps(1), "|");
    // The bullet jumps from 0 to 10, past the wall at 5, and touches it at neither end; only a
    // cast along the path finds it.
    bullet.SetPosition({10, 0, 0});
    EXPECT_EQ(Steps(2), "e|x|");
    // Makes the sweep forget the last position, so that the move back to 0 is not taken for a
    // flight through the wall.
    bullet.Require<IKRPoolReset>().PoolReset();
    bullet.SetPosition(kZero);
    EXPECT_EQ(Steps(2), "||");
}

TEST_F(TriggersTest, TheEnginesOwnContactsWaitForTheNextPass) {
    Place(R"({"extends": "body", "components": {"KRCollisionEventsProvider": {}}})");
    Place(
        R"({"extends": "body", "position": [0, 2, 0], "components": {"BoxCollider": {"isTrigger": true}, "KRTriggerEventsProvider": {}}})");
    Place(R"({"extends": "body", "position": [0, 4, 0], "components": {"Rigidbody": {}}})");
    // The pattern fixes one pass with an enter and at least one with a stay, and leaves open in
    // which step the exit and the landing come.
    EXPECT_THAT(Steps(100), testing::MatchesRegex(R"(\|+e\|(s\|)+x?\|*c?x?\|+.*)"));
}

}  // namespace
}  // namespace korvane
