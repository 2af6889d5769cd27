/*
 * Works out where guidance for the player is on the screen, and which of several places covers the
 * least of it. GuidanceOnScreen refills a list of screen rectangles, most of them found by
 * projecting the bounds of renderers through the main camera. ClearestPlace then compares the
 * places by how many of those rectangles they overlap. The list has to be refilled before places
 * are compared, as it does not follow the objects by itself.
 */
#include "game/views/common/guidance_on_screen.h"

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "game/model/camera/camera.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"

namespace game {
namespace {

/// Widens `drawn` by what the renderer draws, when it is enabled and shown.
void Widen(std::optional<Rect>& drawn, const Renderer& renderer, const Camera& camera) {
    if (!renderer.IsEnabled() || !renderer.GetObject().IsActiveInHierarchy()) return;
    const std::optional<Rect> own = DrawnOnScreen(renderer.WorldBounds(), camera);
    if (!own) return;
    drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), own->Min()), glm::max(drawn->Max(), own->Max())) : own;
}

/// What the renderers below `object` draw, but for those within the two objects left out. The tree is walked in
/// place, as this is asked in every frame.
template <class Kind = Renderer>
std::optional<Rect> Drawn(const SceneObject& object, const Camera& camera, const SceneObject* except1 = nullptr,
                          const SceneObject* except2 = nullptr) {
    // Asks about the ancestors too, which the walk down from here would not see.
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    std::optional<Rect> drawn;
    object.VisitTree(Inactive::Skip, [&](SceneObject& own) {
        // Passes over this object alone, but its children are within the same exception and are
        // passed over in their turn.
        if ((except1 && own.IsWithin(*except1)) || (except2 && own.IsWithin(*except2))) return;
        for (const std::unique_ptr<Component>& component : own.Components()) {
            if (const auto* renderer = dynamic_cast<const Kind*>(component.get())) Widen(drawn, *renderer, camera);
        }
    });
    return drawn;
}

void Add(std::vector<Rect>& to, const std::optional<Rect>& rect) {
    if (rect) to.push_back(*rect);
}

// Null when the entity is gone or has no TransformRef, so callers can pass on a stale target
// without asking first.
Ref<SceneObject> ObjectOf(World& world, PackedEntity packed) {
    const std::optional<Entity> entity = world.Unpack(packed);
    const auto* transform = entity ? entity->TryGet<TransformRef>() : nullptr;
    return transform ? transform->instance : nullptr;
}

}  // namespace

// Gives the upright rectangle round the projected box, or nothing when the whole box lies before
// the near plane. It is not clipped to the screen, so a box off to the side gives a rectangle
// outside it.
std::optional<Rect> DrawnOnScreen(const Bounds& bounds, const Camera& camera) {
    std::array<Vec3, 8> corners;
    std::array<float, 8> depths;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the sides: corner 5, binary 101, is at +x, -y and
        // +z.
        const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        corners[corner] = bounds.center + sign * bounds.extents;
        depths[corner] = camera.WorldToViewportPoint(corners[corner]).z;
    }
    // The box is cut where it passes the near plane, so that what lies behind the camera does not spread its
    // corners' images over the whole screen.
    const float near = camera.NearClip();
    std::optional<Rect> drawn;
    const auto take = [&](Vec3 point) {
        const Vec2 flat(camera.WorldToScreenPoint(point));
        drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), flat), glm::max(drawn->Max(), flat))
                      : Rect::FromMinMax(flat, flat);
    };
    for (int corner = 0; corner < 8; ++corner) {
        if (depths[corner] >= near) take(corners[corner]);
        // Flipping one bit leads to the neighbour along one edge: 5 and 2 give 7.
        for (const int axis : {1, 2, 4}) {
            const int other = corner ^ axis;
            // Skipping the lower neighbour takes each of the 12 edges once. Edges with both ends
            // on the same side of the near plane need no cut.
            if (other < corner || (depths[corner] >= near) == (depths[other] >= near)) continue;
            // With the plane at 0.3 and depths of 0.1 and 1.1, the cut is at t = 0.2. The divisor
            // is not zero, as the two ends lie on different sides of the plane.
            const float t = (near - depths[corner]) / (depths[other] - depths[corner]);
            take(corners[corner] + (corners[other] - corners[corner]) * t);
        }
    }
    return drawn;
}

std::optional<Rect> DrawnOnScreen(const std::vector<Ref<Renderer>>& renderers, const Camera& camera) {
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : renderers) Widen(drawn, *renderer, camera);
    return drawn;
}

void GuidanceOnScreen(World& world, std::vector<Rect>& guidance) {
    // Emptied before the camera is looked for, so that an early return leaves no rectangles of an
    // earlier frame.
    guidance.clear();
    const EntitySet cameras = world.Query<With<CameraRef, MainCamera>>();
    // Without exactly one main camera there is no single view to project into, and the list stays
    // empty.
    const Ref<Camera> camera = cameras.Count() == 1 ? cameras.First()->Get<CameraRef>().instance : nullptr;
    if (!camera || !camera->IsEnabled()) return;
    for (const Entity player : world.Query<With<Player, HintTarget, TransformRef, Spawned>>()) {
        const HintTarget& hint = player.Get<HintTarget>();
        const SceneObject& body = *player.Get<TransformRef>().instance;
        // The body alone: the ring at its feet and the signs over it are no harm to cover for a moment.
        Add(guidance,
            Drawn<ModelRenderer>(body, *camera, hint.TutorialArrowTransform.Get(), hint.HintArrowTransform.Get()));
        if (hint.TutorialArrowTransform) Add(guidance, Drawn(*hint.TutorialArrowTransform, *camera));
        if (const Ref<SceneObject> goal = ObjectOf(world, hint.CurrentTargetPackedEntity)) {
            Add(guidance, Drawn(*goal, *camera));
        }
    }
    for (const Entity holder : world.Query<With<ArrowHolder>>()) {
        if (const Ref<SceneObject> arrow = holder.Get<ArrowHolder>().PointArrow) Add(guidance, Drawn(*arrow, *camera));
    }
    for (const Entity target : world.Query<With<TargetNotificationActivated>>()) {
        if (const Ref<SceneObject> marker =
                ObjectOf(world, target.Get<TargetNotificationActivated>().NotificatorPackedEntity)) {
            Add(guidance, Drawn(*marker, *camera));
        }
    }
    for (const Entity arrow : world.Query<With<NotificationArrow, TransformRef, Spawned>>()) {
        SceneObject& object = *arrow.Get<TransformRef>().instance;
        // These arrows are part of the interface and have a screen rectangle of their own, so
        // nothing is projected.
        if (object.IsActiveInHierarchy()) guidance.push_back(RectTransform::Of(object).ScreenRect());
    }
}

// Counts rectangles, not area: one that is barely overlapped weighs as much as one that is hidden
// entirely.
int CoveredBy(const Rect& rect, const std::vector<Rect>& guidance) {
    return static_cast<int>(std::ranges::count_if(guidance, [&](const Rect& part) { return rect.Overlaps(part); }));
}

Ref<RectTransform> ClearestPlace(const std::vector<Ref<RectTransform>>& places, const std::vector<Rect>& guidance,
                                 const Ref<RectTransform>& current) {
    Ref<RectTransform> best;
    int fewest = std::numeric_limits<int>::max();
    for (const Ref<RectTransform>& place : places) {
        const int covered = CoveredBy(place->ScreenRect(), guidance);
        // On a tie the current place wins, which keeps it from jumping about, and otherwise the
        // first listed. With counts of 2, 1 and 1 the third is chosen if it is current, else the
        // second. An empty list of places gives null.
        if (covered < fewest || (covered == fewest && place == current)) {
            best = place;
            fewest = covered;
        }
    }
    return best;
}

}  // namespace game
