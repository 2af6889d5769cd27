#pragma once

#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct WeaponContainer {
    PackedEntity CurrentWeaponPackedEntity;
};

struct WeaponSettings {
    KRPrefab projectilePrefab;
    Ref<SceneObject> shootPoint;  ///< Where shots and aiming rays start.
    KR_FIELDS(projectilePrefab, shootPoint);
};

/// A held weapon. Its holder makes no melee attacks.
struct WeaponGraphic {
    Ref<SceneObject> graphicTransform;
    Vec3 vectorUp;
    KR_FIELDS(graphicTransform, vectorUp);
};

struct SFXOnShot {
    KRTag SFXTag;
    KR_FIELDS(SFXTag);
};

/// The target is the shooter.
struct ShotRequest : IKREcsRequest {};

/// Until the next shot.
struct AttackCooldown : IKREcsTimer, IKRPoolRemove {};

/// Shows the cooldown.
struct AttackIndicator {
    Ref<Image> root;  ///< Shows while there is a target.
    Ref<Image> indicator;
    KR_FIELDS(root, indicator);
};

/// Its shots wait for an event of its animation.
struct AnimationDrivenShooting {};

/// That event, on the character itself.
struct ShotAvailableStatusRequest : IKREcsRequest {};

/// The shot is a critical hit.
struct Critical : IKRPoolRemove {};

/// It may shoot while it carries something.
struct MobilityFireAvailable {};

struct Reloading {};
struct WeaponReloadTimer : IKREcsTimer, IKRPoolRemove {};

/// Reloads in a lull.
struct AutoReload {
    float DelayWithoutAim = 0;  ///< Seconds without a target.
    float PercentToReload = 0;  ///< With at most this part of the clip left, from 0 to 1.
    float CurrentDelay = 0;     ///< Seconds so far.
    KR_FIELDS(DelayWithoutAim, PercentToReload);
};

}  // namespace game
