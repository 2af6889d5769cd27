/*
 * Works out where a flat mark lies in the world and queues it when the view can see it; one
 * calculation serves both the bounds and the drawing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kGroundClearance = 0.04f;  // Keeps a mark from flickering through the floor that it lies on.

}  // namespace

Mark SpriteRenderer::Place(Quat viewRotation) const {
    const SceneObject& object = GetObject();
    const Quat rotation = _facing == SpriteFacing::Camera ? viewRotation : object.Rotation();
    const bool lies = _facing == SpriteFacing::Up;
    const auto reach = [&](Vec3 axis, float size) { return rotation * (axis * object.WorldScale() * size * 0.5f); };
    return {object.Position() + (lies ? rotation * kUp * kGroundClearance : kZero), reach(kRight, _size.x),
            reach(lies ? kForward : kUp, _size.y), _shape};
}

// There is no view to turn to here, so a mark that faces the camera is measured unturned. Submit
// tests the mark as it is really turned.
Bounds SpriteRenderer::WorldBounds() const { return Place(kIdentity).WorldBounds(); }

void SpriteRenderer::Submit(DrawQueue& queue) {
    const Mark mark = Place(queue.ViewRotation());
    if (!_sprite && queue.Sees(mark.WorldBounds())) queue.AddSprite(mark, MaterialOf(0), _order);
}

}  // namespace engine
