#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

/// A number of a character or of a piece of gear that depends on its level. Levels count from 0.
class IParameter : public Object {
public:
    virtual KRTag ParameterTag() const = 0;
    /// None for a parameter that only feeds an ability.
    virtual ComponentType ParameterComponentType() const = 0;

    /// A level outside the table gives the value at the nearer end.
    virtual float Get(int level) const = 0;
    /// The value as the player reads it.
    virtual std::string GetParameterView(int level) const = 0;
    /// The number of levels.
    virtual int GetMaxLevel() const = 0;

    /// Gives the entity the component, or adds the level's value to the one that it has.
    virtual void Create(Entity entity, int level) const = 0;
};

using Parameters = std::vector<std::unique_ptr<IParameter>>;

}  // namespace game
