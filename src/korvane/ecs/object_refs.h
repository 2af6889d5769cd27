#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/scene_object.h"
#include "korvane/core/namespace.h"

namespace korvane {

// Every entity that is made from a scene object has these two.

struct GameObjectRef {
    Ref<SceneObject> instance;
};

struct TransformRef {
    Ref<SceneObject> instance;
    /// The world pose when the entity was made, or at its latest spawn.
    Vec3 InitialPosition;
    Quat InitialRotation = kIdentity;
    Vec3 InitialScale = kOne;  ///< Local.
};

inline SceneObject& ObjectOf(Entity entity) { return *entity.Get<TransformRef>().instance; }
inline Vec3 PositionOf(Entity entity) { return ObjectOf(entity).Position(); }

}  // namespace korvane
