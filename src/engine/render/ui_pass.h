#pragma once

#include <vector>

#include "engine/core/function_ref.h"
#include "engine/render/gl.h"
#include "engine/render/model_picture_pass.h"
#include "engine/ui/draw_list.h"

namespace engine {

/// Draws all canvases, those in the world too, over whatever is bound. That must have the Screen's size.
class UiPass {
public:
    using TextureFinder = FunctionRef<const gl::Texture&(const RenderTexture&)>;

    explicit UiPass(DrawStats& stats);

    /// Before the frame's other passes, since it draws into targets of its own.
    void Prepare();
    /// Whether the prepared interface hides all of the world.
    bool CoversScreen() const { return _list.CoversScreen(); }
    bool Shows(const RenderTexture& texture) const { return _list.Shows(texture); }
    void Draw(TextureFinder textureOf);
    const UiDrawList& Prepared() const { return _list; }
    /// Whether the prepared frame wrote to the glyph atlas.
    bool AtlasChanged() const { return _atlasChanged; }

private:
    void UploadAtlas();
    void UploadQuads();
    const gl::Program& ProgramFor(UiDrawList::Shading shading) const;

    DrawStats& _stats;
    gl::Program _full, _shape, _openFull, _openShape, _plain, _picture;
    std::vector<gl::Texture> _atlas;  ///< Its pages.
    gl::Geometry _quads{4, 4, 4, 4, 4, 4, 4};
    ModelPicturePass _models{_stats};
    UiDrawList _list;
    std::vector<std::uint32_t> _indices;
    bool _atlasChanged = false;
};

}  // namespace engine
