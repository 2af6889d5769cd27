#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"
#include "game/ids/namespace.h"

namespace game {

/// Each objective of a built level that no path on its navigation mesh reaches from `start`, with doors
/// and walls open and a restricted zone open only once the keys that it takes can be reached first.
/// It leaves the level's obstacles switched off.
std::vector<Ref<SceneObject>> FindUnreachedObjectives(const SceneObject& level, Vec3 start);

}  // namespace game
