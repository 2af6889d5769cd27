#include <gmock/gmock.h>

#include <map>

#include "engine/scene/scenes.h"
#include "engine/ui/dimmer.h"
#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "playtest/campaign.h"
#include "playtest/robot.h"

namespace playtest {
namespace {

// The third brings the gear's popup; the comrade's comes after the second.
constexpr int kMissions = 3;
constexpr float kLit = 0.5f;  // seconds after the light came on, when it has closed in and the popup stands still
// Of full brightness, in the mean of a control's colours. Held controls are shaded by far more.
constexpr float kSameColour = 0.01f;

/// The mean colour of the picture over a rectangle of the screen, its edges left out.
Vec3 MeanOver(const Picture& picture, const Rect& rect) {
    const Rect inner = rect.Grown(-std::min(rect.width, rect.height) / 5);
    const glm::ivec2 min = glm::max(glm::ivec2(inner.Min()), glm::ivec2(0));
    const glm::ivec2 max = glm::min(glm::ivec2(inner.Max()), glm::ivec2(picture.Width(), picture.Height()));
    Vec3 sum{};
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Color color = picture.ColorAt(x, y);
            sum += Vec3(color.r, color.g, color.b);
            ++count;
        }
    }
    return count ? sum / static_cast<float>(count) : sum;
}

float Difference(Vec3 a, Vec3 b) {
    const Vec3 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z});
}

float Brightness(Vec3 colour) { return (colour.x + colour.y + colour.z) / 3; }

Ref<Dimmer> TheFade() {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        if (const Ref<SceneObject> fade = top->Find("Screens/Tutorial/Fade")) return fade->GetComponent<Dimmer>();
    }
    return nullptr;
}

/// What a step's frame shows of the lit control and of the others, with the tutorial's shade and without it.
struct LitFrame {
    float litChange = 0;    ///< How far the lit control's colours move under the shade.
    float darkestHeld = 1;  ///< Brightness of the held control that the shade darkens most, with the shade over it.
    float heldWithout = 1;  ///< That control's brightness without the shade.
    std::size_t held = 0;
};

/// Each step that lights a control on a popup, as its frame looks once the light has closed in.
class LightLog {
public:
    void Look(GameRun& run) {
        const Ref<Dimmer> fade = TheFade();
        const Ref<SceneObject> hole = fade ? fade->GetObject().Find("Hole") : nullptr;
        const bool isOnAPopup = fade && fade->IsEnabled() && !fade->IsPainted() && hole && hole->IsActiveInHierarchy();
        const KRTag step = GameRun::Get<TutorialService>().GetCurrentTutorialStepData().stepTag;
        if (!isOnAPopup || step != _step) _litFor = 0;
        _step = step;
        if (!isOnAPopup || _looks.contains(std::string(step.Name())) || ++_litFor < run.FramesIn(kLit)) return;
        _looks[std::string(step.Name())] = Shoot(run, *fade, RectTransform::Of(*hole).ScreenRect());
    }
    const std::map<std::string, LitFrame>& Looks() const { return _looks; }

private:
    static LitFrame Shoot(GameRun& run, Dimmer& fade, const Rect& lit) {
        const Picture shaded = run.TakePicture();
        fade.SetEnabled(false);
        const Picture plain = run.TakePicture();
        fade.SetEnabled(true);
        LitFrame look{.litChange = Difference(MeanOver(shaded, lit), MeanOver(plain, lit))};
        for (const Ref<RectTransform>& held : fade.Held()) {
            if (!held || !held->GetObject().IsActiveInHierarchy()) continue;
            ++look.held;
            const Rect rect = held->ScreenRect();
            const float with = Brightness(MeanOver(shaded, rect)), without = Brightness(MeanOver(plain, rect));
            if (with - without < look.darkestHeld - look.heldWithout) {
                look.darkestHeld = with;
                look.heldWithout = without;
            }
        }
        return look;
    }

    std::map<std::string, LitFrame> _looks;
    KRTag _step;
    int _litFor = 0;
};

/// At every step that teaches a control on a popup, that control is drawn at its own colours and the popup's other
/// controls are drawn darker, so that only the one that answers looks as if it would.
TEST(TutorialLightTest, TheTaughtControlOnAPopupIsDrawnAtItsOwnColours) {
    GameRun run({});
    game::StartGame();
    Robot hands(run);
    LightLog log;
    const auto watch = run.WatchFrames([&] {
        if (run.Root()) log.Look(run);
    });
    PlayCampaign(hands, kMissions);
    std::vector<std::string> steps;
    for (const auto& [step, look] : log.Looks()) {
        steps.push_back(step);
        EXPECT_LT(look.litChange, kSameColour) << step;
        EXPECT_GT(look.held, 0u) << step;
        EXPECT_LT(look.darkestHeld, look.heldWithout - 10 * kSameColour) << step;
    }
    EXPECT_THAT(steps, testing::IsSupersetOf({"TutorialSteps/Upgrade Comrade", "TutorialSteps/Equip Comrade",
                                              "TutorialSteps/Upgrade stuff", "TutorialSteps/Equip stuff",
                                              "TutorialSteps/Close stuff info popup"}));
}

}  // namespace
}  // namespace playtest
