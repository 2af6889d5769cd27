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
        const glm::ivec2 screenSize(Screen::Width(), Screen::Height());
        if (!_screen || _screen->Size() != screenSize) _screen.emplace(screenSize, false);
        RenderTarget& screen = *_screen;
        _drewWorld = !_ui.CoversScreen();
        if (_drewWorld) DrawWorld(screen, detail);
        screen.BeginOverlay();
        _ui.Draw([&](const RenderTexture& texture) -> auto& { return TargetOf(texture).Texture(); });
        return _stats;
    }

    /// In the last frame; the detail of a world that was hidden is left as it was.
    bool DrewWorld() const { return _drewWorld; }

    const RenderTarget& Drawn() const {
        if (!_screen) Fail("Nothing has been drawn yet");
        return *_screen;
    }

private:
    /// Straight onto the screen when it has the screen's size, its samples averaged into it; otherwise through a
    /// view of its own, scaled.
    void DrawWorld(RenderTarget& screen, const ViewDetail& detail) {
        const Camera* camera = Stage::Get().ScreenCamera().Get();
        const glm::ivec2 size = detail.ViewSize(screen.Size());
        const bool smoothEdges = Stage::Get().quality.smoothEdges && detail.SmoothEdges();
        screen.UseSamples(smoothEdges && size == screen.Size());
        if (size == screen.Size()) {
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
};

Painter::Painter(Window& window) : _window(window), _passes(std::make_unique<Passes>()) {
    _detail.SetBudget(kFrameBudget);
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
