#pragma once

#include "engine/ecs/composition.h"
#include "engine/ecs/entity_set.h"

namespace engine {

class System;

/// The part of a Filter that is the same for all components.
class SystemFilter : public EntitySet {
public:
    SystemFilter(System& owner, Composition& composition);
    SystemFilter(const SystemFilter&) = delete;
    SystemFilter& operator=(const SystemFilter&) = delete;

private:
    friend class System;
    friend class SystemGroup;

    void Bind(World& world);
    const MatchList& List() const { return EntitySet::List(); }

    Composition& _composition;
};

/// A system's standing question to its world, usable from the moment its group is initialised. It is a member:
///
///     Filter<With<Health, Poisoned>, Without<Dead>> _victims{*this};
template <class Included, class Excluded = Without<>>
class Filter : public SystemFilter {
public:
    explicit Filter(System& owner) : SystemFilter(owner, detail::CompositionOf<Included, Excluded>::value) {}
};

}  // namespace engine
