/*
 * Draws one piece of content into a PNG from the command line. The options are parsed into
 * Options, then Preview starts the engine, places the subject, runs it for a while, makes sure
 * there is a camera and paints a single picture off screen. Exceptions end up in the handler of
 * main, which reports them as a failure.
 */
#include "app/command_line.h"
#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/render/offscreen_painter.h"
#include "game/root/game_types.h"
#include "preview/studio.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;  // seconds

struct Options {
    std::string key;
    std::filesystem::path picture;
    std::filesystem::path contentFolder;
    glm::ivec2 size = WindowSettings().size;
    // At kFrame this makes 6 frames.
    float seconds = 0.1f;
    preview::Viewpoint viewpoint;
};

int Preview(const Options& options) {
    // Declared before the painter, so it is destroyed after it. The fixed start time gives each
    // run the same clock to begin from.
    Engine engine({.contentFolder = options.contentFolder.empty() ? DefaultContentFolder() : options.contentFolder,
                   .startTime = DateTime(2030, 1, 31, 9)});
    // The size is set before the subject is loaded, so its frames already run at the size of the
    // picture.
    Screen::SetSize(options.size.x, options.size.y);
    game::RegisterGame();

    preview::PlaceSubject(options.key);
    // At least one frame runs, even for 0 seconds.
    for (int frame = std::max(1, RoundToInt(options.seconds / kFrame)); frame > 0; --frame) engine.RunFrame(kFrame);
    // Comes after the frames, because the camera is fitted to the bounds the renderers have by
    // then.
    preview::EnsureCamera(options.viewpoint);

    OffscreenPainter painter;
    painter.Shoot().SavePng(options.picture);
    fmt::print("{}: {} draw calls, {} triangles, shadows included\n", options.picture.string(),
               painter.Stats().drawCalls, painter.Stats().triangles);
    // Errors logged on the way make the command fail although the picture has been written.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App command("Draws a scene, a template, a screen or a model of the content. It needs no display.", "preview");
    command.add_option("KEY", options.key, "Its path in the content, without .json")->required();
    command.add_option("PNG", options.picture, "The picture to write")->required();
    app::AddSizeOption(command, options.size, "picture", {1, 1});  // A piece may be drawn as small as an icon.
    app::AddContentOption(command, options.contentFolder);
    command.add_option("--seconds", options.seconds, "How long it runs first")->check(CLI::Range(0.0, 600.0));
    command.add_flag("--overview", options.viewpoint.overview, "Add a camera even if it has its own");
    command.add_option("--pitch", options.viewpoint.pitch, "Degrees that an added camera looks down");
    command.add_option("--yaw", options.viewpoint.yaw, "Degrees that it is turned; 180 looks a figure in the face");
    command.add_option("--zoom", options.viewpoint.zoom, "How much nearer it stands")->check(CLI::PositiveNumber);
    return app::RunCommand(command, argc, argv, [&] { return Preview(options); });
} catch (const std::exception& error) {
    return app::ReportFailure("preview", error);
}
