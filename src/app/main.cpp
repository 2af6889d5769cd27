/*
 * Starts the game from its command line. The options are read into the window's and the engine's
 * settings, and Play then opens the window, makes the engine, starts the game and stays in the
 * main loop until the window is closed. The window comes before the engine so that a refusal over
 * the save folder can be shown to the player.
 */
#include <optional>
#include <random>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "engine/assets/content_files.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/save_folder_lock.h"
#include "engine/engine.h"
#include "engine/ui/fonts.h"
#include "game/root/start.h"

namespace {

using namespace engine;

/// A player who started the game from a menu sees no terminal.
int Refuse(const Window& window, const std::exception& error) {
    const int status = app::ReportFailure("quarnel", error);
    window.ShowFailure("Quarnel", error.what());
    return status;
}

int Play(const WindowSettings& windowSettings, EngineSettings settings) {
    if (settings.contentFolder.empty()) settings.contentFolder = DefaultContentFolder();

    Window window(windowSettings);
    // Optional so that it can be made inside a try block and still live after it. Declared after
    // the window, it is destroyed before it.
    std::optional<Engine> engine;
    try {
        if (settings.saveFolder.empty()) settings.saveFolder = DefaultSaveFolder();
    } catch (const Error& error) {
        return Refuse(window, error);
    }
    // Only a refused lock is shown in the window here. Other exceptions pass through to
    // RunCommand, which prints them.
    try {
        engine.emplace(std::move(settings));
    } catch (const SaveFolderLock::Refused& error) {
        return Refuse(window, error);
    }
    Fonts::Get().CheckInstalled();
    if (!window.PumpEvents()) return EXIT_SUCCESS;  // The game starts knowing the size of its screen.
    Audio::Get().OpenDevice();
    game::StartGame();
    window.SayIfShrunk();  // Once the game is sure to start: what keeps it from starting is the only line.
    app::RunMainLoop(*engine, window);
    return EXIT_SUCCESS;
}

}  // namespace

// RunCommand reports what parsing and playing throw. This outer handler is for what is thrown
// before that, while the settings and options are set up.
int main(int argc, char** argv) try {
    WindowSettings window{.title = "Quarnel"};
    // Chance differs from run to run unless --seed overwrites this.
    EngineSettings settings{.seed = std::random_device()()};

    CLI::App command("Quarnel, a squad action game. Drag, or hold WASD or the arrow keys, to move.", "quarnel");
    command.set_version_flag("--version", fmt::format("Quarnel {}", Device::ApplicationVersion()));
    app::AddSizeOption(command, window.size, "window");
    command.add_flag("--fullscreen", window.fullscreen, "Fill the screen; F11 switches");
    command.add_option("--save-dir", settings.saveFolder, "The folder that progress is kept in")->type_name("DIR");
    app::AddContentOption(command, settings.contentFolder);
    app::AddSeedOption(command, settings.seed, "The seed of all chance in the game");
    return app::RunCommand(command, argc, argv, [&] { return Play(window, settings); });
} catch (const std::exception& error) {
    return app::ReportFailure("quarnel", error);
}
