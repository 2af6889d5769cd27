#include "engine/ui/draw_list.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

void ForEachElement(const SceneObject& object, FunctionRef<void(const Element&)> visit) {
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const Element*>(component.get());
        if (element && element->IsRunning()) visit(*element);
    }
}

void PaintTree(const SceneObject& object, Brush brush, const Canvas& layer) {
    if (!layer.ReachesInto(object)) return;
    brush.MoveTo(object);
    ForEachElement(object, [&](const Element& element) { element.Style(brush); });
    if (!brush.LeavesMarks()) return;
    ForEachElement(object, [&](const Element& element) { element.Paint(brush); });
    for (int i = 0; i < object.ChildCount(); ++i) PaintTree(object.Child(i), brush, layer);
}

/// A sprite is described in canvas units, of which a sprite renderer shows this many each way.
constexpr float kSpriteSide = 100;

void PaintWorldSprites(UiDrawList& list, const Camera& camera) {
    for (const Renderer* renderer : Stage::Get().renderers.All()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        if (!sprite || !sprite->GetSprite() || !camera.SeenLayers().Contains(sprite->GetObject().Layer())) continue;
        const Mark mark = sprite->Place(camera.GetObject().Rotation());
        constexpr float kHalf = kSpriteSide / 2;
        Brush brush(list, camera);
        brush.MoveTo(Mat4(Vec4(mark.right / kHalf, 0), Vec4(mark.up / kHalf, 0), Vec4(), Vec4(mark.center, 1)));
        brush.Tint(sprite->GetColor());
        if (brush.LeavesMarks()) sprite->GetSprite().Paint(brush, {-kHalf, -kHalf, kSpriteSide, kSpriteSide});
    }
}

using Shading = UiDrawList::Shading;

/// Whether a shading looks the texture up, and whether it works out a clip and a wedge.
constexpr std::pair<bool, bool> PartsOf(Shading shading) {
    using enum UiDrawList::Shading;
    return {shading == Full || shading == OpenFull, shading == Full || shading == Shape};
}

/// The cheapest shading that draws quads of both alike, as each would draw them: a quad that takes no texture has its
/// point in the atlas's solid corner, and neither a clip nor a wedge cuts into an open one.
std::optional<Shading> Sharing(Shading batch, Shading quad) {
    using enum UiDrawList::Shading;
    if (batch == quad) return batch;
    const auto isBox = [](Shading shading) { return shading != Plain && shading != Picture; };
    if (!isBox(batch) || !isBox(quad)) return std::nullopt;
    const auto [batchSamples, batchCuts] = PartsOf(batch);
    const auto [quadSamples, quadCuts] = PartsOf(quad);
    const bool samples = batchSamples || quadSamples, cuts = batchCuts || quadCuts;
    return samples ? (cuts ? Full : OpenFull) : (cuts ? Shape : OpenShape);
}

}  // namespace

void UiDrawList::Fill() {
    Ui::Get().UpdateLayout();
    PaintCanvases();
    // With the pages full, the atlas starts anew with what this frame shows, and with another page if even that did
    // not fit.
    for (bool grow = false; _atlas.HasOverflowed() && (!grow || _atlas.CanGrow()); grow = true) {
        _atlas.Clear(grow);
        PaintCanvases();
    }
}

void UiDrawList::PaintCanvases() {
    DropAllBehind();
    _coversScreen = false;
    if (const Ref<Camera> camera = Stage::Get().ScreenCamera()) PaintWorldSprites(*this, *camera);
    for (const Canvas* canvas : Ui::Get().CanvasesBackToFront()) {
        const SceneObject& top = canvas->GetObject();
        if (!canvas->CanShow(top.Position())) continue;
        Brush brush(*this, *canvas);
        brush.Tint(WithAlpha(kWhite, CanvasGroup::EffectOn(top.Parent()).alpha));
        Guarded("Painting a canvas", [&] { PaintTree(top, brush, *canvas); });
    }
}

void UiDrawList::DropAllBehind() {
    _vertices.clear();
    _batches.clear();
    _coversScreen = true;
}

bool UiDrawList::Shows(const RenderTexture& texture) const {
    return std::ranges::any_of(_batches, [&](const Batch& batch) { return batch.texture.view == &texture; });
}

void UiDrawList::Add(const std::array<UiVertex, 4>& quad, Shading shading, UiTexture texture) {
    const std::optional<Shading> shared = _batches.empty() || _batches.back().texture != texture
                                              ? std::nullopt
                                              : Sharing(_batches.back().shading, shading);
    if (shared) {
        _batches.back().shading = *shared;
    } else {
        _batches.push_back({shading, texture, 0});
    }
    ++_batches.back().quadCount;
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
}

}  // namespace engine
