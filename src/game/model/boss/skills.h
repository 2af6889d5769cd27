/*
 * Holds the component data of the three boss skills: dash, phantoms and teleport. Each skill has a
 * main component, whose settings are copied in by its part in boss_parts.h, and smaller ones
 * beside it for timers, markers and scene references. The components hold data only and have no
 * behaviour of their own.
 */
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/model/definition_marks.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

struct DashSkillComponent : IKRPoolRemove, ISkillComponent {
    float DashSpeed = 0;             ///< Metres per second.
    float DashPreparationDelay = 0;  ///< Seconds of wind-up.
    float DashDuration = 0;          ///< Seconds.
    float DashDelay = 0;             ///< Seconds between dashes.
    // Not touched by the part's Fill, so it is false again whenever Create sets the component
    // anew.
    bool IsInitialized = false;
};

struct DashActivated : IKRPoolRemove {
    Vec3 TargetDirection;
    float SavedMovementSpeed = 0;
};

// Has KR_FIELDS, unlike the skill components: its reference can be read from content, while theirs
// are filled in code.
struct DashDamageZone {
    Ref<SceneObject> Instance;
    KR_FIELDS(Instance);
};

struct DashEffectRef {
    Ref<SceneObject> PreparationEffectObject;
    Ref<SceneObject> ActiveEffectObject;
    KR_FIELDS(PreparationEffectObject, ActiveEffectObject);
};

/// Until the next dash.
struct DashPreparationTime : IKREcsTimer {};

struct DashDurationTimer : IKREcsTimer {};

/// The wind-up.
struct DashDelay : IKREcsTimer {};

struct SpawnPhantomsSkillComponent : IKRPoolRemove, ISkillComponent {
    float CommonDelay = 0;       ///< Seconds.
    float PreparingDelay = 0;    ///< Seconds.
    float DisappearingTime = 0;  ///< Seconds.
    KRTag VfxPreparingTag;
    KRTag VfxDisappearTag;
    KRTag VfxPhantomSpawnTag;
    KRTag SfxPreparingTag;
    KRTag SfxPhantomSpawnTag;
    KRTag EnemySpawnTag;
    int EnemyLevel = 0;
    bool IsInitialized = false;
};

struct SpawnPhantomPoints {
    std::vector<Ref<SceneObject>> Points;
    KR_FIELDS(Points);
};

/// Until the skill's next state.
struct SpawnPhantomActionTime : IKREcsTimer {};

// This marker and the next have no data; being present on an entity is all they tell.
struct SpawnPhantomsPreparing : IKRPoolRemove {};
struct SpawnPhantomsDisappearing : IKRPoolRemove {};

struct TeleportSkillComponent : IKRPoolRemove, ISkillComponent {
    float Delay = 0;  ///< Seconds.
    KRTag DisappearVfxTag;
    KRTag AppearVfxTag;
    KRTag TeleportSFXTag;
    bool IsInitialized = false;
    // Reset with the component, so the last point is not remembered across a new Create.
    PackedEntity LastPointEntity;  ///< Never chosen twice in a row.
};

struct TeleportTargetPoint {};
struct TeleportDelay : IKREcsTimer {};

}  // namespace game
