/*
 * Builds a small rewards popup from JSON, hands the reward service a list of receivers and checks
 * which pictures the popup's cells then show. The popup is bound to the rewards screen's name, so
 * showing and closing go through the UI service as usual. What is visible is read back as short
 * texts, a picture's name and its amount if it has one. Receivers have to be set before the popup
 * is shown.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/reward_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A rewards popup of three cells, each of which has a picture for every kind of reward.
class ReceivedRewardsTest : public GameTest {
protected:
    ReceivedRewardsTest() {
        std::string cells;
        // These names must match the rewardReceiverHolders list below, through which the popup
        // finds its cells. There are three cells for four receivers, which is enough because the
        // cash is added up into one.
        for (const char* name : {"Cell 1", "Cell 2", "Cell 3"}) {
            // The cell's text goes in as an argument, so its braces stay single, while those of
            // the format strings have to be doubled. The comma is put before every cell but the
            // first.
            cells += fmt::format(R"({}{{"name": "{}", {}}})", cells.empty() ? "" : ", ", name, kCell);
        }
        _screen = Build(fmt::format(R"({{
          "components": {{"Canvas": {{"order": 99}}, "CanvasGroup": {{}}, "PopUpView": {{"screen": "Popups/Rewards"}},
                         "RewardsHolderElementView": {{"rewardReceiverHolders": ["Cell 1", "Cell 2", "Cell 3"]}}}},
          "children": [{}]}})",
                                    cells));
        RunFrames(2);
    }

    // The inside of one cell, without the outer braces that the constructor adds. The views name
    // their parts by path, and "." is the object itself, as where the box carries both its view
    // and its image. The two item pictures have a Value child and the others have none, on which
    // Shown relies.
    static constexpr std::string_view kCell = R"(
          "components": {"RectTransform": {}, "RewardReceiverHolderElementView": {
            "itemRewardReceiverView": "Item", "randomItemRewardReceiverView": "Random", "stuffRewardReceiverView": "Stuff",
            "lootboxReceiverView": "Box", "comradeReceiverElementView": "Comrade"}},
          "children": {
            "Item": {"components": {"ItemRewardReceiverElementView": {"rewardIcon": "Icon", "rewardValueText": "Value"}},
                     "children": {"Icon": {"components": {"Image": {}}}, "Value": {"components": {"Text": {}}}}},
            "Random": {"components": {"RandomItemRewardReceiverElementView": {"rewardIcon": "Icon", "rewardValueText": "Value"}},
                       "children": {"Icon": {"components": {"Image": {}}}, "Value": {"components": {"Text": {}}}}},
            "Stuff": {"components": {"StuffRewardReceiverElementView": {"stuffElementView": "Cell"}},
                      "children": {"Cell": {"components": {"Image": {}, "StuffElementView": {
                        "stuffIcon": ".", "groupIcon": ".", "background": ".", "levelText": "Level"}},
                        "children": {"Level": {"components": {"Text": {}}}}}}},
            "Box": {"components": {"Image": {}, "LootboxReceiverElementView": {"lootboxImage": "."}}},
            "Comrade": {"components": {"Image": {}, "ComradeReceiverElementView": {"comradeImage": "."}}}})";

    /// The shown cells, by the picture that each shows.
    std::vector<std::string> Shown() const {
        // A hidden cell or picture is skipped. A cell with two pictures on would yield two
        // entries, so an exact match also proves that each shown cell has a single picture.
        std::vector<std::string> shown;
        for (const auto& cell : _screen->Children()) {
            if (!cell->IsActive()) continue;
            for (const auto& picture : cell->Children()) {
                if (!picture->IsActive()) continue;
                // A box has no such child and is listed by its name alone, while an item reads
                // like "Item 35".
                const auto value = picture->Find("Value");
                shown.push_back(picture->Name() + (value ? " " + value->Require<Text>().GetText() : ""));
            }
        }
        return shown;
    }

    Ref<SceneObject> _screen;
};

TEST_F(ReceivedRewardsTest, ItemsOfOneKindAreAddedUpAndComeAfterTheRest) {
    auto box = std::make_shared<LootBoxRewardReceiver>();
    box->lootBoxTag = KRTags::LootBox__Game;
    // The cash comes in three parts around the box: 10 + 20 + 5 = 35 in a single cell, placed
    // behind the box although cash was given first.
    Get<RewardService>().SetRuntimeReceivers({std::make_shared<ItemRewardReceiver>(KRTags::Items__Cash, 10), box,
                                              std::make_shared<ItemRewardReceiver>(KRTags::Items__Cash, 20),
                                              std::make_shared<ItemRewardReceiver>(KRTags::Items__Cash, 5)});
    Get<IKRUIService>().ShowScreen(KRScreens::Popups__Rewards);
    RunFrames(2);
    EXPECT_THAT(Shown(), ElementsAre("Box", "Item 35"));
    Get<IKRUIService>().CloseScreen(KRScreens::Popups__Rewards);
    RunFrames(2);
    // Shown never looks at the popup's own state, so an empty list means that closing has hidden
    // the cells themselves.
    EXPECT_THAT(Shown(), ElementsAre());
}

}  // namespace
}  // namespace game
