#pragma once

#include "engine/ecs/entity.h"
#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "game/model/spawning/spawn_data.h"

namespace game {

/// On the circle, at height 0; or, with `half`, on its half towards `front`, at the height of the centre.
Vec3 DrawPointAround(Vec3 center, float radius, bool half, Vec3 front);

/// Hops or slides to a world point, as `anim` says, starting after `delay` seconds.
void ThrowByTween(SceneObject& object, Vec3 landing, const SpawnAnimData& anim, float delay);

/// Launches the entity's rigid body from where it is, tumbling.
void ThrowByPhysics(Entity thrown, Vec3 landing, float power);

}  // namespace game
