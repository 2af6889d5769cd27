/*
 * Injects a system's services before calling its Setup, which may therefore use them, and looks
 * objects up in the system's own world.
 */
#include "korvane/ecs/system.h"

#include "korvane/core/container.h"
#include "korvane/ecs/entity_mapping_service.h"

namespace korvane {

void KRECSSystem::OnInit(SystemGroup& systems) {
    systems.Shared<IKRContainer>().InjectMembers(*this);
    Setup();
}

std::optional<Entity> KRECSSystem::EntityOf(const SceneObject& object) const {
    return KREntityMappingService::GetEntity(object, GetWorld());
}

}  // namespace korvane
