/*
 * Checks how authoring components turn animation events and the activity of scene objects into
 * components on entities. Each test spawns an object from JSON, then raises events by hand or
 * switches the object, and looks at the entity mapped to it. The requests are looked at straight
 * after the event, with no frame in between in which a system could take them.
 */
#include "game/model/authoring/animation_event_authoring.h"
#include "game/model/component_test.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

class AuthoringTest : public ComponentTest {
protected:
    // Calls the receivers directly, so no animation has to play. All receivers on the object hear
    // the event, and each must decide for itself whether it is meant.
    static void Raise(const SceneObject& object, std::string_view method, const std::string& text) {
        for (const auto& receiver : object.GetComponents<IAnimationEventReceiver>())
            receiver->OnAnimationEvent(method, text);
    }
};

TEST_F(AuthoringTest, AnAnimationEventNeedsItsMethodAndItsExactTextAndRaisesOneRequest) {
    const Entity entity = Spawn(R"("SendRequestHitNonAvailableStatusAnimEventAuthoring": {},
                                   "SendRequestShotAvailableStatusAnimEventAuthoring": {})");
    // The right method with a trailing space in the text, then the right text with the wrong
    // method: neither may match.
    Raise(ObjectOf(entity), "Stop", "ShotAvailableStatusRequest ");
    Raise(ObjectOf(entity), "Send", "ShotAvailableStatusRequest");
    EXPECT_FALSE(entity.Has<ShotAvailableStatusRequest>());

    // Raised twice before any frame runs, so the second event meets the request that the first one
    // left.
    Raise(ObjectOf(entity), "Stop", "ShotAvailableStatusRequest");
    Raise(ObjectOf(entity), "Stop", "ShotAvailableStatusRequest");
    EXPECT_EQ(entity.Get<ShotAvailableStatusRequest>().TargetPackedEntity, PackedEntity());
    EXPECT_FALSE(entity.Has<ChangeHitNonAvailableStatusRequest>());
}

TEST_F(AuthoringTest, AnAnimationEventGoesToTheRootOwnerButOnlyFromAnEntity) {
    // Both children name their parent as RootOwner and differ in KREntity alone: Prop has none, so
    // its event is dropped.
    const Entity owner = Spawn(R"("_Character": {})", R"(
        "Prop": {"components": {"SwingToolStartEventAuthoring": {"eventName": "Swing", "RootOwner": ".."}}},
        "Body": {"components": {"KREntity": {},
                                "SwingToolStartEventAuthoring": {"eventName": "Swing", "RootOwner": ".."}}})");
    Raise(ObjectOf(owner).Child(0), "StartSwing", "Swing");
    EXPECT_FALSE(owner.Has<StartToolSwingRequest>());

    const SceneObject& body = ObjectOf(owner).Child(1);
    Raise(body, "StartSwing", "Swing");
    EXPECT_TRUE(owner.Has<StartToolSwingRequest>());
    EXPECT_FALSE(MappedEntity(body).Has<StartToolSwingRequest>());
}

TEST_F(AuthoringTest, ATriggerCastsOnlyWhileItsObjectIsActive) {
    const Entity root = Spawn(R"("_Character": {})",
                              R"("Zone": {"components": {"KREntity": {}, "KRTriggerCastActivatorProvider": {}}})");
    RunFrames(2);
    const Entity zone = MappedEntity(ObjectOf(root).Child(0));
    EXPECT_TRUE(zone.Has<KRTrigger3D_Active>());

    // The root is switched, not the zone, so the change has to reach the child through the
    // hierarchy. No frame runs before the check.
    for (const bool active : {false, true}) {
        ObjectOf(root).SetActive(active);
        EXPECT_EQ(zone.Has<KRTrigger3D_Active>(), active);
    }
}

}  // namespace
}  // namespace game
