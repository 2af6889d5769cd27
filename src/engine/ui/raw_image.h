#pragma once

#include "engine/assets/asset.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Shows what a camera has drawn into a texture, or an endless pattern of one sprite.
class RawImage final : public Graphic {
public:
    /// The part of the texture that is shown. For a pattern only the origin counts, in tiles.
    Rect TextureRect() const { return _textureRect; }
    void SetTextureRect(Rect rect) { _textureRect = rect; }

    void Paint(const Brush& brush) const override;

private:
    void PaintPattern(Brush brush) const;

    Asset<RenderTexture> _texture;
    Sprite _pattern;
    Vec2 _tileSize{96, 96};
    Rect _textureRect{0, 0, 1, 1};
    KR_DERIVED_FIELDS(Graphic, Optional(_texture), _pattern, _tileSize, _textureRect);
};

}  // namespace engine
