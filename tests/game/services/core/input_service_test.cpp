/*
 * Feeds stick positions to an InputService and checks the limited input and the snapped direction,
 * without starting an engine.
 */
#include "game/services/core/input_service.h"

#include <gtest/gtest.h>

namespace game {
namespace {

Vec2 Drag(IInputService& input, Vec2 stick) {
    input.SetInput(stick);
    // The axes are filtered before the length is taken: {0.5, 4} becomes {0.5, 0} and keeps its
    // 0.5, whereas its full length of about 4.03 would have been cut to the rim.
    input.FormatInput();
    input.HandleInput(Length(input.Input()), Normalized(input.Input()));
    return input.Input();
}

TEST(InputServiceTest, TheStickIsLimitedByDeadZoneRimAndAxes) {
    InputService input;
    input.DeadZone = 0.25f;
    // A length equal to the dead zone still counts as rest.
    EXPECT_EQ(Drag(input, {0.25f, 0}), Vec2());
    EXPECT_EQ(Drag(input, {0.3f, 0.4f}), Vec2(0.3f, 0.4f));
    EXPECT_EQ(Drag(input, {0, -4}), Vec2(0, -1));
    input.AxisOptions = AxisOptions::Horizontal;
    EXPECT_EQ(Drag(input, {0.5f, 4}), Vec2(0.5f, 0));
}

TEST(InputServiceTest, TheDirectionSnapsAndIsZeroWhileInactive) {
    InputService input;
    input.SnapX = input.SnapY = true;
    input.SetInput({-0.3f, 0.4f});
    EXPECT_EQ(input.Direction(), Vec2(-1, 1));
    input.SetInput({0.1f, 0.4f});
    EXPECT_EQ(input.Direction(), Vec2(0, 1));
    input.SetActive(false);
    EXPECT_EQ(input.Direction(), Vec2());
}

}  // namespace
}  // namespace game
