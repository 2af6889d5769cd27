/*
 * Checks the game's real gear and enemy data for gaps and for values that fail to grow, so it can
 * fail after a change of data alone.
 */
#include "game/game_test.h"
#include "game/ids/tags_groups.h"
#include "game/model/enemies/enemy_database.h"
#include "game/services/meta/stuff_service.h"

namespace game {
namespace {

using GearContentTest = GameTest;

TEST_F(GearContentTest, EveryTypeGrowsWithItsRarityAndCanBePaidToItsLastLevel) {
    const auto& gear = Get<KRStuffService>();
    for (const KRStuff& stuff : gear.GetStuffTypes()) {
        SCOPED_TRACE(stuff.Name());
        EXPECT_NE(gear.GetName(stuff), IKRLocalizationService::kUnknownKey);
        // Starts at 0, so the first rarity must have a positive value; each later one must begin
        // above the one before.
        float below = 0;
        for (Rarity rarity : EnumValues<Rarity>()) {
            const IParameter& main = *gear.GetUpgradeParameters(stuff, rarity).at(0);
            EXPECT_GT(main.Get(0), below);
            EXPECT_GT(main.Get(1), main.Get(0));
            // The last level has no next one, so the highest level with a price is one below it.
            EXPECT_GT(gear.GetPriceForNextLevel(KRTagsGroups::Items, main.GetMaxLevel() - 1), 0);
            below = main.Get(0);
        }
    }
}

TEST_F(GearContentTest, EveryEnemyHasADropChance) {
    for (const auto& enemy : Get<EnemyDatabase>().enemyData) {
        EXPECT_NO_THROW(Get<KRStuffService>().CanDropFromObject(enemy.enemyTag)) << enemy.enemyTag.Name();
    }
}

}  // namespace
}  // namespace game
