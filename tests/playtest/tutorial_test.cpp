#include <gmock/gmock.h>

#include <numeric>

#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/core/tutorial_service.h"
#include "playtest/campaign.h"
#include "playtest/saved_game.h"

namespace playtest {
namespace {

constexpr int kSteps = 30;
// The merge's steps wait for three pieces alike, which the missions' boxes bring by about the eleventh.
constexpr int kEnoughMissions = 16;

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

std::vector<int> EveryStep() {
    std::vector<int> steps(kSteps);
    std::iota(steps.begin(), steps.end(), 0);
    return steps;
}

/// Plays the campaign from the save until `quit` holds after a frame; false when the campaign ended first.
template <class Condition>
bool PlayUntil(const SavedGame& save, StepLog& log, Condition quit) {
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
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

TEST(TutorialTest, AFreshSaveGoesThroughEveryStepToTheLast) {
    const SavedGame save;
    StepLog log;
    EXPECT_TRUE(PlayUntil(save, log, IsAtTheEnd));
    EXPECT_EQ(log.Firsts(), EveryStep());
}

}  // namespace
}  // namespace playtest
