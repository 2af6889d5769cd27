/*
 * Draws into a texture through its own framebuffer or, when both are empty, into the window as
 * framebuffer 0. With smooth edges a view goes into multisampled buffers, which EndView averages
 * into the texture; otherwise it goes straight there. The order is therefore BeginView, EndView,
 * BeginOverlay, and then copying or reading. The constructor, WindowHasDepth and UseSamples bind
 * the previous drawing framebuffer again, while the methods that draw, copy or read leave their
 * own bound.
 */
#include "engine/render/render_target.h"

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

/// Nothing is drawn with a stencil, and depth alone is the cheaper to clear and test on a software rasteriser.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

/// To the bound framebuffer.
void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives ordinary storage, as BeginView needs beside the texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("The graphics driver cannot draw a picture of {}x{}", size.x, size.y);
    }
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, bool smoothEdges)
    : _size(size), _texture(std::in_place, size, GL_RGBA8), _framebuffer(std::in_place) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    Allocate(smoothEdges);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void RenderTarget::Allocate(bool smoothEdges) {
    const glm::ivec2 size = Size();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->Id(), 0);
    RequireComplete(size);
    // Clears the texture without changing the colour set by glClearColor. It has to come before
    // AllocateSamples, which binds another framebuffer.
    glClearBufferfv(GL_COLOR, 0, &kClear.r);
    if (smoothEdges) AllocateSamples();
}

bool RenderTarget::WindowHasDepth() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    return bits >= 16;
}

const gl::Texture& RenderTarget::Texture() const {
    if (!_texture) Fail("The window's picture is no texture");
    return *_texture;
}

void RenderTarget::UseSamples(bool smoothEdges) {
    if (IsWindow() && smoothEdges) Fail("The window's picture takes no samples of smooth edges");
    if (!smoothEdges) {
        _smooth.reset();
    } else if (!_smooth) {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        AllocateSamples();
        glBindFramebuffer(GL_FRAMEBUFFER, bound);
    }
}

// Leaves the new framebuffer bound, so callers must put the earlier one back. Both buffers need
// the same number of samples, or the framebuffer is incomplete.
void RenderTarget::AllocateSamples() {
    const glm::ivec2 size = Size();
    glBindFramebuffer(GL_FRAMEBUFFER, _smooth.emplace().framebuffer);
    Attach(_smooth->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    Attach(_smooth->depth, GL_DEPTH_ATTACHMENT, kDepthFormat, size, kSamples);
    RequireComplete(size);
}

void RenderTarget::BeginView(Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _smooth ? _smooth->framebuffer : Framebuffer());
    // Only a view drawn straight into the texture needs depth beside it; an interface drawn over it does not.
    if (!_smooth && !_depth && !IsWindow()) {
        Attach(_depth.emplace(), GL_DEPTH_ATTACHMENT, kDepthFormat, Size(), 0);
        RequireComplete(Size());
    }
    glViewport(0, 0, Size().x, Size().y);
    // glClear skips depth while depth writing is off, so this has to come before it.
    gl::State{.writesDepth = true}.Apply();
    // Premultiplies the colour but passes the alpha on unchanged: red 0.8 at alpha 0.5 is cleared
    // to 0.4 and 0.5.
    const Color color = background * background.a;
    glClearColor(color.r, color.g, color.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::EndView() {
    if (_smooth) Copy(_smooth->framebuffer, Framebuffer());
}

void RenderTarget::BeginOverlay() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::CopyInto(const RenderTarget& other) const {
    // Samples are averaged straight into a texture of the same size; scaling needs them averaged first, and so does
    // the window, whose format need not be the samples' own.
    const bool sameSize = other.Size() == Size();
    const bool averagesStraight = sameSize && !other.IsWindow();
    if (_smooth && !averagesStraight) Copy(_smooth->framebuffer, Framebuffer());
    // As long as there are samples, they are the source, and anything laid over the texture since
    // is not carried along. After DropSamples the texture itself is copied, overlay included.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _smooth && averagesStraight ? _smooth->framebuffer : Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.Framebuffer());
    const GLenum filter = sameSize ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, other.Size().x, other.Size().y, GL_COLOR_BUFFER_BIT, filter);
}

void RenderTarget::CopyToWindow() const {
    // Takes the texture and not the samples, so EndView must have run.
    if (!IsWindow()) Copy(Framebuffer(), 0);
}

void RenderTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture RenderTarget::Read() const {
    Picture picture(Size().x, Size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    // Rows arrive bottom first, as Picture keeps them. Four bytes a pixel also suit OpenGL's
    // default row alignment at any width.
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

}  // namespace engine
