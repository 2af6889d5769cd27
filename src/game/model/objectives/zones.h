#pragma once

#include <vector>

#include "engine/core/ordered_set.h"
#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/ecs/trackable_timer.h"
#include "korvane/events/event.h"
#include "korvane/tags/tag.h"

namespace game {

struct InteractionZone {
    std::vector<KRTag> canInteractTags;
    float delayToCanInteract = 0;  ///< Seconds from entering.
    bool IsStartInteracted = false;
    bool IsCompleteInteracted = false;
    KR_FIELDS(canInteractTags, delayToCanInteract, IsStartInteracted, IsCompleteInteracted);
};

/// Someone has entered the target zone and waits out its delay. The zone counts it down itself.
struct InteractionZoneTimer : IKREcsRequest {
    float Timer = 0;  ///< Seconds left.
    PackedEntity InteractingPackedEntity;
};

/// On a zone, while anybody may use it.
struct CanInteract : IKRPoolRemove {
    OrderedSet<PackedEntity> InteractingPackedEntities;
};

/// Zones do not admit it yet, and it does not hand over its load.
struct IgnoreInteractTimer : IKREcsTimer {};

struct IgnoreUpgradeTimer : IKREcsTimer {};

/// The zone has a countdown that the interface shows.
struct Trackable {};

struct TrackableInteractionTimer : ITrackableTimer {};

/// The countdown runs only for someone who stands still.
struct InteractOnStay {};

/// On the zone itself, in the step in which its countdown ends.
struct CompleteInteractionRequest : IKREcsRequest {};

struct WithInteractingProgressBar {};

/// On a character: the progress of its interaction.
struct CircleFillProgressBar {
    Ref<Image> back;
    Ref<Image> fillImage;
    KR_FIELDS(back, fillImage);
};

/// The zone swells while someone is inside.
struct ZoneBounceScale {
    Ref<SceneObject> ViewHolder;
    Vec3 TargetScaleValue = kOne;
    float BounceSpeed = 0;
    bool IsBounced = false;
    KR_FIELDS(ViewHolder, TargetScaleValue, BounceSpeed, IsBounced);
};

/// The zone opens a screen.
struct InteractionZoneScreenUI {
    KREvent EventToOpenScreen;
    KREvent EventToCloseScreen;
    bool OpenEventSent = false;
    KR_FIELDS(EventToOpenScreen, EventToCloseScreen, OpenEventSent);
};

/// The zone poses whoever uses it.
struct InteractionZoneSetTransform {
    Vec3 position;
    bool positionRelativeToZone = false;
    Vec3 direction;
    bool parametersAlreadySet = false;
    KR_FIELDS(position, positionRelativeToZone, direction, parametersAlreadySet);
};

struct LobbyExitZone {};

struct SlidingDoor {
    float AnimationTime = 0;  ///< Seconds.
    Ref<SceneObject> DoorTransform;
    Ref<SceneObject> DoorClosePoint;
    Ref<SceneObject> DoorOpenPoint;
    bool IsOpened = false;
    KR_FIELDS(AnimationTime, DoorTransform, DoorClosePoint, DoorOpenPoint, IsOpened);
};

/// Whoever stands in it throws items at a target, one by one.
struct DropZone {
    Ref<SceneObject> dropTarget;
    float delayBetweenDrop = 0;  ///< Seconds.
    bool isDropScaled = false;   ///< The amounts grow with `step`.
    int step = 0;                ///< Throws so far.
    KR_FIELDS(dropTarget, delayBetweenDrop, isDropScaled, step);
};

/// Until the next throw of a drop zone, or the next medical drop.
struct DropDelayTimer : IKREcsTimer {};

/// One throw. The target is the entity of the zone's `dropTarget`.
struct DropRequest : IKREcsRequest {
    Vec3 StartPos;
    Vec3 TargetPos;
    KRTag ItemTag;
    int Value = 0;
    bool IsCustomDestroyDelay = false;
    float CustomDestroyDelay = 0;     ///< Seconds.
    PackedEntity ActorPackedEntity;   ///< The zone.
    PackedEntity SenderPackedEntity;  ///< The thrower.
};

struct PayZone {
    KRTag payTargetTag;
    KR_FIELDS(payTargetTag);
};

struct PayRequest : IKREcsRequest {
    KRTag payTargetTag;
};

}  // namespace game
