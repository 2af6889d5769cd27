#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_content.h"

namespace engine {

class Canvas;

/// Gives an object a rectangle that hangs on its parent's by anchors. Y is up.
///
/// The object's local position is where the pivot lies; the anchored position is the same point as seen from the
/// anchors, so either may be written. Every child of a rectangle has one: by default it fills its parent.
class RectTransform final : public Component {
public:
    /// The object's own, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// Fractions of the parent's rectangle. Setting these keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    bool Stretches(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the anchors to the bottom left and the top right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Also for a template.
    Vec2 Size() const { return _isPlaced ? _size : SizeIn(ParentRect()); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These keep the anchors and the pivot.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(kAxisX, width); }
    void SetHeight(float height) { SetLength(kAxisY, height); }

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::FromMinMax(-Size() * _pivot, Size() * (1.0f - _pivot)); }
    /// Bottom left, top left, top right, bottom right. On an overlay canvas these are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;

    // The screen, as seen through the camera of the canvas where it has one.

    /// The nearest one: its own or an ancestor's.
    Ref<Canvas> GetCanvas() const;
    /// Where the pivot is.
    Vec2 ScreenPosition() const;
    /// The upright box around it.
    Rect ScreenRect() const;
    /// Also for points outside the rectangle. Nothing when it is scaled to 0 or its plane is not under the point.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const;

    /// Has it laid out at the end of the frame, with the layout groups that it is part of.
    void MarkLayoutDirty();
    /// Lays out it and all below it at once.
    void ForceLayout();
    /// Its running text or layout group, if any.
    ILayoutContent* Content() const;

private:
    friend class Ui;

    void OnWake() override { Place(); }
    void OnEnable() override { MarkLayoutDirty(); }
    void OnParentChanged() override { Place(); }
    void OnChildrenChanged() override;
    void ReadJson(const Json& json, Reader& reader);

    Ref<RectTransform> Parent() const;
    Rect ParentRect() const;
    Vec2 SizeIn(const Rect& parent) const;
    void SetLength(int axis, float length);
    bool WasMovedByPose() const { return Vec2(GetObject().LocalPosition()) != _anchorPoint + _anchoredPosition; }
    /// Brings position and size in line with the anchors, and the children in line with that.
    void Place();
    void PlaceChildren();
    void LayOut();

    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    Vec2 _maxSize{kInfinity, kInfinity};
    Vec2 _anchoredPosition;  ///< As last set; the object's position overrules it.
    Vec2 _anchorPoint;       ///< In the parent's space: what the anchored position is measured from.
    KR_FIELDS(_anchorMin, _anchorMax, _pivot, _sizeDelta, _maxSize, _anchoredPosition, _anchorPoint);

    Vec2 _size;
    Vec2 _placedPivot;
    int _placedParentId = 0;
    bool _isPlaced = false;
    bool _layoutIsDirty = false;
    bool _isLayingOut = false;
};

}  // namespace engine
