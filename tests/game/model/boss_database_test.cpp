/*
 * Checks that loading a boss database accepts a fight whose phases can all end and throws
 * ContentError for one that would get stuck. Load wraps the phases of a test in a database of one
 * boss and parses it, so the check under test runs as part of reading the content.
 */
#include <gmock/gmock.h>

#include "engine/assets/type_of.h"
#include "game/game_test.h"
#include "game/model/boss/boss_database.h"

namespace game {
namespace {

class BossDatabaseTest : public GameTest {
protected:
    /// A database of one boss with those phases.
    static void Load(std::string_view phases) {
        // The phases are pasted between the brackets as they are, so an empty string gives a boss
        // with an empty list. Doubled braces are how fmt writes a single one.
        const std::string text = fmt::format(R"({{"type": "BossDatabase", "bossData": [
            {{"bossTag": "Enemies/boss_01", "bossFightLoop": {{"phases": [{}]}}}}]}})",
                                             phases);
        // The database is dropped at once, since the tests ask no more than whether reading it
        // throws.
        FromJson<std::unique_ptr<KRDatabase>>(Json::Parse(text));
    }
};

constexpr const char* kActivated = R"({"phaseCompleteCondition": {"type": "BossActivatedCompleteCondition"}})";
constexpr const char* kDeath = R"({"phaseCompleteCondition": {"type": "BossDieCompleteCondition"}})";

TEST_F(BossDatabaseTest, AFightWhosePhasesCanAllEndLoads) {
    // The boss leaves for the safe zone while a wave is cleared, but jumps back in the phase that
    // waits for its death. A pickup phase may still follow that death.
    EXPECT_NO_THROW(Load(fmt::format(R"({}, {{"bossActions": [{{"type": "JumpToSafeZoneBossAction"}}],
        "phaseCompleteCondition": {{"type": "WaveClearCompleteCondition"}}}},
        {{"bossActions": [{{"type": "JumpFromSafeZoneBossAction"}}], "phaseCompleteCondition": {{"type": "BossDieCompleteCondition"}}}},
        {{"phaseCompleteCondition": {{"type": "StuffPickupCompleteCondition"}}}})",
                                     kActivated)));
}

TEST_F(BossDatabaseTest, APhaseThatCouldNeverEndIsRefused) {
    // This phase waits for the boss to fall to half its health, but its own action has made the
    // boss disappear.
    const std::string away = R"({"bossActions": [{"type": "DisappearBossAction"}],
        "phaseCompleteCondition": {"type": "TargetBossHealthCompleteCondition", "needHealthPercent": 0.5}})";
    for (const std::string& phases : {
             // An explicit std::string, because the elements of a braced list in a range-for must
             // all have one type and the others come from fmt::format.
             std::string(""),                                      // no fight at all
             fmt::format("{}, {{}}", kActivated),                  // no condition
             fmt::format("{}, {}", kActivated, kActivated),        // activated twice
             fmt::format("{}, {}, {}", kActivated, away, kDeath),  // hurt while vanished
         }) {
        SCOPED_TRACE(phases);
        EXPECT_THROW(Load(phases), ContentError);
    }
}

}  // namespace
}  // namespace game
