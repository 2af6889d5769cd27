#include <gmock/gmock.h>

#include <set>

#include "engine/render/camera.h"
#include "game/ids/screens.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/zones.h"
#include "game/root/start.h"
#include "game/systems/camera/main_camera.h"
#include "game/views/common/guidance_on_screen.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/ui/ui_service.h"
#include "playtest/campaign.h"
#include "playtest/robot.h"
#include "playtest/surroundings.h"

namespace playtest {
namespace {

// The second and third have waves, and the tutorial's arrows, markers and zones with them.
constexpr int kMissions = 3;

Rect OnScreen(SceneObject& object) { return RectTransform::Of(object).ScreenRect(); }

std::optional<Rect> Drawn(SceneObject& object, const Camera& camera) {
    return object.IsActiveInHierarchy() ? DrawnOnScreen(object.GetComponentsInChildren<Renderer>(), camera)
                                        : std::nullopt;
}

/// What the panel before a wave covers of the guides in a frame: the arrows along the border of the screen, and of
/// what the world shows within that border the markers on targets, the zones with their rings and signs, and the
/// tutorial's arrows.
class PanelLog {
public:
    void Look(GameRun& run) {
        const auto& screens = GameRun::Get<IKRUIService>();
        if (!run.IsInMission() || screens.GetScreenState(KRScreens::Popups__WavePreparation) != KRScreenState::Shown) {
            return;
        }
        World& world = run.GetWorld();
        const Ref<Camera> camera = FindMainCamera(world);
        const auto border = world.Query<With<NotificationBorder, TransformRef>>().First();
        if (!camera || !border) return;
        ++_frames;
        const Rect panel =
            OnScreen(*screens.GetScreenRootGO(KRScreens::Popups__WavePreparation)->Find("Content/Warning"));
        const Rect inside = OnScreen(*border->Get<TransformRef>().instance);
        const auto note = [&](const std::optional<Rect>& drawn, const char* what) {
            if (drawn && drawn->Intersection(inside).Overlaps(panel.Grown(-1))) _covered.insert(what);
        };
        for (const Entity arrow : world.Query<With<NotificationArrow, TransformRef, Spawned>>()) {
            SceneObject& object = *arrow.Get<TransformRef>().instance;
            if (object.IsActiveInHierarchy() && OnScreen(object).Overlaps(panel.Grown(-1))) {
                _covered.insert("an arrow toward a target off the screen");
            }
        }
        for (const Entity target : world.Query<With<TargetNotificationActivated>>()) {
            const auto marker = world.Unpack(target.Get<TargetNotificationActivated>().NotificatorPackedEntity);
            if (marker) note(Drawn(*marker->Get<TransformRef>().instance, *camera), "a target's marker");
        }
        for (const Entity zone : world.Query<With<InteractionZone, TransformRef>>()) {
            note(Drawn(*zone.Get<TransformRef>().instance, *camera), "a zone, its ring or its sign");
        }
        if (const auto player = ThePlayer(world)) {
            note(Drawn(*player->Get<HintTarget>().TutorialArrowTransform, *camera), "the tutorial's arrow");
        }
        for (const Entity holder : world.Query<With<ArrowHolder>>()) {
            note(Drawn(*holder.Get<ArrowHolder>().PointArrow, *camera), "the arrow over the goal");
        }
    }
    const std::set<std::string>& Covered() const { return _covered; }
    int Frames() const { return _frames; }

private:
    std::set<std::string> _covered;
    int _frames = 0;
};

class WavePanelTest : public testing::TestWithParam<glm::ivec2> {};

/// The panel that counts down to the next wave stands in the band of the top bar, above what the screen counts as
/// on it, so that it covers no arrow along the border and nothing that guides the player below.
TEST_P(WavePanelTest, TheNextWavesPanelCoversNoMarkerArrowOrRing) {
    PanelLog log;
    int fiveSeconds = 0;
    WatchCampaign(GetParam(), kMissions, [&](GameRun& run) {
        log.Look(run);
        fiveSeconds = run.FramesIn(5);
    });
    EXPECT_GT(log.Frames(), fiveSeconds);
    EXPECT_THAT(log.Covered(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, WavePanelTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1920, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace playtest
