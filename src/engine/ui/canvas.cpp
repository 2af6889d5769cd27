/*
 * Fits a canvas to the screen or to a camera's view, and converts between world and screen points.
 * A nested canvas takes its scale from the outer one and is not laid out here, and a world canvas
 * keeps the size and place it was given. The fit is redone on enabling, on a change of parent and
 * on a new match.
 */
#include "engine/ui/canvas.h"

#include "engine/core/list.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/ui/ui.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (_outer) return _outer->ScaleFactor();
    if (_space == CanvasSpace::World) return 1;
    const Vec2 ratio = Screen::Size() / _referenceSize;
    // For ratios 2 and 1 and a match of 0.5, this is the root of 2, about 1.41. Showing the whole
    // reference area lowers it to 1.
    const float matched = std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
    return _showsWhole ? std::min({matched, ratio.x, ratio.y}) : matched;
}

void Canvas::SetMatch(float match) {
    _match = Clamp01(match);
    if (IsRunning()) FillScreen();
}

bool Canvas::ReachesInto(const SceneObject& object) const {
    if (!object.IsActive()) return false;
    const Ref<Canvas> inner = object.GetComponent<Canvas>();
    // An inner canvas that is not running, or that sorts by itself, ends the reach.
    return !inner || inner.Get() == this || (inner->IsRunning() && !inner->IsSortedByItself());
}

Ref<Camera> Canvas::GetCamera() const {
    if (Space() == CanvasSpace::Overlay) return {};
    return Root()._camera ? Root()._camera : Stage::Get().ScreenCamera();
}

bool Canvas::CanShow(Vec3 point) const {
    if (!IsRunning() || !Root().IsRunning()) return false;
    if (Space() == CanvasSpace::Overlay) return true;
    const Ref<Camera> camera = GetCamera();
    // Points not beyond the near plane, or on a layer the camera does not see, cannot be shown.
    return camera && camera == Stage::Get().ScreenCamera() && camera->SeenLayers().Contains(GetObject().Layer()) &&
           camera->WorldToViewportPoint(point).z > camera->NearClip();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
}

Ray Canvas::ScreenRay(Vec2 point) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->ScreenPointToRay(point) : Ray();
}

void Canvas::OnParentChanged() {
    const Ref<SceneObject> parent = GetObject().Parent();
    // Looked up from the parent, or the search could find this canvas itself.
    _outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    FillScreen();
}

void Canvas::OnEnable() {
    Ui::Get()._canvases.push_back(this);
    FillScreen();
}

void Canvas::OnDisable() { RemoveFirst(Ui::Get()._canvases, this); }

void Canvas::FillScreen() {
    RectTransform& rect = GetRect();
    if (_outer || _space == CanvasSpace::World) return;
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(Screen::Size() / ScaleFactor());

    const Ref<Camera> camera = GetCamera();
    const auto worldAt = [&](Vec2 pixel) {
        return camera ? camera->ScreenToWorldPoint({pixel, _planeDistance}) : Vec3(pixel, 0);
    };
    // World units per pixel at the plane's distance; without a camera it is 1. Multiplied by the
    // scale factor, it makes the rectangle span the view exactly.
    const float pixelSize = Distance(worldAt({0, 0}), worldAt({0, Screen::Height()})) / Screen::Size().y;
    GetObject().SetPosition(worldAt(Screen::Size() / 2.0f));
    GetObject().SetRotation(camera ? camera->GetObject().Rotation() : kIdentity);
    GetObject().SetWorldScale(Vec3(ScaleFactor() * pixelSize));
}

}  // namespace engine
