#pragma once

#include <map>

#include "engine/render/gpu_cache.h"
#include "engine/render/render_target.h"

namespace engine {

class ModelPicture;

/// Draws each picture of a model once for each size at which it is wanted, and keeps it.
class ModelPicturePass {
public:
    explicit ModelPicturePass(DrawStats& stats);

    /// Changes what is bound for drawing, unless it has been asked for before.
    const gl::Texture& TextureOf(const ModelPicture& picture, int side);
    void DropOrphans() { _drawn.DropOrphans(); }

private:
    void Draw(const ModelPicture& picture, RenderTarget& target);

    DrawStats& _stats;
    gl::Program _program;
    gl::Geometry _triangles{3, 3};
    GpuCache<std::map<int, RenderTarget>> _drawn;
};

}  // namespace engine
