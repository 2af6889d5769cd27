#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A perspective view along its object's forward axis. It answers whether or not it is enabled.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are the same in pixels. The z of both
/// is the distance along the view: negative behind the camera, where x and y come out mirrored.
class Camera final : public Component {
public:
    /// From the bottom edge to the top one, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    /// Throws unless 0 < `nearest` < `farthest`.
    void SetClips(float nearest, float farthest);

    LayerMask SeenLayers() const { return {_layers.bits & ~_exceptLayers.bits}; }

    /// Of the running cameras without a target, the screen shows the highest, and of equals the last enabled.
    int Priority() const { return _priority; }

    /// Without one, the lighting's shows on the screen and nothing at all in a target.
    const std::optional<Color>& Background() const { return _background; }

    /// Where it draws instead of the screen.
    const Asset<RenderTexture>& Target() const { return _target; }

    /// That of its target, or of the screen.
    Vec2 PixelSize() const;
    float Aspect() const;

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }
    Frustum FrustumPlanes() const { return engine::FrustumPlanes(ViewProjection()); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }
    /// Starts at the camera's own position.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded(const Json&) { SetClips(_nearClip, _farClip); }

    /// Half the width and height that are seen at distance 1.
    Vec2 Spread() const;

    float _fieldOfView = 60;
    float _nearClip = 0.5f;
    float _farClip = 500;
    LayerMask _layers = LayerMask::Everything();
    LayerMask _exceptLayers;
    int _priority = 0;
    std::optional<Color> _background;
    Asset<RenderTexture> _target;
    KR_FIELDS(_fieldOfView, _nearClip, _farClip, _layers, _exceptLayers, _priority, _background, Optional(_target));
};

}  // namespace engine
