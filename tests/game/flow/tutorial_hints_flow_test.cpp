#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/flow/flow_test.h"

namespace game {
namespace {

/// From a fresh save, the first step waits in the lobby for the first mission.
class TutorialHintsFlowTest : public FlowTest {
protected:
    static SceneObject& Hint() {
        for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
            if (const Ref<SceneObject> hint = top->Find("Screens/Tutorial/Vignette/Root/Hint")) return *hint;
        }
        Fail("no tutorial hint");
    }
    /// What the player reads, or nothing when the hint is not on screen.
    static std::string Shown() {
        SceneObject& hint = Hint();
        return hint.IsActiveInHierarchy() ? hint.Find("Text")->Require<Text>().GetText() : std::string();
    }
};

TEST_F(TutorialHintsFlowTest, AHintStaysUntilItsStepIsDoneAndOnlyOnTheScreensThatItSpeaksOf) {
    RunSeconds(20);
    EXPECT_EQ(Shown(), "Tap Play to start your first mission");

    // The map and the mission's card have no Play button.
    Click(KRButtons::Screens__Lobby__Map);
    RunUntilShown(KRScreens::Screens__LevelsMap);
    RunFrames();
    EXPECT_EQ(Shown(), "");
    Press(KRScreens::Screens__LevelsMap, "Content/Play");
    RunUntilShown(KRScreens::Popups__SelectLevel);
    RunFrames();
    EXPECT_EQ(Shown(), "");
    Click(KRButtons::Popups__SelectLevel__Close);
    RunUntilShown(KRScreens::Screens__LevelsMap);
    Click(KRButtons::Screens__LevelsMap__Close);
    RunUntilShown(KRScreens::Screens__Lobby);
    RunFrames();
    EXPECT_EQ(Shown(), "Tap Play to start your first mission");

    // Once the mission has begun, the step of the lobby is over, and the first words say how to walk.
    EnterLevel();
    RunSeconds(1);
    EXPECT_THAT(Shown(), testing::AllOf(testing::HasSubstr("Drag"), testing::HasSubstr("WASD")));
    RunSeconds(60);
    EXPECT_THAT(Shown(), testing::HasSubstr("kick the door in"));

    // Left by the pause, the mission's step waits for the mission again, and its hint goes with it.
    LeaveLevel();
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace game
