/*
 * Runs the tests with no need of a display or a sound device, and fails a test during which an
 * error is logged.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    // A driver already set in the environment stays.
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
    setenv("ALSOFT_DRIVERS", "null", /*replace=*/0);
    testing::InitGoogleMock(&argc, argv);

    const engine::Log::Redirect failOnErrors([](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) ADD_FAILURE() << "Unexpected error: " << message;
    });
    return RUN_ALL_TESTS();
}
