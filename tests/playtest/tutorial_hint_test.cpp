#include <gmock/gmock.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/guidance/notifications.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "game/systems/camera/main_camera.h"
#include "game/views/common/guidance_on_screen.h"
#include "korvane/ui/ui_service.h"
#include "playtest/campaign.h"
#include "playtest/errands.h"
#include "playtest/robot.h"
#include "playtest/surroundings.h"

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
/// Screens whose lists the hint stands over: none of the words that they show may be hidden, such as the names of
/// the comrades still to meet or how many of a blueprint there are.
const std::vector<KRScreen> kLists{KRScreens::Screens__Comrades, KRScreens::Screens__Inventory,
                                   KRScreens::Screens__Merge};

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

/// The player's body, without the signs and arrows above it or the ring round its feet.
std::vector<Ref<Renderer>> BodyOf(SceneObject& player, const HintTarget& hint) {
    std::vector<Ref<Renderer>> body;
    for (const Ref<ModelRenderer>& model : player.GetComponentsInChildren<ModelRenderer>()) {
        const SceneObject& object = model->GetObject();
        if (object.IsWithin(*hint.TutorialArrowTransform) || object.IsWithin(*hint.HintArrowTransform)) continue;
        body.emplace_back(model);
    }
    return body;
}

/// Each part that the hint covers in a frame, once, with the screen, and each arrow that runs into the top bar.
class CoverLog {
public:
    void Look(GameRun& run) {
        const auto& screens = GameRun::Get<IKRUIService>();
        if (run.IsInMission() && screens.GetScreenState(KRScreens::Screens__Game) == KRScreenState::Shown) {
            LookAtTheArrows(run, *screens.GetScreenRootGO(KRScreens::Screens__Game));
        }
        const Ref<SceneObject> hint = Find("Screens/Tutorial/Vignette/Root/Hint");
        if (!hint || !hint->IsActiveInHierarchy()) return;
        const Rect box = OnScreen(*hint).Grown(-1);
        if (const Ref<SceneObject> hole = Find("Screens/Tutorial/Fade/Hole"); hole && hole->IsActiveInHierarchy()) {
            Note(box, *hole, "the lit control");
        }
        for (std::size_t i = 0; i < kNeeded.size(); ++i) {
            const auto& [screen, parts] = kNeeded[i];
            if (screens.GetScreenState(screen) != KRScreenState::Shown) continue;
            for (const std::string_view path : parts) {
                const Ref<SceneObject> part = screens.GetScreenRootGO(screen)->Find(path);
                if (part && part->IsActiveInHierarchy()) Note(box, *part, fmt::format("{} {}", screen, path));
            }
            if (screen == KRScreens::Screens__Game && run.IsInMission()) LookAtTheWorld(run, box);
            if (std::ranges::count(kLists, screen)) LookAtTheWords(*screens.GetScreenRootGO(screen), box);
            if (i < kPopups) return;
        }
    }
    const std::set<std::string>& Covered() const { return _covered; }
    const std::set<std::string>& IntoTheBar() const { return _intoTheBar; }

private:
    /// The player, the goal that the tutorial points at with its ring or zone and arrow, and the joystick.
    void LookAtTheWorld(GameRun& run, const Rect& box) {
        World& world = run.GetWorld();
        const Ref<Camera> camera = FindMainCamera(world);
        const auto player = ThePlayer(world);
        if (!camera || !player) return;
        const std::string step(GameRun::Get<TutorialService>().GetCurrentTutorialStepData().stepTag.Name());
        const HintTarget& hint = player->Get<HintTarget>();
        if (const auto body = DrawnOnScreen(BodyOf(*player->Get<TransformRef>().instance, hint), *camera)) {
            Note(box, *body, "the player at " + step);
        }
        if (const auto goal = TutorialTarget(world)) {
            const Ref<SceneObject> object = goal->Get<TransformRef>().instance;
            if (const auto drawn = DrawnOnScreen(object->GetComponentsInChildren<Renderer>(), *camera)) {
                Note(box, *drawn, fmt::format("the goal {} at {}", object->Name(), step));
            }
        }
        for (const Entity holder : world.Query<With<ArrowHolder>>()) {
            const Ref<SceneObject> arrow = holder.Get<ArrowHolder>().PointArrow;
            if (const auto drawn = DrawnOnScreen(arrow->GetComponentsInChildren<Renderer>(), *camera)) {
                Note(box, *drawn, "the arrow over the goal at " + step);
            }
        }
        if (const Ref<SceneObject> joystick = Find("Screens/Joystick/Area/Base");
            joystick && joystick->IsActiveInHierarchy()) {
            Note(box, OnScreen(*joystick), "the joystick at " + step);
        }
    }

    /// Each word of the screen that shows, as far as the masks round it let it.
    void LookAtTheWords(SceneObject& screen, const Rect& box) {
        for (const Ref<Text>& text : screen.GetComponentsInChildren<Text>()) {
            if (text->PlainText().empty() || !text->IsEnabled()) continue;
            Rect shown = OnScreen(text->GetObject());
            for (Ref<SceneObject> above = text->GetObject().Parent(); above; above = above->Parent()) {
                if (above->GetComponent<Mask>()) shown = shown.Intersection(OnScreen(*above));
            }
            if (!shown.IsEmpty()) Note(box, shown, fmt::format("\"{}\" on {}", text->PlainText(), screen.Name()));
        }
    }

    /// The tutorial's arrow in the world and the arrows at the screen's border toward goals off it.
    void LookAtTheArrows(GameRun& run, SceneObject& game) {
        World& world = run.GetWorld();
        const Ref<Camera> camera = FindMainCamera(world);
        const Ref<SceneObject> bar = game.Find("Content/Progress");
        if (!camera || !bar || !bar->IsActiveInHierarchy()) return;
        const Rect top = OnScreen(*bar);
        if (const auto player = ThePlayer(world)) {
            const Ref<SceneObject> arrow = player->Get<HintTarget>().TutorialArrowTransform;
            const auto drawn = DrawnOnScreen(arrow->GetComponentsInChildren<Renderer>(), *camera);
            if (drawn && drawn->Grown(-1).Overlaps(top)) _intoTheBar.insert("the tutorial's arrow");
        }
        for (const Entity arrow : world.Query<With<NotificationArrow, TransformRef>>()) {
            SceneObject& object = *arrow.Get<TransformRef>().instance;
            if (object.IsActiveInHierarchy() && OnScreen(object).Grown(-1).Overlaps(top)) {
                _intoTheBar.insert("an arrow toward a goal off the screen");
            }
        }
    }

    void Note(const Rect& box, SceneObject& part, std::string name) { Note(box, OnScreen(part), std::move(name)); }
    void Note(const Rect& box, const Rect& part, std::string name) {
        if (box.Overlaps(part)) _covered.insert(std::move(name));
    }

    std::set<std::string> _covered;
    std::set<std::string> _intoTheBar;
};

class TutorialHintTest : public testing::TestWithParam<glm::ivec2> {};

/// Through the tutorial's screens at each size, the hint covers nothing of what they show at the top and bottom,
/// nor the control that the tutorial lights, nor the words of the lists; in a mission, neither the player, nor the goal
/// with its ring or zone and the arrow over it, nor the joystick. No arrow runs into the top bar.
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
        log.Look(run);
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
    EXPECT_THAT(log.IntoTheBar(), testing::IsEmpty());
    // The tutorial holds the second mission's card to its start: its close is shown as held.
    EXPECT_TRUE(isCardClosedHeld);
}

/// The hint speaks of the screen whose place it takes: it gives way to a popup or a screen opened over that place, and
/// comes back when it closes.
TEST(TutorialHintOverScreens, GivesWayToWhatOpensInFrontOfItsPlace) {
    GameRun run({});
    game::StartGame();
    Robot hands(run);
    hands.ReachLobby();
    const auto hintShows = [] {
        const Ref<SceneObject> hint = Find("Screens/Tutorial/Vignette/Root/Hint");
        return hint && hint->IsActiveInHierarchy();
    };
    ASSERT_TRUE(hintShows());
    hands.Tap("Screens/Lobby/StarterPackOffer");
    hands.Wait(0.05f);  // The popup's fade-in is under way.
    EXPECT_FALSE(hintShows());
    hands.Until(KRScreens::Popups__StarterPackOffer);
    EXPECT_FALSE(hintShows());
    hands.Tap("Popups/StarterPackOffer/No, thanks");
    hands.Until("the popup closed", [] {
        return GameRun::Get<IKRUIService>().GetScreenState(KRScreens::Popups__StarterPackOffer) ==
               KRScreenState::Closed;
    });
    EXPECT_TRUE(hintShows());
    hands.Tap("Screens/Lobby/Shop");
    hands.Until(KRScreens::Screens__Shop);
    EXPECT_FALSE(hintShows());
}

/// A step of the base that the player leaves for a mission, such as the visit to the gear, keeps its words out of the
/// mission, where nothing that they speak of is, and starts again on the way back. Its words were said once, as every
/// hint is in a run.
TEST(TutorialHintOverScreens, AStepOfTheBaseSaysNothingInAMission) {
    GameRun run({});
    game::StartGame();
    Robot hands(run);
    PlayCampaign(hands, 2);
    hands.Until(KRScreens::Screens__Lobby);
    const auto& tutorial = GameRun::Get<TutorialService>();
    ASSERT_EQ(tutorial.GetCurrentTutorialStepData().stepTag, KRTags::TutorialSteps__Show_inventory_screen);
    const auto hintShows = [] {
        const Ref<SceneObject> hint = Find("Screens/Tutorial/Vignette/Root/Hint");
        return hint && hint->IsActiveInHierarchy();
    };
    hands.Wait(1);
    ASSERT_TRUE(hintShows());
    EnterLevel(hands);
    hands.Wait(1);
    EXPECT_FALSE(hintShows());
    hands.Tap("Screens/Game/OpenPause");
    hands.Until(KRScreens::Popups__Pause);
    hands.Tap("Popups/Pause/Lobby");
    hands.Until(KRScreens::Screens__Lobby);
    hands.Wait(1);
    EXPECT_EQ(tutorial.GetCurrentTutorialStepData().stepTag, KRTags::TutorialSteps__Show_inventory_screen);
    EXPECT_TRUE(tutorial.IsCurrentTutorialStepStarted());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialHintTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1536, 2048),
                                         glm::ivec2(1920, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace playtest
