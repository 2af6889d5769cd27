/*
 * Fits canvases to the screen, lays out the rectangles queued as dirty, hands pointer input to the
 * router and orders canvases from back to front. Layout work collects in one queue, which
 * UpdateLayout works off in passes, because laying out one rectangle may queue others. IsBehind
 * and the sorted list use the same stacking key, so the two agree.
 */
#include "engine/ui/ui.h"

#include "engine/assets/type_registry.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

/// In a frame. Sizes that depend on each other in a circle must not hang it.
constexpr int kMostLayoutPasses = 16;

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

auto StackingKey(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.Space() == CanvasSpace::World ? canvas.GetCamera() : nullptr;
    const SceneObject& object = canvas.GetObject();
    const float depth = camera ? Dot(object.Position(), camera->GetObject().Forward()) : 0;
    // Depth is negated so that the farther canvas comes first: 10 and 5 sort as -10, -5. The id
    // settles ties.
    return std::tuple(canvas.Space(), canvas.Order(), -depth, object.Id());
}

}  // namespace

Ui::Ui() {
    TypeRegistry::Get()
        .Add<RectTransform, Canvas, CanvasGroup, Image, RawImage, Text, Dimmer, Mask, Button, Toggle, Slider,
             SliderGrip, LayoutGroup, LayoutItem, ScrollView>();
}

void Ui::RouteInput() {
    // After a change of screen size the layout must come first, or pointers would be routed
    // against the old places.
    if (_fittedScreenSize != Screen::Size()) UpdateLayout();
    for (const PointerInput& input : InputDevice::TakePending()) _router.Route(input);
}

void Ui::UpdateLayout() {
    FitCanvases();
    // What is still dirty after the last pass stays queued for the next call.
    for (int pass = 0; pass < kMostLayoutPasses && !_dirty.empty(); ++pass) RunLayoutPass();
}

void Ui::FitCanvases() {
    const bool resized = std::exchange(_fittedScreenSize, Screen::Size()) != Screen::Size();
    for (Canvas* canvas : _canvases) {
        if (resized || canvas->_space == CanvasSpace::Camera) canvas->FillScreen();
    }
}

void Ui::QueueLayout(RectTransform& rect) { _dirty.emplace_back(rect); }

void Ui::RunLayoutPass() {
    ++_layoutPasses;
    // Taken out first, so that what is queued during this pass waits for the next instead of
    // growing the list under the loop.
    std::vector<Ref<RectTransform>> dirty = std::exchange(_dirty, {});
    std::erase(dirty, nullptr);
    // Parents go before their children, since a parent's layout can change theirs.
    std::ranges::stable_sort(dirty, {}, [](Ref<RectTransform> rect) { return DepthOf(rect->GetObject()); });
    for (const Ref<RectTransform>& rect : dirty) {
        // A rectangle that was queued twice is skipped once its flag is clear.
        if (rect->_layoutIsDirty) rect->LayOut();
    }
}

bool Ui::IsBehind(const Canvas& back, const Canvas& front) { return StackingKey(back) < StackingKey(front); }

std::vector<const Canvas*> Ui::CanvasesBackToFront() const {
    std::vector<std::pair<decltype(StackingKey(*_canvases[0])), const Canvas*>> keyed;
    for (const Canvas* canvas : _canvases) {
        if (canvas->IsSortedByItself()) keyed.emplace_back(StackingKey(*canvas), canvas);
    }
    std::ranges::sort(keyed, {}, [](const auto& entry) { return entry.first; });
    std::vector<const Canvas*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, canvas] : keyed) sorted.push_back(canvas);
    return sorted;
}

}  // namespace engine
