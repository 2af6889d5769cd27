#include <gmock/gmock.h>

#include "game/services/level/level_service.h"
#include "playtest/campaign.h"
#include "playtest/saved_game.h"
#include "support/campaign.h"

namespace playtest {
namespace {

class EconomyTest : public testing::TestWithParam<unsigned> {};

/// The missions outgrow a squad that keeps the gear it started with: it loses one three times over before the
/// second boss. That the spending squad gets through is the campaign's own check.
TEST_P(EconomyTest, AnUnspendingSquadIsStoppedBeforeTheSecondBoss) {
    const int secondBoss = test::CampaignIndexOf("Cardsharp") + 1;  // its mission
    const SavedGame save(GetParam());
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
    EXPECT_THAT([&] { PlayCampaign(hands, secondBoss, {}, Spending::None); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("times in a row")));
    EXPECT_LT(GameRun::Get<IKRLevelService>().GetCurrentMission(), secondBoss);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EconomyTest, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace playtest
