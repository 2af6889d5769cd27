#pragma once

#include <vector>

#include "engine/core/ordered_set.h"
#include "engine/tween/ease.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct Door {
    Ref<SceneObject> forwardContactPoint;
    Ref<SceneObject> backwardContactPoint;
    Ref<ParticleSystem> doorFlameFX;
    std::vector<Ref<SceneObject>> movementBlockBorders;  ///< They bar the way while it stands.
    KR_FIELDS(forwardContactPoint, backwardContactPoint, Optional(doorFlameFX), movementBlockBorders);
};

struct Wall {
    Ref<SceneObject> forwardContactPoint;
    Ref<SceneObject> backwardContactPoint;
    std::vector<Ref<SceneObject>> movementBlockBorders;  ///< They bar the way while it stands.
    KRPrefab damagableExplosion;
    KR_FIELDS(forwardContactPoint, backwardContactPoint, movementBlockBorders, damagableExplosion);
};

/// The blast that throws the pieces of a door or wall.
struct Explosive {
    float force = 0;
    float upDirectionForce = 0;
    ForceMode mode{};
    float playerAnglePosition = 0;  ///< Degrees. Tells on which side the player stood.
    KR_FIELDS(force, upDirectionForce, mode, playerAnglePosition);
};

struct DestructibleGraphic {
    Ref<SceneObject> wholeGraphic;
    Ref<SceneObject> destroyedContent;
    Ref<Rigidbody> wholePhysicPart;
    std::vector<Ref<Rigidbody>> destroyedPhysicsParts;
    KR_FIELDS(wholeGraphic, destroyedContent, Optional(wholePhysicPart), destroyedPhysicsParts);
};

/// A flying door breaks on whatever has one of the tags.
struct DestroyDoorOnContact {
    Ref<SceneObject> root;
    std::vector<KRTag> tagsToContact;
    KR_FIELDS(root, tagsToContact);
};

/// Scenery that breaks when it is damaged.
struct InteractiveEnvir {};

/// A room that is hidden until it is breached.
struct ClosedArea {
    float openDuration = 0;  ///< Seconds.
    Ease ease = Ease::Unset;
    OrderedSet<PackedEntity> HiddenObjectsInArea;
    KR_FIELDS(openDuration, ease);
};

/// What a door, wall or restricted zone opens.
struct UnlockClosedArea {
    KRTag areaTag;                 ///< The area that guidance takes it to lead to.
    std::vector<KRTag> areasTags;  ///< The areas that open.
    KR_FIELDS(areaTag, areasTags);
};

struct UnlockClosedAreaRequest : IKREcsRequest {
    std::vector<KRTag> areasTags;
};

/// What it spawns or points at waits in that closed area.
struct AttachToArea {
    KRTag areaTag;
    KR_FIELDS(areaTag);
};

struct AttachToAreaRequest : IKREcsRequest {
    KRTag areaTag;
};

/// The sign over an enemy that waits in a closed area.
struct AttentionSignLink : IKRPoolRemove {
    PackedEntity signPackedEntity;
};

}  // namespace game
