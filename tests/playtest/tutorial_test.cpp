#include <gmock/gmock.h>

#include <numeric>

#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/reward_service.h"
#include "playtest/bot.h"
#include "playtest/campaign.h"
#include "playtest/errands.h"
#include "playtest/saved_game.h"

namespace playtest {
namespace {

constexpr int kSteps = 30;
constexpr int kMissionSteps = 8;  // the first, in the tutorial's mission
// The merge's steps wait for three pieces alike, which the third mission completes.
constexpr int kEnoughMissions = 8;
constexpr float kTutorialPatience = 120;  // seconds of following the tutorial in the lobby
constexpr float kBeforeLeaving = 20;      // seconds of play in the tutorial's mission
#ifdef __SANITIZE_ADDRESS__
constexpr int kMostRestarts = 0;  // The sanitizers make each start several times slower.
#else
constexpr int kMostRestarts = 3 * kSteps;
#endif

const TutorialService& Tutorial() { return GameRun::Get<TutorialService>(); }
bool IsAtTheEnd() {
    return Tutorial().GetCurrentTutorialStepData().stepTag == KRTags::TutorialSteps__Close_merge_screen;
}

/// Thrown from a frame to end the game where it stands.
struct Quit {};

/// The steps that the tutorial has passed through, each once, in order of their first showing.
class StepLog {
public:
    void Look() {
        const int step = Tutorial().GetCurrentTutorialStepIndex();
        if (_steps.empty() || _steps.back() != step) _steps.push_back(step);
    }
    /// Each from the first to the last, whether or not a step was taken back on the way.
    std::vector<int> Firsts() const {
        std::vector<int> firsts;
        for (const int step : _steps) {
            if (firsts.empty() || step > firsts.back()) firsts.push_back(step);
        }
        return firsts;
    }

private:
    std::vector<int> _steps;
};

/// From the one given to the last.
std::vector<int> EveryStep(int first = 0) {
    std::vector<int> steps(kSteps - first);
    std::iota(steps.begin(), steps.end(), first);
    return steps;
}

/// Plays the campaign on until `quit` holds after a frame; false when the campaign ended first.
template <class Condition>
bool PlayOnUntil(GameRun& run, Robot& hands, StepLog& log, Condition quit) {
    const auto watch = run.WatchFrames([&] {
        if (!run.Root()) return;
        log.Look();
        if (quit()) throw Quit{};
    });
    try {
        PlayCampaign(hands, kEnoughMissions);
    } catch (const Quit&) {
        return true;
    }
    return false;
}

/// The same from the start of a game on the save.
template <class Condition>
bool PlayUntil(const SavedGame& save, StepLog& log, Condition quit) {
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
    return PlayOnUntil(run, hands, log, quit);
}

/// On the way, the lobby's cash case is claimed and pays.
TEST(TutorialTest, AFreshSaveGoesThroughEveryStepToTheLast) {
    const SavedGame save;
    StepLog log;
    std::optional<int> cashOffered;
    int cashClaimed = 0;
    int extraCash = 0;
    EXPECT_TRUE(PlayUntil(save, log, [&] {
        const KRTag step = Tutorial().GetCurrentTutorialStepData().stepTag;
        const int cash = GameRun::Get<IItemService<int>>().Get(KRTags::Items__Cash);
        if (step == KRTags::TutorialSteps__Claim_cash_reward_offer) {
            cashOffered = cash;
            extraCash = GameRun::Get<RewardService>().GetCurrentExtraCashValue();
        }
        if (step == KRTags::TutorialSteps__Show_Comrade_Screen && cashOffered && !cashClaimed) cashClaimed = cash;
        return IsAtTheEnd();
    }));
    EXPECT_EQ(log.Firsts(), EveryStep());
    ASSERT_TRUE(cashOffered);
    EXPECT_GT(extraCash, 0);
    EXPECT_EQ(cashClaimed, *cashOffered + extraCash);
}

/// A player who leaves the tutorial's mission by the pause screen, and later spends all the cash before the tutorial
/// leads to the upgrades of a comrade and of gear, still finishes it: the screen of each pays for its first upgrade.
TEST(TutorialTest, LeavingItsMissionAndSpendingItsCashStillLeadToTheLast) {
    const SavedGame save;
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
    hands.ReachLobby();
    Bot(hands).FollowTutorial(kTutorialPatience);
    if (!run.IsInMission()) EnterLevel(hands);
    hands.Until(KRScreens::Screens__Game);
    ASSERT_EQ(Bot(hands).PlayFor(kBeforeLeaving), MissionOutcome::Running);
    hands.Tap("Screens/Game/OpenPause");
    hands.Until(KRScreens::Popups__Pause);
    hands.Tap("Popups/Pause/Lobby");
    hands.Until(KRScreens::Screens__Lobby);
    const int stepLeft = Tutorial().GetCurrentTutorialStepIndex();
    ASSERT_LT(stepLeft, kMissionSteps);

    StepLog log;
    std::vector<KRTag> spentBefore;
    EXPECT_TRUE(PlayOnUntil(run, hands, log, [&] {
        const KRTag step = Tutorial().GetCurrentTutorialStepData().stepTag;
        const bool leadsToAnUpgrade =
            step == KRTags::TutorialSteps__Show_Comrade_Screen || step == KRTags::TutorialSteps__Show_inventory_screen;
        if (leadsToAnUpgrade && std::ranges::find(spentBefore, step) == spentBefore.end()) {
            auto& wallet = GameRun::Get<IItemService<int>>();
            wallet.Remove(KRTags::Items__Cash, wallet.Get(KRTags::Items__Cash));
            spentBefore.push_back(step);
        }
        return IsAtTheEnd();
    }));
    EXPECT_EQ(spentBefore.size(), 2u);
    EXPECT_EQ(log.Firsts(), EveryStep(stepLeft));
}

/// A player who quits the game as soon as a step is taken for the first time, and starts it again, still finishes
/// the tutorial. A step that the restart takes back, such as one on a screen that is no longer open, is taken again.
TEST(TutorialTest, AGameQuitAfterEveryStepStillReachesTheLast) {
    if (kMostRestarts == 0) GTEST_SKIP() << "too slow here";
    const SavedGame save;
    StepLog log;
    int highest = 0;
    bool isAtTheEnd = false;
    for (int starts = 0; !isAtTheEnd && starts < kMostRestarts; ++starts) {
        ASSERT_TRUE(PlayUntil(save, log,
                              [&] {
                                  const int step = Tutorial().GetCurrentTutorialStepIndex();
                                  isAtTheEnd = IsAtTheEnd();
                                  if (step <= highest && !isAtTheEnd) return false;
                                  highest = step;
                                  return true;
                              }))
            << "no step followed step " << highest << " after a restart";
    }
    EXPECT_TRUE(isAtTheEnd);
    EXPECT_EQ(log.Firsts(), EveryStep());
}

}  // namespace
}  // namespace playtest
