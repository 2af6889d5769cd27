#pragma once

#include <optional>

#include "engine/ecs/world.h"
#include "engine/scene/scene_object.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// From a scene object to the entity that stands for it.
class KREntityMappingService {
public:
    /// Replaces the object's entry.
    static void AddMapping(const SceneObject& object, PackedEntity entity);
    static void RemoveMapping(const SceneObject& object);
    static void Clean();

    /// Empty when the object has no entry, or its entity is not alive in that world.
    static std::optional<Entity> GetEntity(const SceneObject& object, World& world);
    /// The entry, alive or not.
    static std::optional<PackedEntity> GetEntityPacked(const SceneObject& object);
};

}  // namespace korvane
