#include <gmock/gmock.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/services/meta/loot_box_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

constexpr KRScreen kOpening = KRScreens::Screens__LootBox_Open;

/// The real opening screen, shown without the flow, as the open button leaves it: with a box just opened.
class LootBoxOpenTest : public GameTest {
protected:
    static SceneObject& Part(std::string_view path) {
        return *Get<IKRUIService>().GetScreenRootGO(kOpening)->Find(fmt::format("Content/Stage/{}", path));
    }
    static Text& Label(std::string_view button) {
        return Get<IKRUIService>()
            .GetScreenRootGO(kOpening)
            ->Find(fmt::format("Content/Buttons/Row/{}/Label", button))
            ->Require<Text>();
    }
    static float Height(std::string_view path) { return Part(path).Position().y; }

    void ShowAnOpening() {
        Get<LootBoxService>().AddLootBox(KRTags::LootBox__Game, 1);
        Get<LootBoxService>().OpenLootBox(KRTags::LootBox__Game);
        Get<IKRUIService>().ShowScreen(kOpening);
    }

    /// Until the closed chest is swapped for what came out of it, which is when its lift is over.
    void RunUntilTheSwap() {
        for (int frame = 0; frame < 120 && Part("Closed").IsActive(); ++frame) RunFrames();
        ASSERT_FALSE(Part("Closed").IsActive());
    }
};

TEST_F(LootBoxOpenTest, TheChestLiftsToTheLaidOutOpenChestAndIsPutBackWhereTheLayoutPlacedIt) {
    for (int show = 1; show <= 2; ++show) {
        ShowAnOpening();
        RunSeconds(0.2f);  // Laid out, and still waiting to shake.
        const float laidOut = Height("Closed");
        RunUntilTheSwap();
        const float lifted = Height("Closed");
        EXPECT_FLOAT_EQ(lifted, Height("Opened")) << "show " << show;
        EXPECT_GT(lifted, laidOut) << "show " << show;
        RunSeconds(1);  // The reveal brings in the gear and the buttons without moving the open chest.
        EXPECT_FLOAT_EQ(Height("Opened"), lifted) << "show " << show;

        Get<IKRUIService>().CloseScreen(kOpening);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Height("Closed"), laidOut) << "show " << show;
    }
}

// A game box is priced in cash, the longest price of all.
TEST_F(LootBoxOpenTest, TheButtonsReadWholeOnceTheBoxIsOpen) {
    ShowAnOpening();
    RunSeconds(3);
    EXPECT_EQ(Label("Buy").PlainText(), "x1000");
    for (const char* button : {"Again", "Buy"}) {
        const Text& label = Label(button);
        EXPECT_LE(label.ContentWidth(), RectTransform::Of(label.GetObject()).Width()) << button;
    }
}

}  // namespace
}  // namespace game
