/*
 * Pushes SDL events through an offscreen window and checks what they leave in the input queue and
 * the engine's pause state, then checks how window sizes are parsed.
 */
#include "engine/device/window.h"

#include <SDL2/SDL.h>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using namespace engine;

class WindowTest : public test::EngineTest {
protected:
    // The result is that of PumpEvents, which turns false on SDL_QUIT.
    bool Send(SDL_Event event) {
        SDL_PushEvent(&event);
        return _window.PumpEvents();
    }

    Window _window{{.size = {200, 300}, .offscreen = true}};
};

TEST_F(WindowTest, TheLeftButtonIsAPointerCountedFromTheBottom) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});

    EXPECT_EQ(Screen::Size(), Vec2(200, 300));
    const std::vector<PointerInput> inputs = InputDevice::TakePending();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].phase, PointerPhase::Down);
    // The centre of the pixel, with y turned over: 10 + 0.5 = 10.5 and 300 - 20 - 0.5 = 279.5.
    EXPECT_THAT(inputs[0].position, IsNear(Vec2(10.5f, 279.5f)));
}

TEST_F(WindowTest, LosingFocusPausesAndCancelsTheGesture) {
    _window.PumpEvents();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(_engine->IsPaused());
    // No button was pressed before, so the Cancel comes from the loss of focus alone.
    EXPECT_EQ(InputDevice::TakePending().at(0).phase, PointerPhase::Cancel);

    EXPECT_TRUE(Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}}));
    EXPECT_FALSE(_engine->IsPaused());
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

TEST(WindowSize, OnlyTwoSensibleNumbersAreASize) {
    EXPECT_EQ(ParseWindowSize("768x1024"), glm::ivec2(768, 1024));
    // 99999999999 does not fit an int, and 9000x9 parses but lies above the upper bound.
    for (const char* text : {"", "0x0", "540", "540x", "x960", "-5x9", "5x9x1", "5 x9", "99999999999x1", "9000x9"}) {
        EXPECT_THROW(ParseWindowSize(text), Error) << text;
    }
}

TEST(WindowSize, ASizeNarrowerOrLowerThanTheLeastIsRefusedNamingTheLeast) {
    const glm::ivec2 least(360, 640);
    for (const char* text : {"360x640", "540x960", "1920x1080"}) {
        EXPECT_EQ(ParseWindowSize(text, least), ParseWindowSize(text)) << text;
    }
    // Both sides are compared separately: 960x540 is wide enough, but 540 is below 640 and the
    // sides are not swapped.
    for (const char* text : {"1x1", "359x640", "360x639", "960x540"}) {
        EXPECT_THAT([&] { ParseWindowSize(text, least); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("the least is 360 wide and 640 high")))
            << text;
    }
}

}  // namespace
