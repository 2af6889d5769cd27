#include "engine/ui/canvas.h"

#include "engine/core/list.h"
#include "engine/device/screen.h"
#include "engine/ui/ui.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (_outer) return _outer->ScaleFactor();
    if (_space == CanvasSpace::World) return 1;
    const Vec2 ratio = Screen::Size() / _referenceSize;
    const float matched = std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
    return _showsWhole ? std::min({matched, ratio.x, ratio.y}) : matched;
}

void Canvas::SetMatch(float match) {
    _match = Clamp01(match);
    if (IsRunning()) FillScreen();
}

bool Canvas::CanShow(Vec3) const { return IsRunning() && Root().IsRunning() && Space() == CanvasSpace::Overlay; }

Vec2 Canvas::WorldToScreen(Vec3 point) const { return point; }

Ray Canvas::ScreenRay(Vec2) const { return {}; }

Ref<Camera> Canvas::GetCamera() const { return _camera; }

void Canvas::OnParentChanged() {
    const Ref<SceneObject> parent = GetObject().Parent();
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
    GetObject().SetPosition({Screen::Size() / 2.0f, 0});
    GetObject().SetRotation(kIdentity);
    GetObject().SetWorldScale(Vec3(ScaleFactor()));
}

}  // namespace engine
