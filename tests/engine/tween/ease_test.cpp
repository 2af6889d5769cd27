/*
 * Samples the easing curves: each one for its ends and for smoothness, and some at points whose
 * values follow from the usual formulas.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 4000;
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        float last = 0;
        for (int step = 0; step <= kSteps; ++step) {
            const float value = Eased(ease, static_cast<float>(step) / kSteps);
            // One step is 1/4000 of the time, so 0.03 allows a slope of 120, enough for steep
            // curves. At step 0 it checks the start against 0.
            ASSERT_NEAR(value, last, 0.03f) << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST(Ease, HasTheStandardShapes) {
    // For example, InOutCubic at 0.25 is 4 × 0.25³ = 0.0625, and Unset at 0.5 gives 1 - 0.5² =
    // 0.75, a quadratic ease-out.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Unset, 0.5f, 0.75f},         {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutSine, 0.5f, 0.7071f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 0.95f, 0.9845f},
        {Ease::Flash, 0.5f, 0.5f},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-4f) << EnumName(ease);
}

}  // namespace
}  // namespace engine
