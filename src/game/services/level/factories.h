#pragma once

#include "game/model/abilities/ability.h"
#include "game/model/boss/boss_definitions.h"
#include "game/model/levels/level_modify.h"
#include "game/model/parameters/parameter.h"

namespace game {

// From definitions to components. A definition that is null, or has no component type, is skipped.

class ParametersFactoryService {
public:
    /// Both stack onto a component that the entity has.
    static void AttachParameter(Entity entity, const IParameter* parameter, int level);
    static void AttachAbility(Entity entity, const IAbility* ability);
    /// Deletes the parameter's component.
    static void ResetParameter(Entity entity, const IParameter* parameter);

    /// These replace a component that the entity has.
    static void AttachSkill(Entity entity, const ISkill* skill) { Attach(entity, skill); }
    static void AttachBossAction(Entity entity, const IBossAction* action) { Attach(entity, action); }
    static void AttachBossCondition(Entity entity, const IBossPhaseCompleteCondition* condition) {
        Attach(entity, condition);
    }

    /// These delete only the definition's own component; the timers and tags that its systems added stay.
    static void ResetSkill(Entity entity, const ISkill* skill) { Reset(entity, skill); }
    static void ResetBossAction(Entity entity, const IBossAction* action) { Reset(entity, action); }
    static void ResetBossCondition(Entity entity, const IBossPhaseCompleteCondition* condition) {
        Reset(entity, condition);
    }

private:
    static void Attach(Entity entity, const IBossPhasePart* part);
    static void Reset(Entity entity, const IBossPhasePart* part);
};

class LevelModifyFactoryService {
public:
    /// Replaces a component that the entity has.
    static void Attach(Entity entity, const ILevelModify* modify);
};

}  // namespace game
