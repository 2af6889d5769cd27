#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/ecs/trackable_timer.h"
#include "korvane/tags/tag.h"

namespace game {

struct Pickup {
    int Value = 0;
    float Time = 0;  ///< Seconds that it takes to pick up.
    bool IsPickup = false;
    KR_FIELDS(Value, Time, IsPickup);
};

/// It flies to the player's CollectItemsZone.
struct Collectable {};

struct CollectItemsZone {
    float PickupMoveTime = 0;  ///< Seconds.
    Curve MoveHeightCurve;     ///< Height by the seconds flown.
    KR_FIELDS(PickupMoveTime, MoveHeightCurve);
};

struct PickupObserver : IKRPoolRemove {
    PackedEntity PickupOwner;  ///< Who is picking it up.
};

/// The tags of those who may take it, the preferred first.
struct PickupObserverPriorityList {
    std::vector<KRTag> Value;
    KR_FIELDS(Value);
};

struct PickupTarget : IKRPoolRemove {
    PackedEntity TargetPackedEntity;
};

struct PickupAction {};
struct TrackablePickupTimer : ITrackableTimer {};

/// Its timer keeps its time while the picker is away.
struct SaveProgress {};

struct Pickupped : IKRPoolRemove {};
struct PickupForbidden : IKRPoolRemove {};

/// A fresh drop cannot be taken yet.
struct IgnorePickUpTimer : IKREcsTimer, IKRPoolRemove {};

struct PickupFailedTimer : IKREcsTimer, IKRPoolRemove {
    KRTag itemTag;
};

/// The flight of something that was collected.
struct StackMove : IKRPoolRemove {
    bool DestroyOnComplete = false;
    Ref<SceneObject> TargetPoint;
    float Timer = 0;     ///< Seconds so far.
    float MaxTimer = 0;  ///< Seconds.
    Curve MoveCurve;     ///< Height by the seconds flown.
    Vec3 TargetScale;
    std::optional<Vec3> StartPosition;  ///< The three are set in the first step.
    std::optional<Quat> StartRotation;
    std::optional<Vec3> StartScale;
};

struct StackAddItem : IKRPoolRemove {};

struct Inventory : IKRPoolRestore {
    std::vector<KRTag> itemTag;
    float pickupTime = 0;  ///< Seconds.
    Ref<SceneObject> targetTransform;
    Curve moveCurve;
    bool isServiceInventory = false;
    KR_FIELDS(itemTag, pickupTime, targetTransform, moveCurve, isServiceInventory);
};

struct Capacity {
    int maxValue = 0;
    int currentValue = 0;
    KR_FIELDS(maxValue, currentValue);
};

}  // namespace game
