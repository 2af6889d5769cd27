#include "game/ids/comrades.h"
#include "game/model/levels/level.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/model/timelines/timelines.h"
#include "game/services/core/input_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/systems/mission_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class CutScenesTest : public MissionTest {
protected:
    static bool IsPlaying() { return CountOf<TimelinePlaying>() > 0; }

    void Win() {
        GetWorld().Create(MissionWinRequest{});
        RunFrames();
    }

    static std::vector<KRComrade> ShownFigures() {
        std::vector<KRComrade> shown;
        for (Entity figure : All<ComradeRef, ParentLink>()) {
            // Figures may be switched off through a parent, so the whole hierarchy is asked, not
            // the object's own flag.
            if (ObjectOf(figure).IsActiveInHierarchy()) shown.push_back(figure.Get<ComradeRef>().Comrade);
        }
        return shown;
    }
};

TEST_F(CutScenesTest, TheInputWaitsForTheOpeningUnlessALockHasIt) {
    auto& input = Get<IInputService>();
    EnterLevel();
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(input.IsActive());

    // Its 60 seconds outlast the opening, so the end of the scene alone must not free the input.
    const Entity lock = GetWorld().Create(LockInputTimer{{60}});
    RunUntil([] { return !IsPlaying(); }, 4);
    RunFrames();
    EXPECT_FALSE(input.IsActive());
    lock.Destroy();
    RunFrames();
    EXPECT_TRUE(input.IsActive());
}

TEST_F(CutScenesTest, AfterAWinFiguresOfTheLivingStandInForTheSquad) {
    Get<KRComradeService>().Equip(KRComrades::Rookie, 0);
    Get<KRComradeService>().Equip(KRComrades::Buckshot, 2);
    EnterLevel();
    RunUntil([] { return !IsPlaying(); });
    for (Entity comrade : All<Comrade, Spawned>()) {
        if (comrade.Get<ComradeRef>().Comrade == KRComrades::Rookie) Kill(comrade);
    }

    Win();
    RunSeconds(1);
    // The first win is at 0 and this one at 1 second. Nothing plays at 1.9 but the scene does at
    // 2.2; had the second win restarted the wait, it would come at about 3.
    Win();
    RunSeconds(0.9f);
    EXPECT_FALSE(IsPlaying());
    RunSeconds(0.3f);
    ASSERT_TRUE(IsPlaying()) << "the second win must not put it off";
    EXPECT_THAT(ShownFigures(), ElementsAre(KRComrades::Buckshot));

    const auto& player = The<Player, Spawned>().Get<DisableObjectsDuringTimeline>();
    EXPECT_FALSE(player.Objects.front()->IsActive());
    RunUntil([] { return !IsPlaying(); });
    RunFrames(2);
    // The objects stay hidden after the scene has ended and come back only when the level is left.
    EXPECT_FALSE(player.Objects.front()->IsActive());

    LeaveLevel();
    EXPECT_TRUE(player.Objects.front()->IsActive());
}

}  // namespace
}  // namespace game
