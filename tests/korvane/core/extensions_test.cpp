/*
 * Checks number and time formatting, curve and segment arithmetic, random helpers and the
 * instantiation of views. The first tests call plain functions with worked values, while the rest
 * run in the engine fixture.
 */
#include "korvane/core/extensions.h"

#include "korvane/core/instantiate.h"
#include "korvane/core/mathfx.h"
#include "korvane/korvane_test.h"

namespace korvane {
namespace {

using KRExtensionsTest = KorvaneTest;

struct Cell : KRView {
    bool ready = false;
    void Init() override { ready = true; }
};

TEST(KRExtensions, FormatsNumbersAndTimes) {
    // Shortening starts at 10000 and does not touch the negative numbers here. The unit is chosen
    // before rounding, so 999999 is 999.999k and then 1000k, not 1M.
    const std::pair<int, const char*> numbers[] = {
        {0, "0"},          {-100, "-100"},     {-1234567, "-1,234,567"}, {9999, "9,999"},    {10000, "10k"},
        {12340, "12.34k"}, {123456, "123.5k"}, {999999, "1000k"},        {1234567, "1.23M"}, {123456789, "123.5M"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(FormatNumber(number), text);
    EXPECT_EQ(FormatTime(59.9f, false), "59s");
    EXPECT_EQ(FormatTime(7200, false), "120m 00s");
    EXPECT_EQ(FormatTime(3725, true), "01h 02m 05s");
    EXPECT_EQ(MyEscapeURL("a b+c"), "a%20b%2Bc");
}

TEST(KRMathfx, CLerpTakesTheShortWayWithoutWrappingAndASegmentHasEnds) {
    // From 350 to 10 the short way is 20 up, so halfway lies 360, left unwrapped; from 10 to 350
    // it is 20 down, halfway 0.
    EXPECT_EQ(KRMathfxHelper::CurvedValue(TweenAnimationCurve::Clerp, Vec2(350, 10), Vec2(10, 350), 0.5f),
              Vec2(360, 0));
    EXPECT_EQ(KRMathfx::NearestPointStrict(kZero, kUp, {3, 9, 0}), kUp);
    // Both ends coincide, so the segment has no length and its one point is the answer.
    EXPECT_EQ(KRMathfx::NearestPointStrict(kUp, kUp, {3, 9, 0}), kUp);
    EXPECT_EQ(KRMathfx::SmoothStep(Vec2(1, 5), 0, 2), Vec2(0.5f, 1));
    EXPECT_EQ(KRMathfx::Bounce(kOne), kZero);
}

TEST_F(KRExtensionsTest, ShuffleLeavesNoItemInPlaceAndAStepNeverReachesTheMaximum) {
    for (int round = 0; round < 50; ++round) {
        std::vector<int> items{0, 1, 2, 3};
        Shuffle(items);
        for (int i = 0; i < 4; ++i) EXPECT_NE(items[i], i);
        EXPECT_THAT(GetRandomFloatWithStep(0, 1, 0.25f), testing::AnyOf(0, 0.25f, 0.5f, 0.75f));
    }
}

TEST_F(KRExtensionsTest, InstantiatingAViewInjectsItsTwinAlone) {
    Start();
    TypeRegistry::Get().Add<Cell>();
    Provide("cell", R"({"components": {"Cell": {}, "Cell#2": {}}})");
    // Takes the second of two equal components. The copy must be its counterpart in the new
    // object, and the first one there stays without Init.
    const Ref<Cell> second = Templates::Get().LoadNow("cell").GetComponents<Cell>()[1];
    const Ref<Cell> copy = KRInstantiate(second, SceneObject::Create("list"));
    EXPECT_TRUE(copy->ready);
    EXPECT_FALSE(copy->GetObject().Require<Cell>().ready);
    EXPECT_EQ(copy->GetObject().Path(), "list/cell");
    EXPECT_FALSE(KRInstantiate(Ref<Cell>()));
}

}  // namespace
}  // namespace korvane
