#include "engine/render/shadow_map.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kGround = -0.5f;       // Nothing lower than this needs shadows.
constexpr float kTallestReceiver = 8;  // Nor anything higher, when the camera looks down on it.
constexpr float kCasterReach = 60;     // How far towards the sun a caster may be.
constexpr float kSizeStep = 8;         // The box grows in steps, since every change makes the shadows' edges crawl.

/// The box round the part of the view that is near the ground, in the frame that `toSun` turns into.
Bounds SeenFromSun(const Camera& camera, float distance, Quat toSun) {
    const Vec3 eye = camera.GetObject().Position();
    std::optional<Bounds> box;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec3 end = camera.ViewportToWorldPoint({corner, std::min(distance, camera.FarClip())});
        for (const float height : {kGround, kTallestReceiver}) {
            const bool descends = end.y < eye.y && eye.y > kGround;
            const float fraction = descends ? InverseLerp(eye.y, end.y, height) : height == kGround ? 1 : 0;
            const Vec3 point = toSun * Lerp(eye, end, fraction);
            if (!box) box = {point, kZero};
            box->Encapsulate(point);
        }
    }
    return *box;
}

}  // namespace

SunView SunView::Covering(const Camera& camera, const Daylight& daylight) {
    const Quat toSun = Inverse(daylight.sunAngles);
    const Bounds seen = SeenFromSun(camera, daylight.shadowDistance, toSun);
    const Vec2 size = glm::ceil(Vec2(seen.Size()) / kSizeStep + 0.25f) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(ShadowMap::kDrawnSide);
    // The box moves by whole pixels, so that the edges stand still while the camera pans.
    const Vec3 center(glm::round(Vec2(seen.center) / texel) * texel, seen.center.z - kCasterReach * 0.5f);
    const Vec3 scale = 2.0f / Vec3(size, seen.Size().z + kCasterReach + kSizeStep);
    return {Compose(-center * scale, kIdentity, scale) * glm::mat4_cast(toSun), std::max(texel.x, texel.y)};
}

ShadowMap::ShadowMap() {
    _depth.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

Mat4 ShadowMap::ToTexture(const SunView& sun) {
    constexpr float kDrawnHalf = 0.5f * kDrawnSide / kSide;
    return Compose(Vec3(0.5f), kIdentity, {kDrawnHalf, kDrawnHalf, 0.5f}) * sun.viewProjection;
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl::State{.writesDepth = true}.Apply();
    glClear(GL_DEPTH_BUFFER_BIT);
    glViewport(1, 1, kDrawnSide, kDrawnSide);
}

}  // namespace engine
