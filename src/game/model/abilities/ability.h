#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"
#include "korvane/core/container.h"

namespace game {

/// What a comrade or a piece of gear can do. In a level it becomes one component of the character that carries it.
class IAbility : public Object {
public:
    virtual ComponentType AbilityComponentType() const = 0;

    /// Once, at start-up, before any text is asked for.
    virtual void Init(IKRContainer& container) = 0;
    /// Gives the entity the component; if it has one, the kind decides how the two stack.
    virtual void Create(Entity entity) const = 0;

    /// Both are in the current language.
    virtual std::string GetTitle() const = 0;
    virtual std::string GetDescription() const = 0;
};

using Abilities = std::vector<std::unique_ptr<IAbility>>;

}  // namespace game
