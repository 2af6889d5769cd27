/*
 * Drives the tutorial through its two steps of control, starting and completing or reverting, and
 * checks what the player is paid and what is reported. The first fixture replaces the real steps
 * in the database with two of its own, whose conditions the tests switch by hand, and records each
 * start that the service announces. The second fixture keeps the real steps, writes an index into
 * the save and restarts, to see which step the game resumes from.
 */
#include "game/services/core/tutorial_service.h"

#include "game/analytics_recorder.h"
#include "game/game_test.h"
#include "game/ids/tags.h"

namespace game {
namespace {

using testing::ElementsAre;

// A condition that the test turns on and off. Reset clears it, so a switch found off after being
// set shows that the service has reset its step's conditions.
struct Switch final : ITutorialCondition {
    bool isOn = false;

    bool IsMet(World&, IKRContainer&) override { return isOn; }
    void Reset() override { isOn = false; }
};

class TutorialServiceTest : public GameTest {
protected:
    static constexpr KRTag kFirst = KRTags::TutorialSteps__Unlock_area_1;
    static constexpr KRTag kLast = KRTags::TutorialSteps__Unlock_area_2;

    TutorialServiceTest() {
        // The vector belongs to the live database, so the service sees the replaced steps without
        // a restart. A restart is a different matter, and tests that restart look their services
        // up again.
        _steps.clear();
        _steps.push_back({.stepTag = kFirst, .rewardData = {{KRTags::Items__Cash, 30}}, .analyticsName = "first"});
        _steps.push_back({.stepTag = kLast, .analyticsName = "last"});
        _tutorial.StepChanged.Subscribe(_listener, [this](const KRTag& step) { _started.push_back(step); });
    }

    // The returned reference points into the heap object that the unique_ptr owns, so it stays
    // good when more conditions are added and the vector grows.
    static bool& AddSwitch(TutorialConditions& conditions) {
        return static_cast<Switch&>(*conditions.emplace_back(std::make_unique<Switch>())).isOn;
    }

    // One turn of the tutorial, in a fixed order: a step can start and complete in the same turn,
    // and a step that completes is no longer there to be reverted.
    void Check() {
        _tutorial.CheckCurrentTutorialStepStarted(GetWorld(), Container());
        _tutorial.CheckCurrentTutorialStepCompleted(GetWorld(), Container());
        _tutorial.CheckCurrentTutorialStepRevert(GetWorld(), Container());
    }

    TutorialService& _tutorial = Get<TutorialService>();
    std::vector<TutorialStepData>& _steps = Get<TutorialDatabase>().tutorialSteps;
    Scope _listener;
    std::vector<KRTag> _started;
};

TEST_F(TutorialServiceTest, AStepWaitsForAllOfItsConditionsAndFallsBackOnAnyOne) {
    bool &start = AddSwitch(_steps[0].startedConditions), &done = AddSwitch(_steps[0].completedConditions),
         &revert = AddSwitch(_steps[0].revertConditions);
    // One of the two completing conditions holds from the outset, so the step would end too early
    // if any one were enough. The second reverting switch stays off for the opposite reason: one
    // alone must do.
    AddSwitch(_steps[0].completedConditions) = true;
    AddSwitch(_steps[0].revertConditions);

    Check();
    EXPECT_TRUE(_started.empty());
    start = true;
    Check();
    revert = true;
    Check();
    EXPECT_THAT(_started, ElementsAre(kFirst));
    done = true;
    Check();
    // The revert left the start condition on, so the next turn starts the first step again and,
    // with both completing conditions met, finishes it at once. The second step has to wait for
    // another turn.
    EXPECT_THAT(_started, ElementsAre(kFirst, kFirst));
    EXPECT_EQ(_tutorial.GetCurrentTutorialStepIndex(), 1);
    EXPECT_FALSE(start || done || revert);
}

TEST_F(TutorialServiceTest, EachStepPaysAndReportsOnceAndTheEndIsKept) {
    const AnalyticsRecorder analytics;
    const int cash = Get<IItemService<int>>().Get(KRTags::Items__Cash);

    // Steps without conditions start and complete in one turn each, so two turns finish both and
    // the other two would reveal a second payment or report.
    for (int pass = 0; pass < 4; ++pass) Check();

    EXPECT_EQ(Get<IItemService<int>>().Get(KRTags::Items__Cash), cash + 30);
    EXPECT_THAT(analytics.events,
                ElementsAre("tutorial step_num=0 step_name=first", "tutorial step_num=1 step_name=last"));
    EXPECT_EQ(_tutorial.GetCurrentTutorialStepData().stepTag, kLast);
    Restart();
    // Past the end the service still hands out the last step's data, but after a restart the index
    // is -1, which means that no step is current.
    EXPECT_EQ(Get<TutorialService>().GetCurrentTutorialStepIndex(), -1);
}

/// A restarted game has no screen open: a step on a screen is taken up from the step that opens that screen.
class TutorialRestartTest : public GameTest {
protected:
    // A tag that no step carries gives the number of steps, one past the last index.
    int IndexOf(const KRTag& step) {
        const auto& steps = Get<TutorialDatabase>().tutorialSteps;
        return static_cast<int>(std::ranges::find(steps, step, &TutorialStepData::stepTag) - steps.begin());
    }

    KRTag AfterARestartAt(const KRTag& step) {
        Get<ISaveService>().Save("CurrentTutorialStepIndex", IndexOf(step));
        Restart();
        return Get<TutorialService>().GetCurrentTutorialStepData().stepTag;
    }
};

TEST_F(TutorialRestartTest, AStepOnAScreenIsTakenUpWhereTheScreenOpens) {
    using T = KRTags;
    // The last two pairs map a step to itself, as they need no screen to be opened first.
    const std::pair<KRTag, KRTag> cases[] = {
        {T::TutorialSteps__Equip_Comrade, T::TutorialSteps__Show_Comrade_Screen},
        {T::TutorialSteps__Select_Comrade, T::TutorialSteps__Show_Comrade_Screen},
        {T::TutorialSteps__Upgrade_stuff, T::TutorialSteps__Show_inventory_screen},
        {T::TutorialSteps__First_merge_stuff, T::TutorialSteps__Second_show_inventory_screen},
        {T::TutorialSteps__Load_next_level, T::TutorialSteps__Load_next_level},
        {T::TutorialSteps__Second_kill_enemies, T::TutorialSteps__Second_kill_enemies},
    };
    for (const auto& [saved, resumed] : cases) EXPECT_EQ(AfterARestartAt(saved), resumed) << saved.Name();
}

}  // namespace
}  // namespace game
