/*
 * Drives the mission HUD the way a mission would and reads the outcome back from the scene objects
 * under the game screen's Content node. The fixture shows the screen before the test body runs; a
 * test then broadcasts an event or changes a service, lets time pass where a view needs it to
 * settle, and compares labels, fills, scales and active flags. Waits are part of the checks: some
 * end in the middle of a fold, others well after it. The wave countdown lives in a popup of its
 * own, so that test goes through the popup's root instead of the HUD helpers.
 */
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/squad/squad.h"
#include "game/services/core/trackable_timers_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// The real mission screen, shown, with the events that the mission would send it.
class LevelHudTest : public GameTest {
protected:
    LevelHudTest() { Show(KRScreens::Screens__Game); }

    static void Show(const KRScreen& screen) { Get<IKRUIService>().ShowScreen(screen); }

    // The path starts below Content and must name an existing object, since the result of Find is
    // dereferenced at once.
    static SceneObject& Hud(std::string_view path) {
        const auto root = Get<IKRUIService>().GetScreenRootGO(KRScreens::Screens__Game);
        return *root->Find("Content/" + std::string(path));
    }

    static std::string TextOf(std::string_view path) { return Hud(path).Require<Text>().GetText(); }
    static float FillOf(std::string_view path) { return Hud(path).Require<Image>().FillAmount(); }

    // The payload types are deduced from the arguments, so 3, 4 travels as two ints and 0.42f as a
    // float.
    template <class... Payload>
    static void Send(const KREvent& event, Payload... payload) {
        Get<IKREventsService>().Broadcast(event, payload...);
    }
};

TEST_F(LevelHudTest, TheObjectiveFillsByTheShareCollectedAndStaysEmptyWithoutItems) {
    // The last row has nothing to collect: a plain 0 / 0 share would be NaN, which EXPECT_NEAR
    // rejects, so the fill has to come out as 0.
    const struct {
        int collected, needed;
        const char* text;
        float fill;
    } cases[] = {{0, 3, "0/3", 0}, {1, 3, "1/3", 1.0f / 3}, {3, 3, "3/3", 1}, {0, 0, "0/0", 0}};
    for (const auto& shown : cases) {
        Send(KREvents::Game__MissionItemChanged, shown.collected, shown.needed);
        RunSeconds(0.5f);
        EXPECT_EQ(TextOf("Progress/Bar/Label"), shown.text);
        EXPECT_NEAR(FillOf("Progress/Bar/Fill"), shown.fill, 1e-4f) << shown.text;
    }
}

TEST_F(LevelHudTest, TheFinalWaveAppearsWithItsFirstCountAndIsANumberWithoutUnits) {
    Send(KREvents::Game__StartMission);
    EXPECT_FALSE(Hud("FinalWave").IsActive());

    // The count comes before the start of the wave and says 0 of 0, so the bar must already be set
    // when it appears, and must hold 0 rather than NaN.
    Send(KREvents::Game__FinalWaveUnitKilled, 0, 0);
    Send(KREvents::Game__FinalWaveStarted);
    RunSeconds(0.5f);
    EXPECT_TRUE(Hud("FinalWave").IsActive());
    EXPECT_EQ(Hud("FinalWave/Bar").Require<Slider>().Value(), 0);

    Send(KREvents::Game__FinalWaveUnitKilled, 3, 4);
    RunSeconds(0.2f);
    EXPECT_EQ(TextOf("FinalWave/Bar/Label"), "3/4");
    EXPECT_FLOAT_EQ(Hud("FinalWave/Bar").Require<Slider>().Value(), 0.75f);
}

TEST_F(LevelHudTest, TheCashIsThatOfTheMission) {
    Get<TemporaryItemService>().AddItem(KRTags::Items__Cash, 25, true);
    Get<TemporaryItemService>().AddItem(KRTags::Items__Cash, 5, true);
    // No frame runs after the two additions, so the label has to follow the service at once: 25 +
    // 5 = 30.
    EXPECT_EQ(TextOf("Cash/Label"), "30");
}

TEST_F(LevelHudTest, TheBossBarReplacesTheObjectiveAndFoldsAwayWhileTheBossIsGone) {
    Send(KREvents::Game__StartMission);
    Send(KREvents::MissionModes__BossModeStarted);
    // Boss mode hides the objective straight away, but the boss bar waits for the boss to be
    // activated.
    EXPECT_FALSE(Hud("Progress").IsActive());
    EXPECT_FALSE(Hud("Boss").IsActive());

    Send(KREvents::Boss__BossActivated);
    // The payload is the fill that the bar must end at, not an amount to take off it.
    Send(KREvents::Boss__BossGotDamage, 0.42f);
    RunSeconds(0.6f);
    EXPECT_EQ(Hud("Boss").LocalScale(), kOne);
    EXPECT_NEAR(FillOf("Boss/Bar/Fill"), 0.42f, 1e-4f);

    Send(KREvents::Boss__BossHidden);  // and back before the bar has folded
    RunSeconds(0.2f);
    Send(KREvents::Boss__BossReturned);
    RunSeconds(0.6f);
    // The return has to cancel the fold begun 0.2 seconds after the hiding; a fold left running
    // would switch the bar off or leave it scaled down by now.
    EXPECT_TRUE(Hud("Boss").IsActive());
    EXPECT_EQ(Hud("Boss").LocalScale(), kOne);

    Send(KREvents::Boss__BossDied);
    RunSeconds(0.6f);
    EXPECT_FALSE(Hud("Boss").IsActive());
}

TEST_F(LevelHudTest, AFallenComradeIsNamedAndTheSquadCountedAfterwards) {
    auto& comrades = Get<KRComradeService>();
    const KRComrade fallen = comrades.GetComrades().front();
    comrades.Unlock(fallen);
    comrades.Equip(fallen, 0);
    GetWorld().NewEntity().Add<Squad>();
    for (Entity leader : GetWorld().Query<With<Squad>>()) leader.Add<korvane::Init>();
    Send(KREvents::Game__StartMission);
    EXPECT_EQ(Hud("Squad").LocalScale(), kZero);

    // Raised on the service directly, so no fight has to be played to lose a comrade.
    comrades.ComradeDied.Raise(fallen);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("Fallen/Label"), comrades.GetName(fallen) + " is down!");
    EXPECT_EQ(Hud("Fallen").LocalScale(), kOne);
    // Half a second in, the squad may still be growing, so any scale but zero will do.
    EXPECT_NE(Hud("Squad").LocalScale(), kZero);
    RunSeconds(4);
    // One comrade is equipped and none is left standing, hence 0 of 1.
    EXPECT_EQ(TextOf("Squad/Label"), "0/1");
    EXPECT_EQ(Hud("Fallen").LocalScale(), kZero);
}

TEST_F(LevelHudTest, TheWaveCountdownShowsTenthsAndClosesItsPopupWhenItEnds) {
    Show(KRScreens::Popups__WavePreparation);
    RunFrames();
    auto& timers = Get<TrackableTimersService>();
    const PackedEntity wave = GetWorld().NewEntity().Pack();
    // Of 5 seconds 3.47 remain. The label cuts that to whole tenths and pads it to "3,40", while
    // the slider keeps the exact share, 3.47 / 5 = 0.694.
    timers.UpdateTimer(KRTags::Timers__PreparationTimer, wave, 5, 3.47f);
    RunFrames();
    const auto popup = Get<IKRUIService>().GetScreenRootGO(KRScreens::Popups__WavePreparation);
    EXPECT_EQ(popup->Find("Content/Warning/Bar/Label")->Require<Text>().GetText(), "3,40");
    EXPECT_NEAR(popup->Find("Content/Warning/Bar")->Require<Slider>().Value(), 3.47f / 5, 1e-4f);

    // A timer is addressed by its tag and entity together, so the deletion names the same pair as
    // the update.
    timers.DeleteTimer(KRTags::Timers__PreparationTimer, wave);
    RunSeconds(0.5f);
    EXPECT_EQ(Get<IKRUIService>().GetScreenState(KRScreens::Popups__WavePreparation), KRScreenState::Closed);
}

}  // namespace
}  // namespace game
