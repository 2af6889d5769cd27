#pragma once

#include "engine/math/plane.h"
#include "engine/render/gl.h"

namespace engine {

class Camera;
struct Daylight;

/// The box in which shadows are cast, as the sun sees it.
struct SunView {
    /// Holds what the camera sees above the ground, up to the shadow distance.
    static SunView Covering(const Camera& camera, const Daylight& daylight);

    Mat4 viewProjection;
    float texel = 0;  ///< The width of one pixel of the map, in world units.
};

/// How far the sunlight gets.
class ShadowMap {
public:
    static constexpr int kSide = 1024;
    /// All but a rim, which stays clear so that whatever is outside the box is lit.
    static constexpr int kDrawnSide = kSide - 2;

    ShadowMap();

    /// From the world to the texture's coordinates and depth.
    static Mat4 ToTexture(const SunView& sun);

    /// Binds it for drawing, and clears it.
    void Begin();
    /// Binds for drawing a second map of the casters that stand still, and clears it; the map itself is left as it was.
    void BeginStill();
    /// Binds the map for drawing, with what the second one holds within `area` (pixels of the map, from its lowest
    /// corner to the highest); outside it the map is left as it was.
    void BeginFromStill(glm::ivec4 area = {0, 0, kSide, kSide});
    /// The pixels of the map that a box can darken, as in BeginFromStill.
    static glm::ivec4 AreaOf(const Bounds& box, const SunView& sun);
    const gl::Texture& Texture() const { return _depth; }

private:
    static void Begin(GLuint framebuffer);

    gl::Texture _depth{{kSide, kSide}, GL_DEPTH_COMPONENT16};
    gl::Framebuffer _framebuffer;
    gl::Texture _stillDepth{{kSide, kSide}, GL_DEPTH_COMPONENT16};
    gl::Framebuffer _stillFramebuffer;
};

}  // namespace engine
