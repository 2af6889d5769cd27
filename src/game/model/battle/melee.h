#pragma once

#include "engine/core/ordered_set.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

struct MeleeWeaponLink {
    PackedEntity PackedMeleeWeapon;
};

struct WeaponOwnerLink {
    Ref<SceneObject> owner;
    KR_FIELDS(owner);
};

/// Whom the current swing has hit already.
struct HitResult {
    OrderedSet<PackedEntity> HittedEntities;
};

/// Shows during a swing.
struct HitEffectRef {
    Ref<SceneObject> EffectObject;
    KR_FIELDS(EffectObject);
};

struct Tool {};

// A swing's animation puts these on the character itself.

/// The weapon starts to hurt.
struct ChangeHitAvailableStatusRequest : IKREcsRequest {};

/// The weapon stops hurting.
struct ChangeHitNonAvailableStatusRequest : IKREcsRequest {};

struct StartToolSwingRequest : IKREcsRequest {};
struct CompleteToolSwingRequest : IKREcsRequest {};

}  // namespace game
