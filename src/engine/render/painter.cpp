#include "engine/render/painter.h"

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/changed_area.h"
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
        _drewWorld = !_ui.CoversScreen();
        const Camera* camera = _drewWorld ? Stage::Get().ScreenCamera().Get() : nullptr;
        if (camera) _world.Prepare(*camera, _redrawsChanges);
        const glm::ivec2 size(Screen::Width(), Screen::Height());
        const bool smoothEdges = Stage::Get().quality.smoothEdges && detail.SmoothEdges();
        const glm::ivec2 viewSize = detail.ViewSize(size);
        const bool inParts = _redrawsChanges;
        if (inParts) FindChanges(size, viewSize, smoothEdges, camera);
        // A frame that changes all is drawn straight into the window, when the one before it changed all too.
        const bool changesAll = !inParts || _changes.ChangesAll();
        const bool intoWindow = _intoWindow && WindowHasDepth() && changesAll && _lastChangedAll;
        _lastChangedAll = changesAll;
        RenderTarget& screen = FittedScreen(intoWindow);
        _drawn = &screen;
        if (inParts && !intoWindow) {
            if (!_screenHoldsLast) _changes.AddAll();
            DrawParts(screen, _changes.Rects(), viewSize, smoothEdges, camera);
        } else {
            DrawWhole(screen, detail, camera);
        }
        return _stats;
    }

    /// In the last frame; the detail of a world that was hidden is left as it was.
    bool DrewWorld() const { return _drewWorld; }

    const RenderTarget& Drawn() const {
        if (!_drawn) Fail("Nothing has been drawn yet");
        return *_drawn;
    }

    /// Into the window itself, where the driver gives it depth, instead of a texture that is copied into it.
    void DrawIntoWindow(bool intoWindow) { _intoWindow = intoWindow; }
    /// Draws each frame again only where it differs from the last one, over what the screen's texture still holds.
    void RedrawChanges(bool redraws) { _redrawsChanges = redraws; }

private:
    bool WindowHasDepth() {
        // The window's depth is as the driver made it, once.
        if (!_windowHasDepth) _windowHasDepth = RenderTarget::WindowHasDepth();
        return *_windowHasDepth;
    }

    RenderTarget& FittedScreen(bool intoWindow) {
        const glm::ivec2 size(Screen::Width(), Screen::Height());
        std::optional<RenderTarget>& screen = intoWindow ? _window : _screen;
        if (!screen || screen->Size() != size) {
            screen.reset();
            if (intoWindow) {
                screen.emplace(RenderTarget::OfWindow(size));
            } else {
                screen.emplace(size, false);
                _screenHoldsLast = false;
            }
        }
        return *screen;
    }

    /// Of the frame about to be drawn, against the last one.
    void FindChanges(glm::ivec2 size, glm::ivec2 viewSize, bool smoothEdges, const Camera* camera) {
        _setting.assign(
            {float(_drewWorld), float(camera != nullptr), float(smoothEdges), float(viewSize.x), float(viewSize.y)});
        if (camera) _world.AddSetting(_setting);
        _changes.Begin(size, _setting);
        if (camera) {
            _changes.AddWorld(_world.Prepared(), _world.ViewProjection());
            _changes.AddShadows(_world.ShadowMapChange(), _world.Sun(), _world.Prepared(), _world.ViewProjection());
        }
        _changes.AddInterface(_ui.Prepared(), _ui.AtlasChanged());
    }

    static void Clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void DrawWhole(RenderTarget& screen, const ViewDetail& detail, const Camera* camera) {
        if (_drewWorld) DrawWorld(screen, detail, camera);
        screen.BeginOverlay();
        // What the window held is undefined once shown, where a texture keeps its last frame under what covers it.
        if (!_drewWorld && screen.IsWindow()) Clear();
        DrawInterface();
        // The changes of the next frame are found only against a frame drawn in parts.
        _screenHoldsLast = false;
    }

    /// Only within the rectangles: the world straight onto the screen's texture, or through a view of its own when it
    /// is drawn smaller.
    void DrawParts(RenderTarget& screen, std::span<const ChangedArea::Rect> rects, glm::ivec2 viewSize,
                   bool smoothEdges, const Camera* camera) {
        const bool scaled = viewSize != screen.Size();
        if (_drewWorld) screen.UseSamples(smoothEdges && !scaled);
        if (!scaled) _view.reset();
        RenderTarget* view = scaled && _drewWorld ? &Fitted(_view, viewSize, false) : nullptr;
        // A texture made in the loop would be cleared only within the rectangle.
        for (const UiDrawList::Batch& batch : _ui.Prepared().Batches()) {
            if (batch.texture.view) TargetOf(*batch.texture.view);
        }
        glEnable(GL_SCISSOR_TEST);
        for (const ChangedArea::Rect& rect : rects) {
            if (view) {
                Scissor(InView(rect, screen.Size(), viewSize));
                DrawPrepared(camera, *view);
                Scissor(rect);
                view->CopyInto(screen);
            } else {
                Scissor(rect);
                if (_drewWorld) DrawPrepared(camera, screen);
            }
            screen.BeginOverlay();
            DrawInterface();
        }
        glDisable(GL_SCISSOR_TEST);
        _screenHoldsLast = true;
    }

    static void Scissor(const ChangedArea::Rect& rect) { glScissor(rect.x, rect.y, rect.z - rect.x, rect.w - rect.y); }

    /// The pixels of a smaller view that the screen's pixels in `rect` are scaled from, smoothly.
    static ChangedArea::Rect InView(const ChangedArea::Rect& rect, glm::ivec2 screen, glm::ivec2 view) {
        constexpr int kFilterReach = 2;  // pixels of the view, round those under the rectangle
        const Vec2 scale = Vec2(view) / Vec2(screen);
        const glm::ivec2 first = glm::ivec2(glm::floor(Vec2(rect.x, rect.y) * scale)) - kFilterReach;
        const glm::ivec2 end = glm::ivec2(glm::ceil(Vec2(rect.z, rect.w) * scale)) + kFilterReach;
        return {glm::max(first, glm::ivec2(0)), glm::min(end, view)};
    }

    void DrawInterface() {
        _ui.Draw([&](const RenderTexture& texture) -> auto& { return TargetOf(texture).Texture(); });
    }

    /// Straight onto the screen when it has the screen's size, its samples averaged into it; otherwise through a
    /// view of its own, scaled. The window takes no samples, so that the world's go through a view there too.
    void DrawWorld(RenderTarget& screen, const ViewDetail& detail, const Camera* camera) {
        const glm::ivec2 size = detail.ViewSize(screen.Size());
        const bool smoothEdges = Stage::Get().quality.smoothEdges && detail.SmoothEdges();
        const bool straight = size == screen.Size() && !(smoothEdges && screen.IsWindow());
        if (!screen.IsWindow()) screen.UseSamples(smoothEdges && straight);
        if (straight) {
            _view.reset();
            DrawPrepared(camera, screen);
            return;
        }
        RenderTarget& view = Fitted(_view, size, smoothEdges);
        if (camera) {
            _world.DrawPrepared(view);
        } else {
            view.BeginView(Daylight().background);
        }
        view.CopyInto(screen);
    }

    void DrawView(const Camera* camera, RenderTarget& target) {
        if (camera) _world.Prepare(*camera);
        DrawPrepared(camera, target);
    }

    void DrawPrepared(const Camera* camera, RenderTarget& target) {
        if (camera) {
            _world.DrawPrepared(target);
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
    std::optional<RenderTarget> _screen;  ///< A texture of the screen's size.
    std::optional<RenderTarget> _window;
    const RenderTarget* _drawn = nullptr;  ///< The last frame's.
    std::optional<RenderTarget> _view;     ///< Of the world, when it is not drawn straight onto the screen.
    GpuCache<RenderTarget> _textures;
    ChangedArea _changes;
    std::vector<float> _setting;
    bool _drewWorld = false;
    bool _intoWindow = false;
    bool _redrawsChanges = false;
    bool _screenHoldsLast = false;  ///< Whether the screen's texture holds the last frame.
    bool _lastChangedAll = true;
    std::optional<bool> _windowHasDepth;
};

Painter::Painter(Window& window, Output output) : _window(window), _passes(std::make_unique<Passes>()) {
    _detail.SetBudget(kFrameBudget);
    _passes->DrawIntoWindow(output == Output::Window);
    _passes->RedrawChanges(output == Output::Window);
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
