#include "korvane/ecs/entity_mapping_service.h"

#include <unordered_map>

#include "engine/core/per_run.h"

namespace korvane {
namespace {

/// By object id. It is never walked, so its order decides nothing.
struct PackedEntities : std::unordered_map<int, PackedEntity> {};

}  // namespace

void KREntityMappingService::AddMapping(const SceneObject& object, PackedEntity entity) {
    PerRun<PackedEntities>()[object.Id()] = entity;
}

void KREntityMappingService::RemoveMapping(const SceneObject& object) { PerRun<PackedEntities>().erase(object.Id()); }

void KREntityMappingService::Clean() { PerRun<PackedEntities>().clear(); }

std::optional<Entity> KREntityMappingService::GetEntity(const SceneObject& object, World& world) {
    return world.Unpack(GetEntityPacked(object).value_or(PackedEntity()));
}

std::optional<PackedEntity> KREntityMappingService::GetEntityPacked(const SceneObject& object) {
    const PackedEntities& entries = PerRun<PackedEntities>();
    const auto entry = entries.find(object.Id());
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace korvane
