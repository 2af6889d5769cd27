#pragma once

#include "engine/core/object.h"
#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"

namespace game {

/// A part of a boss phase: it is one component of the boss while the phase lasts.
class IBossPhasePart : public Object {
public:
    virtual ComponentType PartComponentType() const = 0;
    /// Gives the entity a fresh component, in place of any that it has.
    virtual void Create(Entity entity) const = 0;
};

/// Something that the boss does again and again during a phase.
class ISkill : public IBossPhasePart {};

/// Something that a phase sets going when it starts.
class IBossAction : public IBossPhasePart {};

class IBossPhaseCompleteCondition : public IBossPhasePart {};

}  // namespace game
