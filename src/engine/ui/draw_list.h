#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/glyph_atlas.h"

namespace engine {

class ModelPicture;
class RenderTexture;

/// The texture of a quad: one of the two, or else a page of the glyph atlas.
struct UiTexture {
    const RenderTexture* view = nullptr;
    const ModelPicture* model = nullptr;
    int side = 0;  ///< Of the model's picture, in pixels.
    int atlasPage = 0;

    bool operator==(const UiTexture&) const = default;
};

/// What covers a pixel is the product of four things: a texture, a rounded box, a wedge and a clip. Any of them can
/// be made to cover all, so shapes, glyphs and fills are one kind of quad and share their draws.
struct UiVertex {
    Vec4 position;  ///< In clip space.
    Vec4 place;     ///< The point as seen from the centre of the box, then the texture coordinates.
    Vec4 color;     ///< Premultiplied.
    Vec4 box;       ///< Half its size, the radius of its corners, and the thickness of its wall.
    Vec4 wedge;     ///< Its direction, then the sine and the cosine of half its angle, in pixels per unit.
    Vec4 clip;      ///< Its centre and half its size, in pixels.
    Vec4 edges;     ///< The box's sharpness, the wedge's bias, the clip's radius, and its sharpness (< 0 inverts it).
};

/// The interface of one frame as quads, from the back to the front. It knows nothing of OpenGL.
class UiDrawList {
public:
    /// What a run of quads needs of the shader.
    enum class Shading {
        Full,
        Shape,  ///< Full, but with no texture: for boxes. Its quads' texture point is in the first page's solid corner.
        Plain,  ///< Nothing but the colour: for the insides of large boxes, which are most of the pixels.
        Picture,  ///< The texture has colours.
        // Where neither a clip nor a wedge cuts into the quad, so that only its box is worked out
        OpenFull,
        OpenShape,
    };

    struct Batch {
        Shading shading;
        UiTexture texture;
        int quadCount;
    };

    /// Paints every canvas anew.
    void Fill();

    void Add(const std::array<UiVertex, 4>& quad, Shading shading, UiTexture texture = {});
    /// For something opaque that is about to fill the screen.
    void DropAllBehind();

    /// Nothing of the world shows through.
    bool CoversScreen() const { return _coversScreen; }
    /// Whether some quad of this frame shows the picture that a camera draws into `texture`.
    bool Shows(const RenderTexture& texture) const;

    /// Four for each quad, going round it.
    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    GlyphAtlas& Atlas() { return _atlas; }

private:
    void PaintCanvases();

    std::vector<UiVertex> _vertices;
    std::vector<Batch> _batches;
    bool _coversScreen = false;
    GlyphAtlas _atlas;
};

}  // namespace engine
