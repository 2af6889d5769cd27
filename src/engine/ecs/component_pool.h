#pragma once

#include <memory_resource>
#include <vector>

#include "engine/ecs/component_type.h"

namespace engine {

/// The memory of one component type in one world. A slot never moves, and holds a valid value even while it is free,
/// so a reference kept past its component's deletion does not dangle.
class ComponentPool {
public:
    explicit ComponentPool(ComponentType type) : _record(*type._record) {}
    ComponentPool(const ComponentPool&) = delete;
    ~ComponentPool();

    /// A slot that holds the default value.
    void* Take() {
        if (_free.empty()) return NewSlot();
        void* slot = _free.back();
        _free.pop_back();
        if (!_record.autoReset) Remake(slot);  // It may have been written through a stale reference.
        return slot;
    }

    /// A value that owns nothing is left as it is until the slot is taken again, so that it is made once per use.
    void Release(void* slot) {
        if (_record.autoReset) {
            _record.autoReset(slot);
        } else if (_record.destroy) {
            Remake(slot);
        }
        _free.push_back(slot);
    }

private:
    void* NewSlot();

    void Remake(void* slot) const {
        if (_record.destroy) _record.destroy(slot);
        _record.construct(slot);
    }

    const detail::ComponentRecord& _record;
    std::pmr::monotonic_buffer_resource _memory;
    std::vector<void*> _slots;
    std::vector<void*> _free;
};

}  // namespace engine
