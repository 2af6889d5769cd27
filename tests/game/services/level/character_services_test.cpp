/*
 * Checks the small services that characters in a level rely on: parameters of the player and of
 * enemies, lookups of enemies and bosses, the count of kills and the preview of a character. Most
 * tests read the real content, and the one about the player puts its own database in place while
 * the game restarts. Listeners record what is announced, so that the order and number of events
 * can be compared with the state behind them.
 */
#include "game/game_test.h"
#include "game/ids/comrades.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameters.h"
#include "game/services/level/boss_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/factories.h"
#include "game/services/level/player_service.h"
#include "game/services/level/rendering_service.h"

namespace game {
namespace {

using CharacterServicesTest = GameTest;

TEST_F(CharacterServicesTest, OnlyTheFirstParameterOfATagCountsForThePlayer) {
    // The callback supplies the database as part of the restart, so the new PlayerService is built
    // from it.
    Restart([] {
        Provide("databases/player", R"({"type": "PlayerDatabase", "defaultParameters": [
          {"type": "HealthParameter", "values": [80, 90]}, {"type": "HealthParameter", "values": 1}]})");
    });
    EXPECT_EQ(Get<PlayerService>().GetParameters().size(), 1u);
    // The first entry's list gives 80 for the starting level, and the later entry with 1 is
    // dropped. A parameter that is not listed reads as 0.
    EXPECT_EQ(Get<PlayerService>().GetParameterValue(KRTags::Parameters__Health), 80);
    EXPECT_EQ(Get<PlayerService>().GetParameterValue(KRTags::Parameters__Damage), 0);
}

TEST_F(CharacterServicesTest, ResettingBeforeAttachingLeavesNothingOfAnEnemysLastLife) {
    const IParameter* health = Get<EnemyService>().GetParameter(KRTags::Enemies__melee_01, 0);
    const Entity enemy = GetWorld().Create(MoveSpeed());
    // The same entity is used twice, as a pool would do, and the level falls from 5 to 2. A value
    // left from the first pass would differ from what level 2 gives wherever the two levels
    // differ.
    for (const int level : {5, 2}) {
        ParametersFactoryService::ResetParameter(enemy, health);
        ParametersFactoryService::AttachParameter(enemy, health, level);
        EXPECT_EQ(enemy.Get<Health>().value, health->Get(level));
    }
}

// Lookups of enemies answer an unknown tag or index with an absent tag or null, which the caller
// must check. Those of bosses throw, even for an ordinary enemy such as Enemies__melee_01.
TEST_F(CharacterServicesTest, AnUnknownEnemyHasNothingAndAnUnknownBossThrows) {
    const auto& enemies = Get<EnemyService>();
    EXPECT_FALSE(enemies.HasEnemy(KRTags::Player__Player));
    EXPECT_TRUE(enemies.GetAttackTypeByEnemy(KRTags::Player__Player).IsAbsent());
    EXPECT_EQ(enemies.GetParameter(KRTags::Enemies__melee_01, 99), nullptr);

    EXPECT_THROW(Get<BossService>().GetBossActivationTime(KRTags::Enemies__melee_01), Error);
    EXPECT_THROW(Get<BossService>().GetBossSkills(KRTags::Enemies__boss_01, 99), Error);
}

TEST_F(CharacterServicesTest, AKillIsCountedBeforeItIsAnnounced) {
    auto& enemies = Get<EnemyService>();
    const Scope listener;
    std::vector<int> totals;
    // The total is read inside the handler, so a count raised after the event would give 0 for the
    // first kill instead of 1.
    enemies.EnemyKilled.Subscribe(listener, [&] { totals.push_back(enemies.GetKilledCount()); });

    enemies.CallEnemyKilled(KRTags::Enemies__melee_01);
    enemies.CallEnemyKilled(KRTags::Enemies__range_01);
    enemies.ResetKilledCount();
    enemies.CallEnemyKilled(KRTags::Enemies__range_01);
    EXPECT_THAT(totals, testing::ElementsAre(1, 2, 1));
}

TEST_F(CharacterServicesTest, ThePreviewAnnouncesOnlyChangesAndShowsNothingWhileOff) {
    auto& preview = Get<RenderingService>();
    const Scope listener;
    int changes = 0;
    preview.ChangeRenderingState.Subscribe(listener, [&] { ++changes; });

    // The object is set while the preview is off: it is remembered, though an absent tag is
    // returned until the preview is activated.
    preview.SetRenderingObject(KRTags::Comrades__Comrade, KRComrades::Doc);
    preview.DeactivateRendering();
    EXPECT_TRUE(preview.GetRenderingObject().tag.IsAbsent());

    preview.ActivateRendering();
    preview.ActivateRendering();
    EXPECT_EQ(preview.GetRenderingObject().comrade, KRComrades::Doc);
    // The single change is the first activation. Deactivating a preview that is off and activating
    // one that is on announce nothing.
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game
