#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/mask.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "playtest/campaign.h"
#include "playtest/robot.h"
#include "playtest/sight.h"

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
    bool isOnAPopup = false;
    float litChange = 0;     ///< How far the lit control's colours move under the shade.
    float palestHeld = -1;   ///< Of the held controls, the least change of brightness under the shade.
    std::string palestName;  ///< That control's.
    std::set<std::string> held;
};

/// Each step that lights a control, as its frame looks once the light has closed in.
class LightLog {
public:
    void Look(GameRun& run) {
        const Ref<Dimmer> fade = TheFade();
        const Ref<SceneObject> hole = fade ? fade->GetObject().Find("Hole") : nullptr;
        const bool isLit = fade && fade->IsEnabled() && hole && hole->IsActiveInHierarchy();
        const KRTag step = GameRun::Get<TutorialService>().GetCurrentTutorialStepData().stepTag;
        if (!isLit || step != _step) _litFor = 0;
        _step = step;
        if (!isLit || _looks.contains(std::string(step.Name())) || ++_litFor < run.FramesIn(kLit)) return;
        _looks[std::string(step.Name())] = Shoot(run, *fade, RectTransform::Of(*hole).ScreenRect());
    }
    const std::map<std::string, LitFrame>& Looks() const { return _looks; }

private:
    /// Where the hint stands, the controls below it do not show.
    static Rect TheHint() {
        for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
            const Ref<SceneObject> hint = top->Find("Screens/Tutorial/Vignette/Root/Hint");
            if (hint && hint->IsActiveInHierarchy()) return RectTransform::Of(*hint).ScreenRect();
        }
        return {};
    }

    /// Drawn whole: neither the screen's edge nor a list's mask cuts it.
    static bool IsWhole(const RectTransform& control, const Rect& screen) {
        const Rect rect = control.ScreenRect();
        Rect shown = rect.Intersection(screen);
        for (Ref<SceneObject> above = control.GetObject().Parent(); above; above = above->Parent()) {
            if (above->GetComponent<Mask>()) shown = shown.Intersection(RectTransform::Of(*above).ScreenRect());
        }
        return !shown.IsEmpty() && shown.width * shown.height >= 0.99f * rect.width * rect.height;
    }

    static LitFrame Shoot(GameRun& run, Dimmer& fade, const Rect& lit) {
        const Picture shaded = run.TakePicture();
        fade.SetEnabled(false);
        const Picture plain = run.TakePicture();
        fade.SetEnabled(true);
        LitFrame look{.isOnAPopup = !fade.IsPainted(),
                      .litChange = Difference(MeanOver(shaded, lit), MeanOver(plain, lit))};
        const Rect screen = Rect::FromMinMax({0, 0}, Vec2(shaded.Width(), shaded.Height()));
        const Rect hint = TheHint();
        for (const Ref<RectTransform>& held : fade.Held()) {
            if (!held || !held->GetObject().IsActiveInHierarchy()) continue;
            const Rect rect = held->ScreenRect();
            if (!IsWhole(*held, screen) || rect.Overlaps(hint)) continue;
            look.held.insert(held->GetObject().Name());
            const float change = Brightness(MeanOver(shaded, rect)) - Brightness(MeanOver(plain, rect));
            if (change > look.palestHeld) {
                look.palestHeld = change;
                look.palestName = held->GetObject().Path();
            }
        }
        return look;
    }

    std::map<std::string, LitFrame> _looks;
    KRTag _step;
    int _litFor = 0;
};

/// At every step that teaches a control, on a popup or not, that control is drawn at its own colours and the other
/// controls that show are drawn darker, so that only the one that answers looks as if it would.
TEST(TutorialLightTest, TheTaughtControlIsDrawnAtItsOwnColoursAndWhatIsHeldLooksIt) {
    GameRun run({});
    game::StartGame();
    Robot hands(run);
    LightLog log;
    const auto watch = run.WatchFrames([&] {
        if (run.Root()) log.Look(run);
    });
    // A player reads the offer before taking it, and may try its other button meanwhile.
    bool isReading = false, hasRead = false;
    const auto reader = run.WatchFrames([&] {
        if (isReading || hasRead || !run.Root() || !IsShown(KRScreens::Screens__Offer)) return;
        isReading = hasRead = true;
        for (int frame = run.FramesIn(1.5f); frame > 0; --frame) run.RunFrame();
        isReading = false;
    });
    PlayCampaign(hands, kMissions);
    std::vector<std::string> popupSteps;
    std::set<std::string> held;
    for (const auto& [step, look] : log.Looks()) {
        if (look.isOnAPopup) popupSteps.push_back(step);
        held.insert(look.held.begin(), look.held.end());
        EXPECT_LT(look.litChange, kSameColour) << step;
        EXPECT_FALSE(look.held.empty()) << step;
        EXPECT_LT(look.palestHeld, -10 * kSameColour) << step << ": " << look.palestName;
    }
    EXPECT_THAT(popupSteps, testing::IsSupersetOf({"TutorialSteps/Upgrade Comrade", "TutorialSteps/Equip Comrade",
                                                   "TutorialSteps/Upgrade stuff", "TutorialSteps/Equip stuff",
                                                   "TutorialSteps/Close stuff info popup"}));
    // The offer's "No, thanks" and the lobby's Path do nothing while the tutorial holds them: they look it.
    EXPECT_THAT(held, testing::IsSupersetOf({"Refuse", "Path"}));
}

}  // namespace
}  // namespace playtest
