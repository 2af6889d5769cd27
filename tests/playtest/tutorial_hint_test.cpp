#include <gmock/gmock.h>

#include <set>

#include "engine/scene/scenes.h"
#include "engine/ui/dimmer.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "korvane/ui/ui_service.h"
#include "playtest/campaign.h"
#include "playtest/robot.h"

namespace playtest {
namespace {

// The third brings the gear's steps, on its screen and its popup; the comrade's come after the second.
constexpr int kMissions = 3;

/// What each screen shows that a step may need: its header, counters and top row, or a popup's window. The popups
/// come first: what they shade behind them is not needed while they are up.
const std::vector<std::pair<KRScreen, std::vector<std::string_view>>> kNeeded{
    {KRScreens::Popups__Comrade_Info, {"Window"}},
    {KRScreens::Popups__InventoryItemInfo, {"Window"}},
    {KRScreens::Screens__Offer, {"Window"}},
    {KRScreens::Screens__Game, {"Content/Progress", "Content/Cash", "Content/Squad", "Content/Pause"}},
    {KRScreens::Screens__Lobby,
     {"Content/Offers", "Content/Settings", "Content/Wallet", "Content/Path", "Content/Stations", "Content/Map"}},
    {KRScreens::Screens__Comrades, {"Content/Header", "Content/Wallet"}},
    {KRScreens::Screens__Inventory, {"Content/Header"}},
    {KRScreens::Screens__Merge, {"Content/Header"}},
};
constexpr std::size_t kPopups = 3;

Ref<SceneObject> Find(std::string_view path) {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        if (const Ref<SceneObject> found = top->Find(path)) return found;
    }
    return nullptr;
}

Rect OnScreen(SceneObject& object) {
    const std::array<Vec3, 4> corners = RectTransform::Of(object).WorldCorners();
    return Rect::FromMinMax(glm::min(Vec2(corners[0]), Vec2(corners[2])), glm::max(Vec2(corners[0]), Vec2(corners[2])));
}

/// Each part that the hint covers in a frame, once, with the screen.
class CoverLog {
public:
    void Look() {
        const Ref<SceneObject> hint = Find("Screens/Tutorial/Vignette/Root/Hint");
        if (!hint || !hint->IsActiveInHierarchy()) return;
        const Rect box = OnScreen(*hint).Grown(-1);
        if (const Ref<SceneObject> hole = Find("Screens/Tutorial/Fade/Hole"); hole && hole->IsActiveInHierarchy()) {
            Note(box, *hole, "the lit control");
        }
        const auto& screens = GameRun::Get<IKRUIService>();
        for (std::size_t i = 0; i < kNeeded.size(); ++i) {
            const auto& [screen, parts] = kNeeded[i];
            if (screens.GetScreenState(screen) != KRScreenState::Shown) continue;
            for (const std::string_view path : parts) {
                const Ref<SceneObject> part = screens.GetScreenRootGO(screen)->Find(path);
                if (part && part->IsActiveInHierarchy()) Note(box, *part, fmt::format("{} {}", screen, path));
            }
            if (i < kPopups) return;
        }
    }
    const std::set<std::string>& Covered() const { return _covered; }

private:
    void Note(const Rect& box, SceneObject& part, std::string name) {
        if (box.Overlaps(OnScreen(part))) _covered.insert(std::move(name));
    }

    std::set<std::string> _covered;
};

class TutorialHintTest : public testing::TestWithParam<glm::ivec2> {};

/// Through the tutorial's screens at each size, the hint covers nothing of what they show at the top and bottom,
/// nor the control that the tutorial lights.
TEST_P(TutorialHintTest, TheHintCoversNothingThatTheStepsNeedAtAnySize) {
    RunSettings settings;
    settings.size = GetParam();
    GameRun run(settings);
    game::StartGame();
    Robot hands(run);
    CoverLog log;
    bool isCardClosedHeld = false;
    const auto watch = run.WatchFrames([&] {
        if (!run.Root()) return;
        log.Look();
        const auto& tutorial = GameRun::Get<TutorialService>();
        const bool isOnTheCard =
            GameRun::Get<IKRUIService>().GetScreenState(KRScreens::Popups__SelectLevel) == KRScreenState::Shown &&
            tutorial.GetCurrentTutorialStepData().stepTag == KRTags::TutorialSteps__Load_next_level;
        if (!isOnTheCard) return;
        const Ref<SceneObject> close =
            GameRun::Get<IKRUIService>().GetScreenRootGO(KRScreens::Popups__SelectLevel)->Find("Window/Close");
        const auto& held = Find("Screens/Tutorial/Fade")->Require<Dimmer>().Held();
        isCardClosedHeld |= std::ranges::count(held, Ref<RectTransform>(&RectTransform::Of(*close))) == 1;
    });
    PlayCampaign(hands, kMissions);
    EXPECT_THAT(log.Covered(), testing::IsEmpty());
    // The tutorial holds the second mission's card to its start: its close is shown as held.
    EXPECT_TRUE(isCardClosedHeld);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialHintTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1536, 2048),
                                         glm::ivec2(1920, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace playtest
