/*
 * Checks two things that depend on the current tutorial step: whether a step-gated trigger zone is
 * active, and whether the hint arrow shows. A test sets the step through BeAtStep, lets frames
 * run, and then reads the state that the game's systems have left on the entities and the arrow.
 */
#include "game/ids/tags.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/player/player.h"
#include "game/model/tutorial/tutorial_database.h"
#include "game/systems/mission_test.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

class LevelGatesTest : public MissionTest {
protected:
    // Only the tag of the first step is replaced. A step is added when there is none, because
    // front() needs an element.
    static void BeAtStep(const KRTag& step) {
        auto& steps = Get<TutorialDatabase>().tutorialSteps;
        if (steps.empty()) steps.emplace_back();
        steps.front().stepTag = step;
    }
};

TEST_F(LevelGatesTest, AZoneIsOffOnlyDuringItsStep) {
    const Entity zone = Place(
        R"("_DeactivateInteractionOnTutorialStep": {"TutorialStep": "TutorialSteps/Save civilian"}, "_CanWork": {})");
    for (const auto& [step, isOn] : {std::pair(KRTags::TutorialSteps__Pickup_civilian, true),
                                     std::pair(KRTags::TutorialSteps__Save_civilian, false),
                                     std::pair(KRTags::TutorialSteps__Beat_final_wave, true)}) {
        BeAtStep(step);
        RunFrames();
        EXPECT_EQ(zone.Has<KRTrigger3D_Active>(), isOn);
    }
}

TEST_F(LevelGatesTest, TheHintPointsAtAFarSaveZoneWhileACivilianIsCarried) {
    EnterLevel();
    const Entity player = The<Player, Character, Spawned>();
    const SceneObject& arrow = *player.Get<HintTarget>().HintArrowTransform;
    // The level's own zones lose the component, so the one placed next is the only candidate.
    for (Entity zone : All<SaveCiviliansZone>()) zone.Delete<SaveCiviliansZone>();
    const Entity zone = Place(R"("_SaveCiviliansZone": {})", arrow.Position() + Vec3(60, 5, 0));
    const auto shows = [&] {
        RunFrames();
        return arrow.IsActive();
    };
    BeAtStep(KRTags::TutorialSteps__Beat_final_wave);
    EXPECT_FALSE(shows());

    const Entity load = Place(R"("_Draggable": {})", arrow.Position());
    player.Add<DragTarget>().Target = load.Pack();
    EXPECT_TRUE(shows());
    // The zone is 60 along x and 5 up. Aiming straight at it would give about (0.997, 0.083, 0),
    // which is 0.083 from kRight and too far, so the arrow has to ignore the height.
    EXPECT_LT(Distance(arrow.Forward(), kRight), 0.05f);

    BeAtStep(KRTags::TutorialSteps__Save_civilian);
    EXPECT_FALSE(shows());

    BeAtStep(KRTags::TutorialSteps__Beat_final_wave);
    ObjectOf(zone).SetPosition(arrow.Position());
    EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace game
