#include "engine/render/painter.h"

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/stage.h"
#include "engine/render/ui_pass.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

RenderTarget& Fitted(std::optional<RenderTarget>& target, glm::ivec2 size, bool smoothEdges) {
    if (!target || !target->Matches(size, smoothEdges)) target.emplace(size, smoothEdges);
    return *target;
}

}  // namespace

class Painter::Passes {
public:
    DrawStats DrawFrame(const ViewDetail& detail) {
        _stats = {};
        _textures.DropOrphans();
        _ui.Prepare();
        // A camera that draws for the interface is drawn only while the interface shows its picture.
        for (const Camera* camera : Stage::Get().cameras.All()) {
            if (camera->Target() && _ui.Shows(*camera->Target())) DrawView(camera, TargetOf(*camera->Target()));
        }
        RenderTarget& screen = FittedScreen();
        _drewWorld = !_ui.CoversScreen();
        if (_drewWorld) DrawWorld(screen, detail);
        screen.BeginOverlay();
        // What the window held is undefined once shown, where a texture keeps its last frame under what covers it.
        if (!_drewWorld && screen.IsWindow()) Clear();
        _ui.Draw([&](const RenderTexture& texture) -> auto& { return TargetOf(texture).Texture(); });
        return _stats;
    }

    /// In the last frame; the detail of a world that was hidden is left as it was.
    bool DrewWorld() const { return _drewWorld; }

    const RenderTarget& Drawn() const {
        if (!_screen) Fail("Nothing has been drawn yet");
        return *_screen;
    }

    /// Into the window itself, where the driver gives it depth, instead of a texture that is copied into it.
    void DrawIntoWindow(bool intoWindow) { _intoWindow = intoWindow; }

private:
    RenderTarget& FittedScreen() {
        const glm::ivec2 size(Screen::Width(), Screen::Height());
        // The window's depth is as the driver made it, once.
        if (_intoWindow && !_windowHasDepth) _windowHasDepth = RenderTarget::WindowHasDepth();
        const bool intoWindow = _intoWindow && *_windowHasDepth;
        if (!_screen || _screen->Size() != size || _screen->IsWindow() != intoWindow) {
            _screen.reset();
            if (intoWindow) {
                _screen.emplace(RenderTarget::OfWindow(size));
            } else {
                _screen.emplace(size, false);
            }
        }
        return *_screen;
    }

    static void Clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    /// Straight onto the screen when it has the screen's size, its samples averaged into it; otherwise through a
    /// view of its own, scaled. The window takes no samples, so that the world's go through a view there too.
    void DrawWorld(RenderTarget& screen, const ViewDetail& detail) {
        const Camera* camera = Stage::Get().ScreenCamera().Get();
        const glm::ivec2 size = detail.ViewSize(screen.Size());
        const bool smoothEdges = Stage::Get().quality.smoothEdges && detail.SmoothEdges();
        const bool straight = size == screen.Size() && !(smoothEdges && screen.IsWindow());
        if (!screen.IsWindow()) screen.UseSamples(smoothEdges && straight);
        if (straight) {
            _view.reset();
            DrawView(camera, screen);
            return;
        }
        RenderTarget& view = Fitted(_view, size, smoothEdges);
        if (camera) {
            _world.Draw(*camera, view);
        } else {
            view.BeginView(Daylight().background);
        }
        view.CopyInto(screen);
    }

    void DrawView(const Camera* camera, RenderTarget& target) {
        if (camera) {
            _world.Draw(*camera, target);
        } else {
            target.BeginView(Daylight().background);
        }
        target.EndView();
    }

    RenderTarget& TargetOf(const RenderTexture& texture) {
        return Fitted(_textures.Of(texture), texture.Size(), Stage::Get().quality.smoothEdges);
    }

    DrawStats _stats;
    WorldPass _world{_stats};
    UiPass _ui{_stats};
    std::optional<RenderTarget> _screen;
    std::optional<RenderTarget> _view;  ///< Of the world, when it is not drawn straight onto the screen.
    GpuCache<RenderTarget> _textures;
    bool _drewWorld = false;
    bool _intoWindow = false;
    std::optional<bool> _windowHasDepth;
};

Painter::Painter(Window& window, Output output) : _window(window), _passes(std::make_unique<Passes>()) {
    _detail.SetBudget(kFrameBudget);
    _passes->DrawIntoWindow(output == Output::Window);
}

Painter::~Painter() = default;

DrawStats Painter::Draw() {
    _drawStart = Start{Clock::now(), std::clock()};
    return _passes->DrawFrame(_detail);
}

void Painter::Show() {
    _passes->Drawn().CopyToWindow();
    // Drawing is timed without the wait for the display, which a frame on time spends in Present.
    glFinish();
    NoteFinished();
    _window.Present();
}

Picture Painter::Capture() {
    Picture picture = _passes->Drawn().Read();
    NoteFinished();
    return picture;
}

void Painter::NoteFinished() {
    const std::optional<Start> start = std::exchange(_drawStart, std::nullopt);
    if (!start || !_passes->DrewWorld()) return;
    const float wall = std::chrono::duration<float>(Clock::now() - start->wall).count();
    const float processor = static_cast<float>(std::clock() - start->processor) / CLOCKS_PER_SEC;
    _detail.Note(wall, glm::ivec2(Screen::Width(), Screen::Height()), processor / kDrawingCores);
}

}  // namespace engine
