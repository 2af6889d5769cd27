/*
 * Runs the check of identifiers across content files twice: on the real content, which must pass,
 * and on databases with renamed fields, which must fail with messages that say where to look.
 */
#include "game/root/identifier_check.h"

#include "game/game_test.h"

namespace game {
namespace {

using test::ThrownBy;
using testing::HasSubstr;

using IdentifierCheckTest = GameTest;

TEST_F(IdentifierCheckTest, TheRealContentPassesTheCrossChecks) {
    // An empty text means that nothing was thrown.
    EXPECT_EQ(ThrownBy([] { CheckCrossReferences(); }), "");
}

// A check that walks by field names would pass anything once the content calls the field otherwise.
TEST_F(IdentifierCheckTest, ACrossCheckWhoseNamesMatchNothingFails) {
    Provide("databases/bosses", R"({"type": "KRBossDatabase", "bossesData": [{"boss": "Enemies/boss_01"}]})");
    // The line break puts the drop records on the second line, which the message below must name.
    Provide("databases/stuffs", R"({"type": "KRStuffDatabase",
      "dropChance": [{"tag": "Enemies/melee_01", "dropChance": 16}]})");
    // All the faults arrive in one message, so a single call serves every check below.
    const std::string faults = ThrownBy([] { CheckCrossReferences(); });
    for (const char* field : {"enemyTag", "enemySpawnTag", "bossTag"}) {
        EXPECT_THAT(faults, HasSubstr(fmt::format("databases/bosses.json:1: nothing in it is named '{}', which is "
                                                  "looked up in databases/enemies.json",
                                                  field)));
    }
    EXPECT_THAT(faults,
                HasSubstr("databases/stuffs.json:2: no record of 'dropChance' has a text 'objectTag', by "
                          "which each drop record (dropChance) that databases/enemies.json names is looked up"));
    EXPECT_THAT(faults, HasSubstr("kCrossReferences of src/game/root/identifier_check.cpp"));
}

}  // namespace
}  // namespace game
