#pragma once

#include "engine/scene/scene_object.h"
#include "game/model/plans/floor_plan.h"
#include "game/model/plans/level_theme.h"

namespace game {

/// The objects that take a level's colliders. Their layers and components say what it means to hit one.
struct LevelSolids {
    Ref<SceneObject> ground;
    Ref<SceneObject> walls;
    Ref<SceneObject> furniture;
    KR_FIELDS(ground, walls, furniture);
};

/// Raises the floors, walls and props of a plan, with their models under `scenery`. A plan always comes out the same.
void BuildLevel(const FloorPlan& plan, const LevelTheme& theme, const LevelSolids& solids, SceneObject& scenery);

}  // namespace game
