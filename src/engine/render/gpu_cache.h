#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// What the graphics device keeps on behalf of objects that know nothing of it.
template <class Resource>
class GpuCache {
public:
    /// Empty until it is filled.
    std::optional<Resource>& Of(const Object& owner) {
        Entry& entry = _entries[&owner];
        if (std::exchange(entry.lifetime, owner.GetLifetime()) != owner.GetLifetime()) entry.resource.reset();
        return entry.resource;
    }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& pair) { return !pair.second.lifetime.IsAlive(); });
    }

private:
    struct Entry {
        Lifetime lifetime;
        std::optional<Resource> resource;
    };

    std::unordered_map<const Object*, Entry> _entries;
};

}  // namespace engine
