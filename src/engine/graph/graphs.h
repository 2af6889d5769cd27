#pragma once

#include <vector>

#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace engine {

class GraphOwner;

/// Steps the started graphs, in the order in which they started.
class Graphs : public Module<Graphs> {
public:
    Graphs();

    /// Follows the update phase, so a graph hears what happened in it and a wait of n frames spans n updates.
    void Step();

private:
    friend class GraphOwner;

    void Add(GraphOwner& owner);

    std::vector<Ref<GraphOwner>> _started;
};

}  // namespace engine
