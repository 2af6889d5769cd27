#include "game/model/parameters/parameters.h"
#include "engine/assets/type_of.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameter.h"

namespace game {
namespace {

class ParameterTest : public GameTest {
protected:
    static std::unique_ptr<IParameter> Make(std::string_view kind, std::string_view values) {
        const std::string text = fmt::format(R"({{"type": "{}Parameter", "values": {}}})", kind, values);
        return FromJson<std::unique_ptr<IParameter>>(Json::Parse(text));
    }
};

TEST_F(ParameterTest, AListAndAProgressionClampTheLevel) {
    for (const char* values : {"[10, 12.5, 15]", R"({"first": 10, "step": 2.5, "levels": 3})"}) {
        const auto damage = Make("Damage", values);
        EXPECT_EQ(damage->GetMaxLevel(), 3);
        EXPECT_THAT((std::array{damage->Get(-1), damage->Get(1), damage->Get(3)}), testing::ElementsAre(10, 12.5, 15));
    }
    EXPECT_THROW(Make("Damage", "[]"), ContentError);
}

TEST_F(ParameterTest, ItsTextHidesRoundingAndMarksPerCent) {
    EXPECT_EQ(Make("RateOfFire", R"({"first": 0.1, "step": 0.1, "levels": 9})")->GetParameterView(6), "0.7");
    EXPECT_EQ(Make("CriticalChance", "12")->GetParameterView(0), "12%");
}

TEST_F(ParameterTest, ContributionsToOneComponentAddUp) {
    const Entity entity = GetWorld().NewEntity();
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
