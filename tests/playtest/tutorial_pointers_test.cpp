#include <gmock/gmock.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/ids/screens.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objects/engine_refs.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/ui/ui_service.h"
#include "playtest/campaign.h"
#include "playtest/robot.h"

namespace playtest {
namespace {

// The first teaches the box and the hostage, the second the gear and the blueprint.
constexpr int kMissions = 2;

/// What the player meets in the tutorial's missions that disagrees with what it is told: a pickup that does not say
/// what it is, one that shows but cannot be picked up, a marker or arrow on something that the step hides.
class DisagreementLog {
public:
    void Look(GameRun& run) {
        // What the level does under the curtain of the transition, before the game's interface shows, is not seen.
        const bool isSeen =
            GameRun::Get<IKRUIService>().GetScreenState(KRScreens::Screens__Game) == KRScreenState::Shown &&
            GameRun::Get<IKRUIService>().GetScreenState(KRScreens::Screens__Transition) == KRScreenState::Closed;
        if (!run.IsInMission() || !isSeen) return;
        World& world = run.GetWorld();
        const auto& tutorial = GameRun::Get<TutorialService>();
        const std::string step =
            tutorial.IsRunning() ? std::string(tutorial.GetCurrentTutorialStepData().stepTag.Name()) : "no step";
        for (const Entity pickup : world.Query<With<Pickup, TextRef, TransformRef, Spawned, Init>>()) {
            if (!pickup.Get<TransformRef>().instance->IsActiveInHierarchy()) continue;
            const std::string caption = pickup.Get<TextRef>().Value->PlainText();
            if (caption.empty() || caption == "?") _found.insert(fmt::format("a pickup that reads \"{}\"", caption));
            const auto* collider = pickup.TryGet<ColliderRef>();
            const bool isOnItsWay = pickup.Has<IsBusy>() || pickup.Has<StackMove>();
            if (!isOnItsWay && collider && !collider->instance->IsEnabled()) {
                _found.insert(fmt::format("\"{}\", shown but not to be picked up at {}", caption, step));
            }
        }
        for (const Entity target : world.Query<With<TargetNotificationActivated, TransformRef>>()) {
            if (!target.Get<TransformRef>().instance->IsActiveInHierarchy()) {
                _found.insert(
                    fmt::format("a marker on {}, hidden at {}", target.Get<TransformRef>().instance->Name(), step));
            }
        }
    }
    const std::set<std::string>& Found() const { return _found; }

private:
    std::set<std::string> _found;
};

class TutorialPointersTest : public testing::TestWithParam<glm::ivec2> {};

/// Through the tutorial's missions every pickup says what it is and can be picked up while it shows, and no marker
/// or arrow leads to what the step keeps hidden.
TEST_P(TutorialPointersTest, TheWordsTheArrowsAndThePickupsAgree) {
    DisagreementLog log;
    WatchCampaign(GetParam(), kMissions, [&](GameRun& run) { log.Look(run); });
    EXPECT_THAT(log.Found(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialPointersTest, testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace playtest
