/*
 * Builds parameters from JSON text and checks the number they give at a level, the text they show
 * for it, and the components they write to an entity. The fixture's factory pastes a kind and a
 * raw value into one record, so a test can pass a number, a list or a progression for the same
 * field.
 */
#include "game/model/parameters/parameters.h"
#include "engine/assets/type_of.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameter.h"

namespace game {
namespace {

class ParameterTest : public GameTest {
protected:
    // The values go in unquoted, so they must be valid JSON themselves. The doubled braces are how
    // fmt writes a single one.
    static std::unique_ptr<IParameter> Make(std::string_view kind, std::string_view values) {
        const std::string text = fmt::format(R"({{"type": "{}Parameter", "values": {}}})", kind, values);
        return FromJson<std::unique_ptr<IParameter>>(Json::Parse(text));
    }
};

TEST_F(ParameterTest, AListAndAProgressionClampTheLevel) {
    // Both spellings describe the same three levels: 10 + 2.5 × level gives 10, 12.5 and 15.
    for (const char* values : {"[10, 12.5, 15]", R"({"first": 10, "step": 2.5, "levels": 3})"}) {
        const auto damage = Make("Damage", values);
        EXPECT_EQ(damage->GetMaxLevel(), 3);
        // Levels count from 0 while the maximum is their number, so 3 is already one past the end
        // and gives the last value, as -1 gives the first.
        EXPECT_THAT((std::array{damage->Get(-1), damage->Get(1), damage->Get(3)}), testing::ElementsAre(10, 12.5, 15));
    }
    EXPECT_THROW(Make("Damage", "[]"), ContentError);
}

TEST_F(ParameterTest, ItsTextHidesRoundingAndMarksPerCent) {
    // Level 6 is 0.1 + 6 × 0.1, which binary floating point may miss by a hair; the text must
    // still be 0.7.
    EXPECT_EQ(Make("RateOfFire", R"({"first": 0.1, "step": 0.1, "levels": 9})")->GetParameterView(6), "0.7 s");
    EXPECT_EQ(Make("CriticalChance", "12")->GetParameterView(0), "12%");
}

// Counts read their whole part, as the gear screen's totals do; measures and shares keep a few decimals, never a stray
// one.
TEST_F(ParameterTest, EachKindReadsWithItsOwnRounding) {
    // Whole parts are cut, not rounded: Damage at level 1 is 1 + 0.75 = 1.75 and reads "1", Health
    // is 24.5 and reads "24". Measures do round: 0.125 s reads "0.13 s", and a chance of 2.15
    // reads "2.2%".
    const struct {
        const char* kind;
        const char* values;
        int level;
        const char* text;
    } cases[] = {
        {"Damage", R"({"first": 1, "step": 0.75, "levels": 9})", 1, "1"},
        {"Damage", R"({"first": 1, "step": 0.75, "levels": 9})", 2, "2"},
        {"Damage", R"({"first": 6, "step": 1.5, "levels": 9})", 4, "12"},
        {"Health", R"({"first": 20, "step": 4.5, "levels": 9})", 1, "24"},
        {"ClipSize", "20", 0, "20"},
        {"RateOfFire", "0.16", 0, "0.16 s"},
        {"ReloadTime", "1.8", 0, "1.8 s"},
        {"ReloadTime", "0.125", 0, "0.13 s"},
        {"ReloadTime", "2", 0, "2 s"},
        {"Range", "16", 0, "16 m"},
        {"MoveSpeed", "13", 0, "13 m/s"},
        {"AttackSpeed", "1.25", 0, "1.25"},
        {"CriticalChance", R"({"first": 2, "step": 0.15, "levels": 9})", 1, "2.2%"},
        {"CriticalChance", R"({"first": 2, "step": 0.15, "levels": 9})", 2, "2.3%"},
        {"DamageMultiplier", "10", 0, "10%"},
        {"HealthRefill", "0.3", 0, "0.3%"},
    };
    for (const auto& [kind, values, level, text] : cases) {
        EXPECT_EQ(Make(kind, values)->GetParameterView(level), text) << kind << " " << values << " at " << level;
    }
}

// A gun's range adds to the player's own, so it reads as what it adds.
TEST_F(ParameterTest, ABonusReadsWithItsPlusAndNothingWithout) {
    // The whole record is written here because the factory has no place for the bonus flag.
    const auto text = [](std::string_view values, int level) {
        const std::string json = fmt::format(R"({{"type": "RangeParameter", "values": {}, "isBonus": true}})", values);
        return FromJson<std::unique_ptr<IParameter>>(Json::Parse(json))->GetParameterView(level);
    };
    EXPECT_EQ(text("[0, 2.5]", 1), "+2.5 m");
    EXPECT_EQ(text("[0, 2.5]", 0), "0 m");
}

TEST_F(ParameterTest, ContributionsToOneComponentAddUp) {
    const Entity entity = GetWorld().NewEntity();
    // Each kind is created twice on the same entity, so the second must add to the first: 100 +
    // 20.5 = 120.5 for health, and 120 for the clip, which holds whole rounds.
    for (const char* value : {"100", "20.5"}) {
        for (const char* kind : {"Health", "ClipSize", "AddItemOnDie"}) Make(kind, value)->Create(entity, 0);
    }
    EXPECT_EQ(entity.Get<Health>().maxValue, 120.5f);
    EXPECT_EQ(entity.Get<Health>().value, 120.5f);
    EXPECT_EQ(entity.Get<ClipSize>().value, 120);
    EXPECT_EQ(entity.Get<ClipSize>().currentValue, 0);
    EXPECT_EQ(entity.Get<AddItemOnDie>().ItemTag, KRTags::Items__Cash);
}

}  // namespace
}  // namespace game
