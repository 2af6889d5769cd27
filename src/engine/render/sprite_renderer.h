#pragma once

#include "engine/render/mark.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Up lies on the ground, with its top forward; Back stands like a sign; Camera always faces the viewer.
KR_ENUM(SpriteFacing, Up, Back, Camera);

/// Draws a flat, unlit mark with crisp edges: a disc, a ring, a bar. Its first material colours and fills it.
/// With a sprite it shows that instead, in its colour and, like all of the interface, in front of the world.
class SpriteRenderer final : public Renderer {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Mark Place(Quat viewRotation) const;
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    Sprite _sprite;
    MarkShape _shape;
    Vec2 _size{1, 1};
    SpriteFacing _facing = SpriteFacing::Up;
    int _order = 0;  ///< Where marks overlap, the higher covers the lower.
    KR_DERIVED_FIELDS(Renderer, _sprite, Inline(_shape), _size, _facing, _order);
};

}  // namespace engine
