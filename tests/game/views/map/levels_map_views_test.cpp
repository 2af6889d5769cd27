/*
 * Plays the campaign forward to a chosen level, opens the levels map in the lobby and checks what
 * its markers, boss preview, start popup and swipe scrolling do. Progress and selection live in
 * the levels service, which the tests both change and read, while markers are found through their
 * entities and the popups through their screen roots. Taps click a marker's button directly, but
 * the swipe test pushes pointer events through the input device. Each test opens the map at level
 * 4, counted from zero.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ids/levels.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/map/levels_map.h"
#include "game/services/core/entity_search.h"
#include "game/services/core/input_service.h"
#include "game/services/meta/reward_service.h"
#include "game/systems/mission_test.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

class LevelsMapViewsTest : public MissionTest {
protected:
    // Looked up by name, so the tests follow the boss if its place in the campaign moves.
    const int kFirstBoss = test::CampaignIndexOf("Bruiser");

    // Wins one level after another through the steps of a real win. It only moves forward: at or
    // past the wanted level the loop does nothing.
    static void ReachLevel(int level) {
        while (Levels().GetCurrentLevel() < level) {
            Levels().SetLevelComplete(true);
            Levels().AdvanceAfterWin();
            Levels().ResetSelection();
        }
    }

    // The levels are won first, so the lobby loads with the progress already made. The map event
    // goes out last, when the screen is up.
    void OpenMapAt(int level) {
        ReachLevel(level);
        Scenes::Get().LoadNow("scenes/lobby");
        RunFrames(2);
        Show(KRScreens::Screens__LevelsMap);
        Send(KREvents::Game__EnableLevelsMap);
    }

    void Show(const KRScreen& screen) {
        Get<IKRUIService>().ShowScreen(screen);
        RunFrames(2);
    }

    static SceneObject& OnScreen(const KRScreen& screen, std::string_view path) {
        return *Get<IKRUIService>().GetScreenRootGO(screen)->Find(path);
    }

    // Finds the marker by the level in its component rather than by a name in the scene. The level
    // must have a marker, as the result is unwrapped at once.
    static SceneObject& Marker(int level) {
        const auto isIt = [&](const LevelPoint& point) { return point.Level == level; };
        return ObjectOf(GetSingleEntityWithCondition<LevelPoint>(All<LevelPoint>(), isIt).value());
    }

    void Tap(int level) {
        Marker(level).Find("Badge/Hit")->Require<Button>().Click();
        RunSeconds(0.3f);
    }

    // Joins the names of all active badges, so a marker that wrongly shows two reads "HereBoss"
    // and one that shows none reads "". Comparing with a single name therefore also proves that
    // the others are hidden.
    static std::string LookOf(int level) {
        std::string looks;
        for (const char* look : {"Here", "Closed", "Boss", "Done"}) {
            if (Marker(level).Find(fmt::format("Badge/{}", look))->IsActive()) looks += look;
        }
        return looks;
    }

    static float WarningScale() { return OnScreen(KRScreens::Screens__LevelsMap, "Content/Warning").LocalScale().x; }
};

TEST_F(LevelsMapViewsTest, MarkersShowHowFarThePlayerHasCome) {
    OpenMapAt(4);
    for (const auto& [level, look] : std::vector<std::pair<int, std::string>>{
             {0, "Done"}, {3, "Done"}, {4, "Here"}, {5, "Closed"}, {kFirstBoss, "Boss"}}) {
        EXPECT_EQ(LookOf(level), look) << "level " << level;
    }
}

TEST_F(LevelsMapViewsTest, TappingAMarkerSelectsItOnlyWhenItIsOpen) {
    OpenMapAt(4);
    Tap(2);
    EXPECT_EQ(Levels().GetSelectedLevelIndex(), 2);
    // The selected marker stands out by its scale, 1.3 against the usual 1.
    EXPECT_FLOAT_EQ(Marker(2).Find("Marker")->LocalScale().x, 1.3f);
    EXPECT_EQ(WarningScale(), 0);

    Tap(6);  // Closed, though in sight: the warning pops up.
    EXPECT_EQ(Levels().GetSelectedLevelIndex(), 2);
    EXPECT_EQ(WarningScale(), 1);

    // Gives the first warning time to fold away; otherwise it could be taken for one raised by the
    // next tap.
    RunSeconds(2);
    Tap(kFirstBoss + 3);  // Beyond the next boss: nothing at all.
    EXPECT_EQ(WarningScale(), 0);
    EXPECT_EQ(Levels().GetSelectedLevelIndex(), 2);

    Send(KREvents::UI__DeselectLevel);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Marker(2).Find("Marker")->LocalScale().x, 1);
}

TEST_F(LevelsMapViewsTest, TheNextBossIsPreviewedAndNoneAfterTheLast) {
    OpenMapAt(4);
    EXPECT_TRUE(OnScreen(KRScreens::Screens__LevelsMap, "Content/Boss/Bruiser").IsActive());
    EXPECT_FALSE(OnScreen(KRScreens::Screens__LevelsMap, "Content/Boss/Cardsharp").IsActive());

    // Level 25 lies past both bosses. The screen is shown again so that the preview is brought up
    // to date.
    ReachLevel(25);
    Show(KRScreens::Screens__LevelsMap);
    for (const char* boss : {"Content/Boss/Bruiser", "Content/Boss/Cardsharp"}) {
        EXPECT_FALSE(OnScreen(KRScreens::Screens__LevelsMap, boss).IsActive()) << boss;
    }
}

TEST_F(LevelsMapViewsTest, APlayedOrExtraLevelIsStartedByTheReplayOffer) {
    OpenMapAt(4);
    // Opens the popup for the current selection and tells whether it offers the usual start.
    // Exactly one of the two buttons must be active, which the inequality of the two flags checks.
    // Closing it again lets the next call open it afresh.
    const auto startShown = [&] {
        Show(KRScreens::Popups__SelectLevel);
        const bool usual = OnScreen(KRScreens::Popups__SelectLevel, "Window/Start").IsActive();
        EXPECT_NE(usual, OnScreen(KRScreens::Popups__SelectLevel, "Window/Replay").IsActive());
        Get<IKRUIService>().CloseScreen(KRScreens::Popups__SelectLevel);
        RunFrames(2);
        return usual;
    };
    // Called after startShown has closed the popup, so it reads the title that the last showing
    // left behind.
    const auto mission = [] {
        return OnScreen(KRScreens::Popups__SelectLevel, "Window/Ribbon/Title").Require<Text>().GetText();
    };

    Levels().SelectLevelIndex(4);
    EXPECT_TRUE(startShown());
    // Levels count from 0 and missions from 1, so index 4 is mission 5.
    EXPECT_EQ(mission(), "Mission 5");

    Levels().SelectLevelIndex(1);
    EXPECT_FALSE(startShown());
    EXPECT_EQ(Get<RewardService>().GetCurrentSelectedOffer(), KRTags::Rewards__StartLevel);

    // Level 4 alone would bring the usual start, so the replay shown next proves that the extra
    // level overrides it.
    Levels().SelectLevelIndex(4);
    Levels().SelectExtraLevel(KRLevels::Level_39);
    EXPECT_FALSE(startShown());
    EXPECT_EQ(mission(), "Mission 13*");
}

TEST_F(LevelsMapViewsTest, ASwipeScrollsTheMapAndRunsOutFrameByFrame) {
    OpenMapAt(4);
    const Vec2 middle = Screen::Size() * Vec2(0.1f, 0.3f);  // clear of the markers
    // A reference, so every read below sees the service's current value; before, further down, is
    // a copy on purpose.
    Vec2& swipe = Get<IInputService>().SwipeInput;
    InputDevice::Push({PointerPhase::Down, middle});
    InputDevice::Push({PointerPhase::Move, middle + Vec2(0, 96)});
    RunFrames();
    EXPECT_FLOAT_EQ(swipe.y, -10);  // a tenth of the screen, the other way

    InputDevice::Push({PointerPhase::Up, middle + Vec2(0, 96)});
    RunFrames();
    const float before = swipe.y;
    RunFrames();
    EXPECT_FLOAT_EQ(swipe.y, before * 0.9f);
    // Shrinking by a tenth each frame never reaches zero in so few frames: 0.9 to the 60th still
    // leaves about 0.0018 of the swipe. The exact comparison thus also requires that a tiny
    // remainder is cut to zero.
    RunFrames(60);
    EXPECT_EQ(swipe, Vec2());
}

}  // namespace
}  // namespace game
