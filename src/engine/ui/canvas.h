#pragma once

#include "engine/math/ray.h"
#include "engine/ui/element.h"

namespace engine {

class Camera;

/// Overlay: over everything, and world positions are screen pixels. Camera: fills the screen from a plane in front
/// of a camera. World: wherever its object stands, at the size of its rectangle.
KR_ENUM(CanvasSpace, World, Camera, Overlay);

/// The top of a tree of interface elements. One inside another is part of that one, and takes its space and scale.
class Canvas final : public Element {
public:
    CanvasSpace Space() const { return Root()._space; }
    /// The one it was given, or else the one that the screen shows. None for an overlay.
    Ref<Camera> GetCamera() const;

    /// Screen pixels per unit; 1 in world space.
    float ScaleFactor() const;
    /// The side of the reference size that is scaled to the screen's: from 0, the width, to 1, the height.
    void SetMatch(float match);

    /// Higher is on top. An inner canvas without one is drawn in its place in the tree.
    int Order() const { return _order.value_or(0); }
    void SetOrder(int order) { _order = order; }
    bool IsSortedByItself() const { return _order || &Root() == this; }
    /// Whether a walk down from this canvas goes on into the object: it is active, and any other canvas on it runs
    /// and is not sorted by itself.
    bool ReachesInto(const SceneObject& object) const;

    bool IsHitTesting() const { return _hitTesting; }
    void SetHitTesting(bool hitTesting) { _hitTesting = hitTesting; }

    const Canvas& Root() const { return _outer ? _outer->Root() : *this; }
    /// It runs, and any camera of its own is the one on the screen, sees its layer and has the point in front of it.
    bool CanShow(Vec3 point) const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// Through its camera; without one the ray meets nothing.
    Ray ScreenRay(Vec2 point) const;

private:
    friend class Ui;

    void OnWake() override { OnParentChanged(); }
    void OnParentChanged() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Gives a root canvas that is not in world space the pose and the size that cover the screen.
    void FillScreen();

    CanvasSpace _space = CanvasSpace::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;  ///< From the camera, in camera space.
    Vec2 _referenceSize{540, 960};
    float _match = 0;
    bool _showsWhole = true;  ///< Whatever the match, the scale stays small enough for all of the reference size.
    std::optional<int> _order;
    bool _hitTesting = true;
    KR_FIELDS(_space, Optional(_camera), _planeDistance, _referenceSize, _match, _showsWhole, _order, _hitTesting);

    Ref<Canvas> _outer;
};

}  // namespace engine
