/*
 * Feeds made-up frame times to ViewDetail and checks what it gives up. Smooth edges go first and
 * pixels after them, and both return once there is room. No drawing is involved, so the times
 * noted do not react to the detail chosen.
 */
#include "engine/render/view_detail.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr glm::ivec2 kPhone{1080, 1920};
constexpr float kBudget = 1.0f / 60;

/// Frames that take `seconds` each, as long as it takes to settle.
void Draw(ViewDetail& detail, float seconds, int frames = 200) {
    for (int frame = 0; frame < frames; ++frame) detail.Note(seconds, kPhone);
}

TEST(ViewDetailTest, LateFramesGiveUpSmoothEdgesThenPixelsAndGetThemBackWhenThereIsRoom) {
    ViewDetail detail;
    detail.SetBudget(kBudget);
    Draw(detail, kBudget * 0.9f);
    EXPECT_EQ(detail.ViewSize(kPhone), kPhone);
    EXPECT_TRUE(detail.SmoothEdges());

    // Once the smooth edges are gone, 1.5 budgets should fall to about 0.75, so there is no need
    // to give up pixels.
    Draw(detail, kBudget * 1.5f, 10);
    EXPECT_FALSE(detail.SmoothEdges());
    EXPECT_EQ(detail.ViewSize(kPhone), kPhone);  // Smooth edges cost about twice as much as the pixels alone.

    // The time stays at four budgets whatever is given up, which drives the view to its smallest
    // size, at least 400 wide in the same proportions.
    Draw(detail, kBudget * 4);
    const glm::ivec2 least = detail.ViewSize(kPhone);
    EXPECT_LT(least.x, kPhone.x / 2);
    EXPECT_GE(least.x, 400);
    EXPECT_NEAR(float(least.y) / float(least.x), 1920.0f / 1080, 0.01f);

    Draw(detail, kBudget * 0.1f, 2000);
    EXPECT_EQ(detail.ViewSize(kPhone), kPhone);
    EXPECT_TRUE(detail.SmoothEdges());
}

TEST(ViewDetailTest, WithoutABudgetOrOnASmallScreenTheWorldKeepsItsPixels) {
    ViewDetail detail;
    // Without a budget even one-second frames are not late.
    Draw(detail, 1);
    EXPECT_EQ(detail.ViewSize(kPhone), kPhone);
    EXPECT_TRUE(detail.SmoothEdges());

    detail.SetBudget(kBudget);
    // A screen 400 wide is already at the smallest size, so only smooth edges can go.
    for (int frame = 0; frame < 200; ++frame) detail.Note(1, {400, 400});
    EXPECT_EQ(detail.ViewSize({400, 400}), glm::ivec2(400, 400));
    EXPECT_FALSE(detail.SmoothEdges());
}

TEST(ViewDetailTest, ProcessorTimeOverTheBudgetCostsSmoothEdgesAlone) {
    ViewDetail detail;
    detail.SetBudget(kBudget);
    // The third value is the processor's time. Fewer pixels would not shorten it, so the size
    // stays.
    for (int frame = 0; frame < 200; ++frame) detail.Note(kBudget * 0.5f, kPhone, kBudget * 3);
    EXPECT_FALSE(detail.SmoothEdges());
    EXPECT_EQ(detail.ViewSize(kPhone), kPhone);

    for (int frame = 0; frame < 2000; ++frame) detail.Note(kBudget * 0.5f, kPhone, kBudget * 0.5f);
    EXPECT_TRUE(detail.SmoothEdges());
}

}  // namespace
}  // namespace engine
