#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace engine {

/// A texture to draw into, with depth. Its colours are premultiplied.
class RenderTarget {
public:
    /// It starts clear, and whatever was bound for drawing stays so.
    RenderTarget(glm::ivec2 size, bool smoothEdges);

    bool Matches(glm::ivec2 size, bool smoothEdges) const {
        return size == Size() && smoothEdges == _smooth.has_value();
    }
    glm::ivec2 Size() const { return _texture.Size(); }
    const gl::Texture& Texture() const { return _texture; }

    /// Binds it for a view of the world, and clears it.
    void BeginView(Color background);
    /// Brings the view into the texture.
    void EndView();
    /// Binds the texture itself, for what is laid over the view.
    void BeginOverlay();

    /// Lays the finished view over all of `other`, smoothly scaled when their sizes differ.
    void CopyInto(const RenderTarget& other) const;
    void CopyToWindow() const;
    Picture Read() const;

    /// Frees the samples of smooth edges, once the view is finished and will not be drawn again.
    void DropSamples() { _smooth.reset(); }
    /// Gives it the samples of smooth edges for the views to come, or frees them; the texture stays as it is.
    void UseSamples(bool smoothEdges);

private:
    /// Several samples a pixel, which EndView averages.
    struct Multisampled {
        gl::Framebuffer framebuffer;
        gl::Renderbuffer color;
        gl::Renderbuffer depth;
    };

    void Allocate(bool smoothEdges);
    void AllocateSamples();
    void Copy(GLuint from, GLuint to) const;

    gl::Texture _texture;
    gl::Framebuffer _framebuffer;
    std::optional<gl::Renderbuffer> _depth;  ///< Made for the first view drawn without samples.
    std::optional<Multisampled> _smooth;
};

}  // namespace engine
