/*
 * Leads the player to targets that are off screen. Three systems share a base that pairs each main
 * camera with the border: one spawns an arrow for a target, one moves and turns it, one shrinks it
 * away. They are linked only by components on the arrow, with Follow naming the target and the
 * timers telling which tween is running. A fourth system, independent of the border, records
 * whether the goal of a hint is in view.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/prefabs.h"
#include "game/model/camera/camera.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/entity_search.h"
#include "game/services/core/screen_geometry.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/notification_systems.h"

namespace game {
namespace {

constexpr float kPopTime = 0.2f;  // seconds in which an arrow grows or shrinks

}  // namespace

/// Works on the arrows along the border, as each main camera sees their targets.
class NotificationArrowSystem : public GameSystem {
protected:
    // Empty when the target no longer exists; the arrow holds only a packed reference, so it can
    // outlive its target.
    std::optional<Entity> FollowedBy(Entity arrow) const { return Unpack(arrow.Get<Follow>().NotificationEntity); }

    /// Whether a main camera without a border is an error.
    virtual bool NeedsBorder() const { return true; }

private:
    Filter<With<CameraRef, MainCamera>> _cameras{*this};
    Filter<With<NotificationBorder>> _borders{*this};

    void Tick() final {
        for (Entity camera : _cameras) {
            const auto border = NeedsBorder() ? Single(_borders) : TrySingle(_borders);
            if (border) Handle(*camera.Get<CameraRef>().instance, RectTransform::Of(ObjectOf(*border)));
        }
    }

    virtual void Handle(const Camera& camera, RectTransform& border) const = 0;
};

/// Gives an arrow to each marked target that is out of sight.
class ActivateNotificationArrowSystem final : public NotificationArrowSystem {
    Filter<With<TargetNotificationActivated>> _targets{*this};
    Filter<With<NotificationArrow, Follow, Spawned>> _arrows{*this};

    void Handle(const Camera& camera, RectTransform& border) const override {
        for (Entity target : _targets) {
            if (!CanSpawn(target, camera, border)) continue;

            const Entity arrow = SpawnEntity(KRPrefabs::Other__Notification_Arrow, {.Parent = border.GetObject()});
            Tween::Scale(ObjectOf(arrow), 1, kPopTime).From(kZero).Ease(Ease::Linear);
            arrow.Add<Follow>().NotificationEntity = target.Pack();
            // While this timer is on the arrow, the deactivating system passes it over, so that
            // growing and shrinking never work on its scale together.
            StartTimer<SpawnDelayTimer>(arrow, kPopTime);
        }
    }

    bool CanSpawn(Entity target, const Camera& camera, RectTransform& border) const {
        return !IsTraceable(target) && !IsPointInside(border, camera, PositionOf(target));
    }

    // An arrow that is shrinking still counts. A target that leaves the view again in that time
    // gets a new arrow only when the old one is gone.
    bool IsTraceable(Entity target) const {
        const auto leadsThere = [target](const Follow& follow) { return follow.NotificationEntity == target.Pack(); };
        return GetSingleEntityWithCondition<Follow>(_arrows, leadsThere).has_value();
    }
};
KR_SYSTEM(ActivateNotificationArrowSystem);

/// Keeps each arrow at the point of the border that is nearest to its target, and turned towards it.
class ProcessNotificationArrowSystem final : public NotificationArrowSystem {
    static constexpr float kLeastOffset = 0.1f;  // pixels; nearer than this there is no direction to show

    Filter<With<NotificationArrow, Follow, Spawned>> _arrows{*this};

    bool NeedsBorder() const override { return false; }

    void Handle(const Camera& camera, RectTransform& border) const override {
        for (Entity arrow : _arrows) {
            const auto target = FollowedBy(arrow);
            // An arrow that has lost its target stays put until the deactivating system removes
            // it.
            if (!target) continue;
            Point(ObjectOf(arrow), Vec2(camera.WorldToScreenPoint(PositionOf(*target))), border);
            // Must follow Point, which turns the whole arrow; this sets the container upright
            // again.
            arrow.Get<NotificationArrow>().NonRotatingContainer->SetRotation(kIdentity);
        }
    }

    /// An arrow is drawn pointing up.
    static void Point(SceneObject& arrow, Vec2 screenPoint, const RectTransform& border) {
        const SceneObject& frame = border.GetObject();
        const Rect area = border.LocalRect();
        // Clamping is done in the border's own space, where its rectangle is aligned with the
        // axes. If that runs from (-400, -200) to (400, 200), a target at (900, 100) puts the
        // arrow at (400, 100).
        const Vec2 local = glm::clamp(Vec2(frame.InverseTransformPoint(Vec3(screenPoint, 0))), area.Min(), area.Max());
        const Vec2 place(frame.TransformPoint(Vec3(local, 0)));
        arrow.SetPosition(Vec3(place, 0));

        const Vec2 offset = screenPoint - place;
        // A target inside the border is not moved by the clamp, so the offset is about zero and
        // gives no angle; the arrow keeps its last rotation.
        if (Length(offset) < kLeastOffset) return;
        // atan2 measures from the right, while the arrow points up, hence the 90 degrees. A target
        // straight to the right gives 0 - 90 = -90, a clockwise quarter turn.
        arrow.SetRotation(FromEuler(0, 0, glm::degrees(std::atan2(offset.y, offset.x)) - 90));
    }
};
KR_SYSTEM(ProcessNotificationArrowSystem);

/// Shrinks away the arrows whose targets are in sight, dealt with or gone.
class DeactivateNotificationArrowSystem final : public NotificationArrowSystem {
    // Leaving out arrows with a DestroySelfRequest keeps the shrinking from starting afresh on
    // each tick.
    Filter<With<NotificationArrow, Follow, Spawned>, Without<SpawnDelayTimer, DestroySelfRequest>> _arrows{*this};

    void Handle(const Camera& camera, RectTransform& border) const override {
        for (Entity arrow : _arrows) {
            if (!CanDestroy(arrow, camera, border)) continue;
            Tween::Scale(ObjectOf(arrow), kZero, kPopTime).From(kOne).Ease(Ease::Linear).StopOnRelease(ObjectOf(arrow));
            // The delay equals the shrinking time, so the arrow is removed when its scale has
            // reached 0.
            arrow.Add<DestroySelfRequest>().Delay = kPopTime;
        }
    }

    // The target's existence and mark are tested first, because its position can be read only
    // while it exists.
    bool CanDestroy(Entity arrow, const Camera& camera, const RectTransform& border) const {
        const auto target = FollowedBy(arrow);
        if (!target || !target->Has<TargetNotificationActivated>()) return true;
        return IsPointInside(border, camera, PositionOf(*target));
    }
};
KR_SYSTEM(DeactivateNotificationArrowSystem);

/// Tells the arrows at the player's feet whether their goal is on screen.
class CheckArrowsTargetVisibilitySystem final : public GameSystem {
    Filter<With<HintTarget>> _hints{*this};
    Filter<With<CameraRef, MainCamera>> _cameras{*this};

    void Tick() override {
        for (Entity holder : _hints) {
            auto& hint = holder.Get<HintTarget>();
            const auto target = Unpack(hint.CurrentTargetPackedEntity);
            if (!target) {
                hint.TargetIsVisible = false;
            } else if (const auto camera = _cameras.First()) {
                hint.TargetIsVisible = Shows(*camera->Get<CameraRef>().instance, *target);
            }
        }
    }

    // Viewport coordinates run from 0 to 1 across the screen, and z is the distance in front of
    // the camera. A point behind it can still have x and y in range, as (0.5, 0.5, -3) does, so z
    // is tested too.
    static bool Shows(const Camera& camera, Entity target) {
        const auto* offset = target.TryGet<ViewOffset>();
        const Vec3 point = camera.WorldToViewportPoint(PositionOf(target) + (offset ? offset->Offset : kZero));
        return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z >= 0;
    }
};
KR_SYSTEM(CheckArrowsTargetVisibilitySystem);

}  // namespace game
