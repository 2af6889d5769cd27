/*
 * Evaluates curves at chosen times and checks wrapping, degenerate sets of keys, smoothing and
 * explicit tangents.
 */
#include "engine/math/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, WrapsBeyondItsEnds) {
    const std::tuple<CurveWrap, float, float> cases[] = {
        {CurveWrap::Hold, 0, 10},    {CurveWrap::Hold, 9, 30},        {CurveWrap::Loop, 3.5f, 15},
        {CurveWrap::Loop, 0.5f, 25}, {CurveWrap::PingPong, 3.5f, 25}, {CurveWrap::PingPong, 0.5f, 15},
    };
    for (const auto& [wrap, time, value] : cases) {
        // The keys are given out of order and must be sorted. They span 1 to 3, so Loop takes 3.5
        // to 1.5, value 15, while PingPong reflects it to 2.5, value 25.
        EXPECT_FLOAT_EQ(Curve::Linear({{3, 30}, {1, 10}}, wrap).Evaluate(time), value) << time;
    }
}

TEST(Curve, NeedsNoKeysOrLength) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // A single key spans no time, so looping has no length to divide by.
    EXPECT_EQ(Curve({{1, 7}}, CurveWrap::Loop).Evaluate(5), 7);
    // Of two keys at the same time, the later one counts.
    EXPECT_EQ(Curve({{0, 0}, {1, 0}, {1, 5}, {2, 5}}).Evaluate(1), 5);
}

TEST(Curve, SmoothKeysNeverOvershoot) {
    const Curve curve({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}});
    for (float time = 0; time < 0.99f; time += 0.01f) EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f));
    EXPECT_EQ(curve.Evaluate(1), 1);
}

TEST(Curve, FollowsGivenTangents) {
    // With slopes 0 and 4 the cubic is exactly time squared: 1.5 * 1.5 = 2.25.
    const Curve square({{.time = 0, .value = 0, .outTangent = 0}, {.time = 2, .value = 4, .inTangent = 4}});
    EXPECT_FLOAT_EQ(square.Evaluate(1.5f), 2.25f);
}

}  // namespace
}  // namespace engine
