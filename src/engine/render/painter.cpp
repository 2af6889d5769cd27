#include "engine/render/painter.h"

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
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
    DrawStats DrawFrame() {
        _stats = {};
        _textures.DropOrphans();
        _ui.Prepare();
        for (const Camera* camera : Stage::Get().cameras.All()) {
            if (camera->Target()) DrawView(camera, TargetOf(*camera->Target()));
        }
        const glm::ivec2 size(Screen::Width(), Screen::Height());
        RenderTarget& screen = Fitted(_screen, size, Stage::Get().quality.smoothEdges);
        if (!_ui.CoversScreen()) DrawView(Stage::Get().ScreenCamera().Get(), screen);
        screen.BeginOverlay();
        _ui.Draw([&](const RenderTexture& texture) -> auto& { return TargetOf(texture).Texture(); });
        return _stats;
    }

    const RenderTarget& Drawn() const {
        if (!_screen) Fail("Nothing has been drawn yet");
        return *_screen;
    }

private:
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
    GpuCache<RenderTarget> _textures;
};

Painter::Painter(Window& window) : _window(window), _passes(std::make_unique<Passes>()) {}

Painter::~Painter() = default;

DrawStats Painter::Draw() { return _passes->DrawFrame(); }

void Painter::Show() {
    _passes->Drawn().CopyToWindow();
    _window.Present();
}

Picture Painter::Capture() const { return _passes->Drawn().Read(); }

}  // namespace engine
