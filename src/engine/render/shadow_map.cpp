#include "engine/render/shadow_map.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Heights. Nothing outside them casts a shadow, and a camera that looks down gets none on what is above the middle one.
constexpr float kLowest = -4, kTallestReceiver = 8, kHighest = 60;
constexpr float kSizeStep = 8;         // The box grows in steps, since every change makes the shadows' edges crawl.
constexpr float kLeastDescent = 0.2f;  // Of the sun's direction; a lower sun would cast endless shadows.

/// Gives the x and z at which a point's shadow meets the ground, and how far below the ground the point is.
/// The map's pixels then line up with the world's axes, and so the shadows of walls have no steps.
Mat4 OntoGround(Vec3 sunlight) {
    const Vec2 drift = Vec2(sunlight.x, sunlight.z) / std::max(-sunlight.y, kLeastDescent);
    return {Vec4(1, 0, 0, 0), Vec4(drift, -1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1)};
}

/// The box round the part of the view that is near the ground.
Bounds SeenFromSun(const Camera& camera, float distance, const Mat4& ontoGround) {
    const Vec3 eye = camera.GetObject().Position();
    std::optional<Bounds> box;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 end = camera.ViewportToWorldPoint({corner, std::min(distance, camera.FarClip())});
        const bool descends = end.y < eye.y && eye.y > 0;
        const auto fractionAt = [&](float height) { return InverseLerp(eye.y, end.y, height); };
        for (const float fraction : {descends ? fractionAt(kTallestReceiver) : 0, descends ? fractionAt(0) : 1}) {
            const Vec3 point = MultiplyPoint(ontoGround, Lerp(eye, end, fraction));
            if (!box) box = {point, kZero};
            box->Encapsulate(point);
        }
    }
    return *box;
}

}  // namespace

SunView SunView::Covering(const Camera& camera, const Daylight& daylight) {
    const Mat4 ontoGround = OntoGround(daylight.sunAngles * kForward);
    const Bounds seen = SeenFromSun(camera, daylight.shadowDistance, ontoGround);
    const Vec2 size = glm::ceil(Vec2(seen.Size()) / kSizeStep + 0.25f) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(ShadowMap::kDrawnSide);
    // The box moves by whole pixels, so that the edges stand still while the camera pans.
    const Vec3 center(glm::round(Vec2(seen.center) / texel) * texel, -0.5f * (kLowest + kHighest));
    const Vec3 scale = 2.0f / Vec3(size, kHighest - kLowest);
    return {Compose(-center * scale, kIdentity, scale) * ontoGround, std::max(texel.x, texel.y)};
}

ShadowMap::ShadowMap() {
    _depth.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _stillFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _stillDepth.Id(), 0);
}

Mat4 ShadowMap::ToTexture(const SunView& sun) {
    constexpr float kDrawnHalf = 0.5f * kDrawnSide / kSide;
    return Compose(Vec3(0.5f), kIdentity, {kDrawnHalf, kDrawnHalf, 0.5f}) * sun.viewProjection;
}

void ShadowMap::Begin() { Begin(_framebuffer); }

glm::ivec4 ShadowMap::AreaOf(const Bounds& box, const SunView& sun) {
    Vec2 low(kSide), high(0);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec4 seen = sun.viewProjection * Vec4(box.center + box.extents * sign, 1);
        const Vec2 pixel = 1.0f + (Vec2(seen) * 0.5f + 0.5f) * static_cast<float>(kDrawnSide);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel beyond, since rasterising reaches the pixels that a box's edge only touches.
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low)) - 2, 0, kSide);
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::ceil(high)) + 2, 0, kSide);
    return {first, end};
}

void ShadowMap::BeginStill() { Begin(_stillFramebuffer); }

void ShadowMap::Begin(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::State{.writesDepth = true}.Apply();
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(1, 1, kDrawnSide, kDrawnSide);
}

void ShadowMap::BeginFromStill(glm::ivec4 area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    if (area.x < area.z && area.y < area.w) {
        glBlitFramebuffer(area.x, area.y, area.z, area.w, area.x, area.y, area.z, area.w, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(1, 1, kDrawnSide, kDrawnSide);
}

}  // namespace engine
