#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"

namespace engine {

/// A texture to draw into, with depth, or else the window itself. Its colours are premultiplied.
class RenderTarget {
public:
    /// It starts clear, and whatever was bound for drawing stays so.
    RenderTarget(glm::ivec2 size, bool smoothEdges);
    /// The window's own picture, which must have depth of its own. It takes no samples of smooth edges.
    static RenderTarget OfWindow(glm::ivec2 size) { return RenderTarget(size); }
    /// Whether the window's picture, bound now, has the depth that a view drawn straight into it needs.
    static bool WindowHasDepth();

    bool Matches(glm::ivec2 size, bool smoothEdges) const {
        return size == Size() && smoothEdges == _smooth.has_value();
    }
    glm::ivec2 Size() const { return _size; }
    bool IsWindow() const { return !_texture; }
    const gl::Texture& Texture() const;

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
    explicit RenderTarget(glm::ivec2 size) : _size(size) {}

    /// Several samples a pixel, which EndView averages.
    struct Multisampled {
        gl::Framebuffer framebuffer;
        gl::Renderbuffer color;
        gl::Renderbuffer depth;
    };

    void Allocate(bool smoothEdges);
    void AllocateSamples();
    void Copy(GLuint from, GLuint to) const;
    GLuint Framebuffer() const { return _framebuffer ? GLuint(*_framebuffer) : 0; }

    glm::ivec2 _size;
    std::optional<gl::Texture> _texture;          ///< None for the window.
    std::optional<gl::Framebuffer> _framebuffer;  ///< As well.
    std::optional<gl::Renderbuffer> _depth;       ///< Made for the first view drawn without samples.
    std::optional<Multisampled> _smooth;
};

}  // namespace engine
