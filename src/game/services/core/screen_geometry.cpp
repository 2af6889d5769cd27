/*
 * Tells tablets from phones, and relates world points and rectangles to each other through screen
 * coordinates, which they all share.
 */
#include "game/services/core/screen_geometry.h"

#include "engine/device/screen.h"

namespace game {

bool IsTablet() {
    constexpr float kLargestPhone = 6.5f;  // inches of diagonal
    constexpr float kPhoneAspect = 1.777f;
    const Vec2 size = Screen::Size();
    const float aspect = std::max(size.x, size.y) / std::min(size.x, size.y);
    // 2048 by 1536 at 264 pixels per inch gives 2560 / 264, about 9.7 inches, and an aspect of
    // 1.33: a tablet.
    return Length(size) / Screen::Density() > kLargestPhone && aspect < kPhoneAspect;
}

bool IsPointInside(const RectTransform& rect, const Camera& camera, Vec3 worldPoint) {
    const std::optional<Vec2> local = rect.ScreenToLocal(Vec2(camera.WorldToScreenPoint(worldPoint)));
    const Rect area = rect.LocalRect();
    return local && glm::clamp(*local, area.Min(), area.Max()) == *local;
}

Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const SceneObject& object = to.GetObject();
    // Without a mapped point the offset is zero, and `to` keeps its position.
    const Vec2 offset = to.ScreenToLocal(from.ScreenRect().Center()).value_or(Vec2());
    // The offset is in the space of `to` itself, so its scale and then its rotation bring it into
    // the parent's.
    return to.AnchoredPosition() + Vec2(object.LocalRotation() * (object.LocalScale() * Vec3(offset, 0)));
}

}  // namespace game
