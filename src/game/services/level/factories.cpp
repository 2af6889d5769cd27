/*
 * Puts the components that definitions describe on an entity, and takes them off again. Attaching
 * leaves the work to the definition's own Create, while resetting deletes by the component type
 * that the definition names.
 */
#include "game/services/level/factories.h"

namespace game {

void ParametersFactoryService::AttachParameter(Entity entity, const IParameter* parameter, int level) {
    if (parameter && !parameter->ParameterComponentType().IsNone()) parameter->Create(entity, level);
}

void ParametersFactoryService::AttachAbility(Entity entity, const IAbility* ability) {
    if (ability && !ability->AbilityComponentType().IsNone()) ability->Create(entity);
}

void ParametersFactoryService::ResetParameter(Entity entity, const IParameter* parameter) {
    // Unlike attaching, this passes even a none type on, so Entity::Delete has to accept one.
    if (parameter) entity.Delete(parameter->ParameterComponentType());
}

// Skills, boss actions and boss conditions all arrive here as parts.
void ParametersFactoryService::Attach(Entity entity, const IBossPhasePart* part) {
    if (part && !part->PartComponentType().IsNone()) part->Create(entity);
}

void ParametersFactoryService::Reset(Entity entity, const IBossPhasePart* part) {
    if (part) entity.Delete(part->PartComponentType());
}

void LevelModifyFactoryService::Attach(Entity entity, const ILevelModify* modify) {
    if (modify && !modify->ModifyComponentType().IsNone()) modify->Create(entity);
}

}  // namespace game
