#pragma once

#include <vector>

#include "game/model/effects/vfx_spawn_data.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

/// It counts towards the objective.
struct MissionItem {};

struct Civilian {};

struct Bomb {
    std::vector<VFXSpawnData> DefuseVFX;
    Ref<SceneObject> BombGraphicOn;
    Ref<SceneObject> BombGraphicOff;
    KR_FIELDS(DefuseVFX, BombGraphicOn, BombGraphicOff);
};

struct BombData {
    Ref<SceneObject> ViewObject;
    KRTag ExplosionParticlesTag;
    KR_FIELDS(ViewObject, ExplosionParticlesTag);
};

/// It can be carried.
struct Draggable {};

/// Swapped when the item is taken.
struct ChangeGraphicData {
    Ref<SceneObject> FromGraphic;
    Ref<SceneObject> TargetGraphic;
    KR_FIELDS(FromGraphic, TargetGraphic);
};

/// On the item, once a carrier is chosen.
struct IsBusy {
    PackedEntity Owner;
};

/// On the item, while it is carried.
struct IsDragging {};

/// On the carrier: the item that it fetches or carries.
struct DragTarget {
    PackedEntity Target;
};

/// Where a carrier holds its load.
struct DragHolderPoint {
    Ref<SceneObject> TransformPoint;
    KR_FIELDS(TransformPoint);
};

struct StartDragRequest : IKREcsRequest {};
struct StopDragRequest : IKREcsRequest {};

/// Where carriers hand over their loads.
struct SaveCiviliansZone {};

/// On the carrier, once it has been sent to the evacuation point.
struct Saving : IKRPoolRemove {};

struct EvacuationZone {
    Ref<SceneObject> ThrowPoint;  ///< Where the loads fly to.
    KR_FIELDS(ThrowPoint);
};

struct SwatVan {
    bool IsDoorOpened = false;
    KR_FIELDS(IsDoorOpened);
};

}  // namespace game
