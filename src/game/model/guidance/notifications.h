#pragma once

#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"

namespace game {

/// An arrow at the screen's edge points at it.
struct TargetNotification : IKRPoolRestore {
    KRPrefab NotificationPrefab;
    bool HasForceActivateTimer = false;
    int ForceActivateTimer = 0;  ///< Seconds.
    bool Activated = false;
    KR_FIELDS(NotificationPrefab, HasForceActivateTimer, ForceActivateTimer, Activated);
};

struct TargetNotificationActivated : IKRPoolRemove {
    PackedEntity NotificatorPackedEntity;
};

struct TargetNotificatorActivationTimer : IKREcsTimer {};

/// That timer has been started.
struct TargetNotificatorTimerActivated : IKRPoolRemove {};

struct DeactivateTargetNotificationRequest : IKREcsRequest {};

struct NotificationArrow {
    Ref<SceneObject> NonRotatingContainer;
    KR_FIELDS(NonRotatingContainer);
};

/// The rectangle along which the arrows slide.
struct NotificationBorder {};

/// Ties an arrow to what it points at.
struct Follow : IKRPoolRemove {
    PackedEntity NotificationEntity;
};

/// Moves the point that arrows aim at.
struct ViewOffset {
    Vec3 Offset;
    KR_FIELDS(Offset);
};

/// The arrows at the player's feet.
struct HintTarget {
    Ref<SceneObject> TutorialArrowTransform;
    Ref<SceneObject> HintArrowTransform;
    float MinHintShowDistance = 0;  ///< Metres.
    bool TargetIsVisible = false;
    PackedEntity CurrentTargetPackedEntity;
    KR_FIELDS(TutorialArrowTransform, HintArrowTransform, MinHintShowDistance, TargetIsVisible);
};

/// The arrow that hovers over the goal.
struct ArrowHolder {
    Ref<SceneObject> PointArrow;
    KR_FIELDS(PointArrow);
};

}  // namespace game
