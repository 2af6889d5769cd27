#include "playtest/bot.h"

#include "engine/scene/scenes.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/screens.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "korvane/ecs/object_refs.h"
#include "playtest/surroundings.h"

// In the lobby: following the tutorial's arrows and lit controls, and closing what they opened.

namespace playtest {
namespace {

constexpr float kLookAtHighlight = 0.6f;  // seconds before a lit control is tapped

/// The first active object of that name at or below `root`.
Ref<SceneObject> FindActive(const SceneObject& root, std::string_view name) {
    for (const Ref<SceneObject>& child : root.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (auto found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Bot::FollowTutorial(float patience) {
    GameRun& run = _hands.Run();
    const int frames = run.FramesIn(patience);
    int stillSince = 0;
    int lastGoal = -1;
    int idleInScreen = 0;
    for (_frame = 0; _frame < frames && !run.IsInMission(); ++_frame) {
        if (AnswerOffer()) continue;
        if (const auto point = TutorialHighlight()) {
            _hands.ReleaseStick();
            _hands.Wait(kLookAtHighlight);  // while the light closes in on it
            if (TutorialHighlight()) _hands.TapAt(*point);
            idleInScreen = 0;
            stillSince = _frame;
            continue;
        }
        if (!IsShown(KRScreens::Screens__Lobby)) {
            _hands.ReleaseStick();
            stillSince = _frame;  // The lobby's next goal may come only a frame after it is back.
            if (++idleInScreen > run.FramesIn(kLookAtHighlight * 4) && !CloseAScreen()) break;
            run.RunFrame();
            continue;
        }
        idleInScreen = 0;
        World& world = TheWorld();
        const auto player = ThePlayer(world);
        if (player) {
            _goal = TutorialGoal(PositionOf(*player));
            const auto target = TutorialTarget(world);
            if (target && target->Has<LobbyExitZone>()) break;
            // The arrows move on to the next goal a frame after a step, and a new step may take a moment to start.
            if (!_goal && _frame - stillSince > run.FramesIn(kLookAtHighlight * 4)) break;
            if (_goal && _goal->entity != lastGoal) stillSince = _frame;
            if (_goal) lastGoal = _goal->entity;
            if (_frame - stillSince > run.FramesIn(kLongestWait)) break;
            const auto stick = ChooseStick(*player, PositionOf(*player));
            stick ? (void)_hands.Steer(*stick) : _hands.ReleaseStick();
        }
        run.RunFrame();
    }
    _hands.ReleaseStick();
    while (!run.IsInMission() && !IsShown(KRScreens::Screens__Lobby) && CloseAScreen()) {
    }
}

std::optional<Vec2> Bot::TutorialHighlight() const {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        for (const Ref<Dimmer>& dimmer : top->GetComponentsInChildren<Dimmer>()) {
            const auto hole = dimmer->IsEnabled() ? dimmer->GetObject().FindDescendant("Hole") : nullptr;
            if (hole && hole->IsActiveInHierarchy()) return RectTransform::Of(*hole).ScreenRect().Center();
        }
    }
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        // A hand on a button of its own points at that button.
        // Not while a popup covers it: that popup is answered first.
        if (const auto hand = FindActive(*top, "Tutorial Hand")) {
            if (const auto button = hand->Parent()) return FindReachablePoint(RectTransform::Of(*button));
        }
    }
    return {};
}

bool Bot::CloseAScreen() {
    for (const char* close :
         {"Popups/Comrade Selection/Equip", "Popups/Comrade Info/Close", "Popups/InventoryItemInfo/Close",
          "Popups/MergeResult/Close", "MergeResult/Window/Continue", "Screens/Merge/Close", "Screens/Comrades/Close",
          "Screens/Inventory/Close"}) {
        if (_hands.TryTap(close)) {
            _hands.Wait(kLookAtHighlight);
            return true;
        }
    }
    return false;
}

std::optional<Bot::Goal> Bot::TutorialGoal(Vec3 player) {
    const auto goal = TutorialTarget(TheWorld());
    if (!goal || !goal->Has<TransformRef>() || !WalkingDistance(player, PositionOf(*goal), kZoneReach)) return {};
    return Goal{PositionOf(*goal), kZoneReach, goal->Id()};
}

}  // namespace playtest
