/*
 * Checks what the save notice tells the player when saving fails, recovers, or finds something
 * amiss in what was stored. The tests bring about real trouble in the save folder or through the
 * save service, run the game for a while, and compare the visible texts. A message goes away after
 * some seconds, while the short "Not saved" sign stays as long as saving fails.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/device/preferences_unsaved.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "game/root/context_root.h"
#include "game/services/core/save_service.h"
#include "korvane/ui/ui_service.h"
#include "support/full_disk.h"

namespace game {
namespace {

using testing::ElementsAre;

class SaveNoticeViewTest : public GameTest {
protected:
    SaveNoticeViewTest() {
        Root().GetObject().Find("Flow")->SetActive(true);
        RunSeconds(4);
    }

    /// The texts of the notice that can be seen.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Texts that exist but are hidden are skipped, and the rest keep the order in which the
        // search finds them, which the tests compare too.
        for (const Ref<Text>& text : Root().GetObject().FindDescendant("Save Notice")->GetComponentsInChildren<Text>())
            if (IsVisible(RectTransform::Of(text->GetObject()))) texts.push_back(text->GetText());
        return texts;
    }

    /// The lobby's buttons that a finger can reach.
    static int ReachableButtons() {
        int count = 0;
        const Ref<SceneObject> lobby = Get<IKRUIService>().GetScreenRootGO(KRScreens::Screens__Lobby);
        for (const Ref<Button>& button : lobby->GetComponentsInChildren<Button>())
            count += FindReachablePoint(RectTransform::Of(button->GetObject())).has_value();
        return count;
    }

    static void Save(int value) { Get<ISaveService>().Save("Probe", value); }
};

TEST_F(SaveNoticeViewTest, SaysWhyProgressIsNotSavedKeepsASignUpAndTakesNoTap) {
    const int reachable = ReachableButtons();
    // With few or no buttons in reach, the later comparison would prove little about the notice
    // taking taps.
    ASSERT_GT(reachable, 5);
    EXPECT_THAT(Shown(), ElementsAre());
    const test::ExpectedErrors errors;
    {
        // The disk counts as full until the end of this block, so the saves after it can succeed.
        const test::FullDisk fullDisk;
        Save(1);
        RunSeconds(1);
        EXPECT_THAT(Shown(),
                    ElementsAre("Progress cannot be saved: the disk is full. The game keeps trying.", "Not saved"));
        EXPECT_EQ(ReachableButtons(), reachable);
        RunSeconds(10);
        EXPECT_THAT(Shown(), ElementsAre("Not saved"));
    }
    Save(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // The store is tried again after a pause.
    Save(3);
    RunSeconds(0.5f);
    // The match is exact: the "Not saved" sign must be gone, not merely joined by the good news.
    EXPECT_THAT(Shown(), ElementsAre("Progress is saved again."));
    RunSeconds(10);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(SaveNoticeViewTest, SaysAtTheStartThatWhatTheLastGameCouldNotSaveWasKept) {
    // The file has to be there before the restart, since it is the new start that finds it.
    WriteUnsaved(SaveFolder() / "prefs.unsaved", {{"Probe", 7}}, {"Probe"});
    Restart();
    // The restart built the objects anew, so what the constructor switched on must be switched on
    // again.
    Root().GetObject().Find("Flow")->SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(Shown(), ElementsAre("What the last game could not save as it closed was kept, and is back."));
    EXPECT_EQ(Get<ISaveService>().Load<int>("Probe"), 7);
    // Once its values are back the file is removed, so a later start does not bring them back a
    // second time.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "prefs.unsaved"));
    RunSeconds(10);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(SaveNoticeViewTest, SaysWhenSavedProgressIsSetAsideAndWhenTheSaveFolderIsGone) {
    const test::ExpectedErrors errors;
    Save(1);
    Get<ISaveService>().Reject("Probe", "it makes no sense");
    RunSeconds(1);
    // The reason given to Reject is not part of what the player reads.
    EXPECT_THAT(
        Shown(),
        ElementsAre("Some saved progress could not be read. It is kept aside, and the game goes on without it."));

    std::filesystem::remove_all(SaveFolder());
    Save(2);
    RunSeconds(1);
    // The message about the unreadable progress is only a second or so old and still up. The newer
    // one stands above it, and the lasting sign comes last.
    EXPECT_THAT(Shown(),
                ElementsAre("Progress cannot be saved: its folder was deleted or moved. The game keeps trying.",
                            "Some saved progress could not be read. It is kept aside, and the game goes on "
                            "without it.",
                            "Not saved"));
    RunSeconds(10);
    EXPECT_THAT(Shown(), ElementsAre("Not saved"));
    std::filesystem::create_directory(SaveFolder());
}

}  // namespace
}  // namespace game
