/*
 * Checks what follows from a change of tutorial step: objects are locked or unlocked, a collider
 * is switched, and the player's hint gets or loses its target. The fixture rewrites the first step
 * of the shared TutorialDatabase in place, and the systems pick the change up as frames run. Frame
 * counts matter here, since one test tells the frame in which a goal appears from the ones in
 * which it is pointed at.
 */
#include "engine/physics/collider.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/tutorial/tutorial_database.h"
#include "game/services/core/tutorial_conditions.h"
#include "game/services/core/tutorial_service.h"
#include "game/systems/field_test.h"

namespace game {
namespace {

class TutorialGuidanceTest : public FieldTest {
protected:
    /// The current step, started, with nothing that would end it.
    static void BeAtStep(const KRTag& step) {
        // The database must already hold a step, as front() on an empty list is undefined.
        auto& first = Get<TutorialDatabase>().tutorialSteps.front();
        first.stepTag = step;
        first.startedConditions.clear();
        first.completedConditions.clear();
        auto never = std::make_unique<PlaceCondition>();
        never->inMission = true;
        // A level that these tests do not reach, so the condition stays unmet and the step stays
        // current.
        never->level = 99;
        first.completedConditions.push_back(std::move(never));
        first.revertConditions.clear();
    }
};

TEST_F(TutorialGuidanceTest, ObjectsAndCollidersFollowTheCurrentStep) {
    LoadYard();
    const Entity locked = Place(R"("_LockByTutorialSteps": {"TutorialSteps": ["TutorialSteps/Save civilian"]})");
    // Without a list of steps the lock holds at both steps tried below.
    const Entity lockedAlways = Place(R"("_LockByTutorialSteps": {})");
    const Entity unlocked = Place(R"("_UnlockByTutorialSteps": {"TutorialSteps": ["TutorialSteps/Save civilian"]})");
    SceneObject& pickup = PlaceObject(R"({"components": {"KREntity": {}, "_Spawned": {}, "BoxCollider": {},
        "_ColliderRef": {"instance": "."}, "_DeactivateColliderOnTutorialStep": {"TutorialSteps": ["TutorialSteps/Save civilian"]}}})");
    const Collider& collider = *pickup.GetComponent<Collider>();
    // The flags are the expected active states, so locked = false means that the object with the
    // lock is hidden at that step.
    struct Case {
        KRTag step;
        bool locked, unlocked, collides;
    };
    for (const Case& at : {Case{KRTags::TutorialSteps__Save_civilian, false, true, false},
                           Case{KRTags::TutorialSteps__Beat_final_wave, true, false, true}}) {
        BeAtStep(at.step);
        RunFrames(2);
        EXPECT_EQ(ObjectOf(locked).IsActive(), at.locked) << at.step.Name();
        EXPECT_FALSE(ObjectOf(lockedAlways).IsActive());
        EXPECT_EQ(ObjectOf(unlocked).IsActive(), at.unlocked) << at.step.Name();
        EXPECT_EQ(collider.IsEnabled(), at.collides) << at.step.Name();
    }
}

TEST_F(TutorialGuidanceTest, ANewGoalIsShownOnceAndPointedAtFromTheNextFrame) {
    const Entity player = Deploy();
    int focuses = 0;
    // Declared after the counter and so destroyed before it, which matters because the listener
    // captures the counter by reference.
    Scope listening;
    Get<IKREventsService>().AddListener<KRTag, float, float>(KREvents::Cameras__TutorialCameraFocusWithDelay, listening,
                                                             [&] { ++focuses; });
    BeAtStep(KRTags::TutorialSteps__Unlock_area_1);
    const Entity area = Place(R"("_UnlockClosedArea": {"areaTag": "ClosedAreas/ClosedArea_1"})", {0, 0, 40});
    RunFrames();
    const auto& hint = player.Get<HintTarget>();
    // One frame after the area appears there is still no target; it is set within the next three.
    EXPECT_EQ(hint.CurrentTargetPackedEntity, PackedEntity{});
    RunFrames(3);
    EXPECT_EQ(hint.CurrentTargetPackedEntity, area.Pack());
    EXPECT_EQ(focuses, 1);
    // Used as an exclusive or: the arrow is active exactly when the target is out of sight.
    EXPECT_TRUE(hint.TutorialArrowTransform->IsActive() != hint.TargetIsVisible);

    // The area still exists, so it is the step alone that takes the target away.
    BeAtStep(KRTags::TutorialSteps__First_kill_enemies);
    RunFrames();
    EXPECT_EQ(hint.CurrentTargetPackedEntity, PackedEntity{});
    EXPECT_FALSE(hint.TutorialArrowTransform->IsActive());
}

}  // namespace
}  // namespace game
