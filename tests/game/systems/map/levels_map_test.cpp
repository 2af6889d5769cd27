/*
 * Drives the campaign map of the lobby through events and reads the outcome from entity positions,
 * material values and active flags. OpenMapAt wins the campaign up to a level, loads the lobby and
 * opens the map, and the tests then send further events or swipes. A camera move is followed
 * through the MoveTarget component, which is there while the glide lasts.
 */
#include "game/model/map/levels_map.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/model/camera/camera.h"
#include "game/model/levels/level.h"
#include "game/model/objects/engine_refs.h"
#include "game/services/core/entity_search.h"
#include "game/services/core/input_service.h"
#include "game/systems/mission_test.h"
#include "support/near.h"

namespace game {
namespace {

class LevelsMapTest : public MissionTest {
protected:
    const int kFirstBoss = test::CampaignIndexOf("Bruiser");

    // Plays through real wins one at a time. It can only go forward: a level at or below the
    // current one leaves the progress as it is.
    static void WinUpTo(int level) {
        while (Levels().GetCurrentLevel() < level) {
            Levels().SetLevelComplete(true);
            Levels().AdvanceAfterWin();
            Levels().ResetSelection();
        }
    }

    void OpenMapAt(int level) {
        WinUpTo(level);
        Scenes::Get().LoadNow("scenes/lobby");
        RunFrames(2);
        Send(KREvents::Game__EnableLevelsMap);
    }

    static Entity Point(int level) {
        return GetSingleEntityWithCondition<LevelPoint>(All<LevelPoint>(), [&](auto& p) { return p.Level == level; })
            .value();
    }

    // Segment n is the step from point n to point n + 1, so with level 4 current, segment 3 is the
    // one that leads to it. The fill is read from the first renderer of the segment.
    static float FillOf(int index) {
        const auto isIt = [&](const LevelsMapPathSegment& segment) { return segment.SegmentIndex == index; };
        const Entity segment =
            GetSingleEntityWithCondition<LevelsMapPathSegment>(All<LevelsMapPathSegment>(), isIt).value();
        return segment.Get<RendererRef>().instances.at(0)->GetFloat(Material::kFillAmount);
    }

    static float CameraZ() { return PositionOf(The<MapCamera>()).z; }
    static const MapCamera& Limits() { return The<MapCamera>().Get<MapCamera>(); }

    template <class Kind>
    static bool IsLooking() {
        // The call depends on Kind, so the word template is needed for Get<CameraRef> to be parsed
        // as a template.
        return The<Kind>().template Get<CameraRef>().instance->IsEnabled();
    }

    // Call it right after the event that starts the glide. Without the first check, a glide that
    // never began would pass, since the wait for no MoveTarget would end at once.
    void RunGlide() {
        EXPECT_EQ(CountOf<MoveTarget>(), 1);
        RunUntil([] { return CountOf<MoveTarget>() == 0; }, 10);
    }
};

TEST_F(LevelsMapTest, OpensOnTheCurrentLevelAndPlaysTheLastStepOnce) {
    OpenMapAt(4);
    EXPECT_TRUE(IsLooking<MapCamera>() && !IsLooking<MainCamera>());
    EXPECT_FLOAT_EQ(CameraZ(), PositionOf(Point(4)).z);
    EXPECT_THAT(PositionOf(The<FogOfWar>()), IsNear(PositionOf(Point(kFirstBoss))));
    for (Entity point : All<LevelPointOutline>()) {
        EXPECT_EQ(point.Get<LevelPointOutline>().OutlineObject->IsActive(), point == Point(4));
    }

    // Catches the opening animation half way: the steps before the last are full from the start,
    // the last one is being drawn, and the one beyond the current level stays empty.
    RunSeconds(0.6f);
    EXPECT_EQ(FillOf(2), 1);
    EXPECT_NEAR(FillOf(3), 0.5f, 0.05f);
    EXPECT_EQ(FillOf(4), 0);

    Send(KREvents::Game__HideLevelsMap);
    EXPECT_TRUE(IsLooking<MainCamera>() && !IsLooking<MapCamera>());
    EXPECT_FALSE(ObjectOf(Point(4)).IsActive());

    Send(KREvents::Game__EnableLevelsMap);
    // Send has run just the frame of the event, so a full segment here means that the step was not
    // played a second time.
    EXPECT_EQ(FillOf(3), 1);
    EXPECT_THAT(ObjectOf(The<LevelsMapPath>()).Find("Traveller")->Position(), IsNear(PositionOf(Point(4))));
}

TEST_F(LevelsMapTest, SwipesStopAtTheStartAndAtTheNextBoss) {
    OpenMapAt(4);
    // A positive y moves towards later levels, up to the next boss plus MaxSegmentOffset. A
    // negative one moves back to StartConstraint, which is met exactly.
    Get<IInputService>().SwipeInput = {0, 2000};
    RunSeconds(0.5f);
    EXPECT_NEAR(CameraZ(), PositionOf(Point(kFirstBoss)).z + Limits().MaxSegmentOffset.z, 0.01f);
    Get<IInputService>().SwipeInput = {0, -2000};
    RunSeconds(0.5f);
    EXPECT_EQ(CameraZ(), Limits().StartConstraint.z);
}

TEST_F(LevelsMapTest, GlidesToASelectedLevelAndBackToTheCampaign) {
    OpenMapAt(14);
    Levels().SelectLevelIndex(2);
    Send(KREvents::UI__SelectLevel);
    RunGlide();
    EXPECT_NEAR(CameraZ(), PositionOf(Point(2)).z + Limits().SelectedPointOffset.z, 1);

    const Entity extra = All<ExtraLevelPoint>().First().value();
    Levels().SelectExtraLevel(extra.Get<ExtraLevelPoint>().Level);
    Send(KREvents::UI__SelectLevel);
    RunGlide();
    EXPECT_NEAR(CameraZ(), PositionOf(extra).z + Limits().SelectedPointOffset.z, 1);

    // The camera returns to point 2, the campaign level selected before the extra one, and not to
    // the current level 14. This time SelectedPointOffset is not added.
    Send(KREvents::UI__DeselectLevel);
    RunGlide();
    EXPECT_NEAR(CameraZ(), PositionOf(Point(2)).z, 1);
}

TEST_F(LevelsMapTest, TheBossIsShownOnlyWhenTheCameraHasArrived) {
    OpenMapAt(0);
    // Has to stay a reference: Times counts on in the background, and a copy would remain 0. It is
    // taken before the event so that nothing is missed.
    const int& shown = Times(KREvents::UI__ShowBossAnimation);
    Send(KREvents::UI__StartBossAnimation);
    RunGlide();
    // The end of the glide and the broadcast are separate steps, so the count is still 0 in the
    // frame in which MoveTarget disappears.
    EXPECT_EQ(shown, 0);
    RunFrames(5);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(PositionOf(The<MapCamera>()).x, PositionOf(Point(kFirstBoss)).x, 1);
}

TEST_F(LevelsMapTest, NoBossIsShownAfterTheLast) {
    OpenMapAt(25);
    const int& shown = Times(KREvents::UI__ShowBossAnimation);
    Send(KREvents::UI__StartBossAnimation);
    RunFrames(5);
    EXPECT_EQ(CountOf<MoveTarget>(), 0);
    EXPECT_EQ(shown, 0);
}

TEST_F(LevelsMapTest, WithoutItsPointsTheCameraAndTheFogStayWhereTheyAre) {
    OpenMapAt(4);
    // Copies of the positions, taken while the points still exist. The second opening then finds
    // no LevelPoint to aim at, and both positions must stay exactly equal.
    const Vec3 camera = PositionOf(The<MapCamera>()), fog = PositionOf(The<FogOfWar>());
    for (Entity point : All<LevelPoint>()) point.Delete<LevelPoint>();
    Send(KREvents::Game__EnableLevelsMap);
    RunSeconds(0.5f);
    EXPECT_EQ(PositionOf(The<MapCamera>()), camera);
    EXPECT_EQ(PositionOf(The<FogOfWar>()), fog);
}

TEST_F(LevelsMapTest, TheLobbyShowsABossTrophyFromTheLevelAfterTheBossOn) {
    OpenMapAt(0);
    for (const std::string boss : {"Bruiser", "Cardsharp"}) {
        const int index = test::CampaignIndexOf(boss);
        for (const bool isBeaten : {false, true}) {
            // The bool adds 0 or 1. For a boss at index 5, the first pass makes level 5 current
            // with the boss unbeaten, and the second wins it and makes level 6 current.
            WinUpTo(index + isBeaten);
            RunFrames(2);
            // Left empty when no trophy bears the name, which tells a missing trophy from a hidden
            // one.
            std::optional<bool> shown;
            for (Entity trophy : All<UnlockOnLevel>()) {
                if (ObjectOf(trophy).Name() == boss) shown = ObjectOf(trophy).IsActive();
            }
            ASSERT_TRUE(shown.has_value()) << "scenes/lobby.json has no trophy named " << boss;
            EXPECT_EQ(*shown, isBeaten) << "the trophy of " << boss << " in scenes/lobby.json should show once the "
                                        << "level '" << boss << "' is won";
        }
    }
}

}  // namespace
}  // namespace game
