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
    const gl::Texture& Texture() const { return _depth; }

private:
    gl::Texture _depth{{kSide, kSide}, GL_DEPTH_COMPONENT16};
    gl::Framebuffer _framebuffer;
};

}  // namespace engine
