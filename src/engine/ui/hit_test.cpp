/*
 * Answers what a pointer at a screen point would touch, and whether and where a rectangle can be
 * reached. HitTest takes the canvases from front to back and searches the object tree under each,
 * so the first hit found is the topmost. VisibleRect goes the other way, from an object up through
 * its ancestors, and can only narrow its rectangle. FindReachablePoint joins the two: it picks
 * points in the visible part and asks HitTest about them.
 */
#include "engine/ui/hit_test.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

/// Whether the component keeps the point from its object and all below it.
bool Refuses(const Component& component, Vec2 point) {
    if (!component.IsRunning()) return false;
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) return !canvas->IsHitTesting();
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return !group->BlocksHits();
    const auto* filter = dynamic_cast<const IHitFilter*>(&component);
    return filter && !filter->AcceptsHit(point);
}

bool Catches(const Component& component, Vec2 point) {
    const auto* element = dynamic_cast<const Element*>(&component);
    return element && element->IsRunning() && element->CatchesPointers() &&
           element->GetRect().ContainsScreenPoint(point);
}

// Children are asked before their parent, the last one first. A refusal ends the search for the
// whole subtree, whereas an object that merely does not catch the point still lets its children be
// hit, even outside its own rectangle.
Ref<SceneObject> HitTree(SceneObject& object, Vec2 point, const Canvas& layer) {
    const auto any = [&](auto test) { return std::ranges::any_of(object.Components(), test); };
    if (!layer.ReachesInto(object) || any([&](const auto& c) { return Refuses(*c, point); })) return {};
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (const Ref<SceneObject> hit = HitTree(object.Child(i), point, layer)) return hit;
    }
    return any([&](const auto& c) { return Catches(*c, point); }) ? &object : nullptr;
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 screenPoint) {
    const std::vector<const Canvas*> layers = Ui::Get().CanvasesBackToFront();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        SceneObject& top = (*layer)->GetObject();
        // HitTree starts at this object and asks nothing above it, so the effect of groups is
        // looked up here.
        if (!(*layer)->CanShow(top.Position()) || !CanvasGroup::EffectOn(top).blocksHits) continue;
        if (const Ref<SceneObject> hit = HitTree(top, screenPoint, **layer)) return hit;
    }
    return {};
}

Rect VisibleRect(const RectTransform& rect) {
    SceneObject& object = rect.GetObject();
    const Ref<Canvas> canvas = rect.GetCanvas();
    if (!object.IsActiveInHierarchy() || !canvas || !canvas->CanShow(object.Position())) return {};
    if (CanvasGroup::EffectOn(object).alpha <= 0) return {};

    Rect visible = rect.ScreenRect().Intersection(Screen::Area());
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        const Ref<Mask> mask = above->GetComponent<Mask>();
        // What an inverted mask leaves is not a rectangle, so its hole stays in the result;
        // HitTest still refuses points there through AcceptsHit.
        if (mask && mask->IsRunning() && !mask->IsInverted())
            visible = visible.Intersection(mask->Shape().ScreenRect());
    }
    return visible;
}

std::optional<Vec2> FindReachablePoint(const RectTransform& rect) {
    // The middle comes first, so it wins whenever it is reachable; up to nine points are tried,
    // row by row.
    static constexpr std::array kFractions{0.5f, 0.15f, 0.85f};
    const Rect visible = VisibleRect(rect);
    if (visible.IsEmpty()) return {};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Ref<SceneObject> hit = HitTest(visible.PointAt({x, y}));
            if (hit && hit->IsWithin(rect.GetObject())) return visible.PointAt({x, y});
        }
    }
    return {};
}

}  // namespace engine
