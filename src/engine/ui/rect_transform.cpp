/*
 * Works out a rectangle from its parent's, hands changes down to the children and asks for layout.
 * Place is the center of it: setters, waking and a change of parent lead there, and it goes on to
 * the children when size or pivot has changed. Layout requests travel the other way, from
 * MarkLayoutDirty up through parents with a layout group. LayOut then sizes and arranges the
 * content, which may lead back into Place.
 */
#include "engine/ui/rect_transform.h"

#include "engine/math/plane.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> own = object.GetComponent<RectTransform>();
    return own ? *own : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    // The stored value is returned while it still matches the object, since subtracting the anchor
    // point again could round it differently.
    return WasMovedByPose() ? Vec2(GetObject().LocalPosition()) - _anchorPoint : _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Position and stored value are written together, so that WasMovedByPose finds them in
    // agreement afterwards.
    GetObject().SetLocalPosition({_anchorPoint + position, GetObject().LocalPosition().z});
    _anchoredPosition = position;
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (!IsFinite(sizeDelta)) Fail("'{}' was given a size that is not a number", GetObject().Path());
    // An unchanged size ends here, which spares the whole subtree another placement.
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The pivot divides the way between the corners: offsets (10, 10) and (110, 60) with a
    // centered pivot give position (60, 35) and size delta (100, 50).
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

// In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of 300 needs a size delta of
// 100.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

void RectTransform::SetLength(int axis, float length) {
    Vec2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = length - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    SetSizeDelta(sizeDelta);
}

Ref<RectTransform> RectTransform::Parent() const {
    const Ref<SceneObject> parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> parent = Parent();
    return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::SizeIn(const Rect& parent) const {
    return glm::min(parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta, _maxSize);
}

void RectTransform::Place() {
    const Rect parent = ParentRect();
    const int parentId = GetObject().Parent() ? GetObject().Parent()->Id() : 0;
    // A move to another parent that kept the world pose has already put the object where it belongs.
    const bool staysPut = std::exchange(_placedParentId, parentId) != parentId && _isPlaced && WasMovedByPose();
    // Must be read before the anchor point changes, as it may be measured from the old one. A
    // pivot 20 from an anchor point at 100 lies at 170 once that point moves to 150.
    const Vec2 anchored = AnchoredPosition();
    _anchorPoint = parent.PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    if (!staysPut) SetAnchoredPosition(anchored);

    const Vec2 size = SizeIn(parent);
    // Children hang on the local rectangle, which depends on size and pivot alone; if both are as
    // before, nothing below has to move. The exchange comes first so that the flag is set on every
    // path.
    if (std::exchange(_isPlaced, true) && size == _size && _pivot == _placedPivot) return;
    // Stored before the children are placed, because they read it through ParentRect.
    _size = size;
    _placedPivot = _pivot;
    PlaceChildren();
    MarkLayoutDirty();
}

void RectTransform::PlaceChildren() {
    // A child without a rectangle gets one here.
    for (int i = 0; i < GetObject().ChildCount(); ++i) Of(GetObject().Child(i)).Place();
}

void RectTransform::OnChildrenChanged() {
    PlaceChildren();
    MarkLayoutDirty();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return GetObject().TransformPoint({rect.PointAt({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Ref<Canvas> RectTransform::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

Vec2 RectTransform::ScreenPosition() const {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? canvas->WorldToScreen(GetObject().Position()) : GetObject().Position();
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = GetCanvas();
    std::array<Vec2, 4> corners;
    std::ranges::transform(WorldCorners(), corners.begin(),
                           [&](Vec3 corner) { return canvas ? canvas->WorldToScreen(corner) : Vec2(corner); });
    return Rect::Around(corners);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point) const {
    const SceneObject& object = GetObject();
    // A scale of 0 cannot be inverted.
    if (object.WorldScale().x == 0 || object.WorldScale().y == 0) return {};
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas || canvas->Space() == CanvasSpace::Overlay) {
        return object.InverseTransformPoint({point, object.Position().z});
    }
    const Ray ray = canvas->ScreenRay(point);
    // The rectangle's plane goes through the pivot, and the ray may miss it.
    const std::optional<float> distance = Plane::Through(object.Position(), object.Forward()).Raycast(ray);
    if (!distance) return {};
    return object.InverseTransformPoint(ray.PointAt(*distance));
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const std::optional<Vec2> local = ScreenToLocal(point);
    return local && LocalRect().Contains(*local);
}

ILayoutContent* RectTransform::Content() const {
    for (const auto& component : GetObject().Components()) {
        auto* content = dynamic_cast<ILayoutContent*>(component.get());
        if (content && component->IsEnabled()) return content;
    }
    return nullptr;
}

void RectTransform::MarkLayoutDirty() {
    if (!GetObject().IsActiveInHierarchy()) return;
    // The flag is set last, so only a rectangle that is really queued carries it, and further
    // calls do not queue it twice. While it is laying out, its own changes of size do not queue it
    // again.
    if (!_isLayingOut && Content() && !std::exchange(_layoutIsDirty, true)) Ui::Get().QueueLayout(*this);
    const Ref<RectTransform> parent = Parent();
    // Goes on upward even if this one was queued already. A parent that is just arranging its
    // children is left out, or its own work would make it dirty again.
    if (parent && !parent->_isLayingOut && parent->GetObject().GetComponent<LayoutGroup>()) parent->MarkLayoutDirty();
}

void RectTransform::ForceLayout() {
    GetObject().VisitTree(Inactive::Skip, [](SceneObject& object) { Of(object).LayOut(); });
}

void RectTransform::LayOut() {
    // Cleared first, so that later changes can queue the rectangle again.
    _layoutIsDirty = false;
    ILayoutContent* content = Content();
    if (!content) return;
    _isLayingOut = true;
    Guarded("Layout", [&] {
        if (content->Fits(kAxisX)) SetWidth(content->ContentWidth());
        // Height comes after width, since it is asked for the width that resulted: content 350
        // wide under a maximum of 200 is measured at 200.
        if (content->Fits(kAxisY)) SetHeight(content->ContentHeight(Width()));
        content->Arrange();
    });
    // Reached also when the content throws, as Guarded contains the exception; a flag left set
    // would block later layouts.
    _isLayingOut = false;
}

}  // namespace engine
