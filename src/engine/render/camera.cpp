/*
 * Works out a camera's view and projection matrices and converts points between world, viewport
 * and screen. Both rest on the same Spread, so that points and picture agree. A camera is listed
 * in the Stage while it is enabled.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Camera::SetClips(float nearest, float farthest) {
    if (nearest <= 0 || farthest <= nearest) Fail("nearClip must lie between 0 and farClip");
    _nearClip = nearest;
    _farClip = farthest;
}

Vec2 Camera::PixelSize() const { return _target ? Vec2(_target->Size()) : Screen::Size(); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::Spread() const {
    // The clamp keeps the tangent finite and above 0. At 60 degrees and an aspect of 2 this gives
    // about 1.155 by 0.577.
    return Vec2(Aspect(), 1) * std::tan(Clamp(_fieldOfView, 1.0f, 179.0f) * 0.5f * kDegToRad);
}

Mat4 Camera::View() const {
    const Quat back = Inverse(GetObject().Rotation());
    return Compose(back * -GetObject().Position(), back, kOne);
}

Mat4 Camera::Projection() const {
    const Vec2 spread = Spread();
    const float range = _farClip - _nearClip;
    // Written column by column. The view looks along +z, which becomes w, so depth runs from -1 at
    // the near clip to 1 at the far one.
    return {Vec4(1 / spread.x, 0, 0, 0), Vec4(0, 1 / spread.y, 0, 0), Vec4(0, 0, (_farClip + _nearClip) / range, 1),
            Vec4(0, 0, -2 * _farClip * _nearClip / range, 0)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(GetObject().Rotation()) * (world - GetObject().Position());
    // Avoids dividing by zero in the camera's own plane; the z returned is still the true one.
    const float depth = std::abs(local.z) < kTinyLength ? kTinyLength : local.z;
    return {Vec2(local) / (Spread() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f) * Spread(), 1) * viewport.z;
    return GetObject().Position() + GetObject().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 local((screen / PixelSize() * 2.0f - 1.0f) * Spread(), 1);
    return {GetObject().Position(), GetObject().Rotation() * local};
}

void Camera::OnEnable() { Stage::Get().cameras.Add(*this); }
void Camera::OnDisable() { Stage::Get().cameras.Remove(*this); }

}  // namespace engine
