#pragma once

#include "engine/core/object.h"
#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

/// A rule of one level. It becomes a component of the level's entity when the mission starts.
class ILevelModify : public Object {
public:
    /// Of the group "Level Modify".
    virtual KRTag ModifyTag() const = 0;
    virtual ComponentType ModifyComponentType() const = 0;
    /// Gives the entity a fresh component, in place of any that it has.
    virtual void Create(Entity entity) const = 0;
};

}  // namespace game
