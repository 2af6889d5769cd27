#include "engine/ecs/component_pool.h"

namespace engine {

ComponentPool::~ComponentPool() {
    if (!_record.destroy) return;
    for (void* slot : _slots) _record.destroy(slot);
}

void* ComponentPool::NewSlot() {
    void* slot = _memory.allocate(_record.size, _record.alignment);
    _record.construct(slot);
    _slots.push_back(slot);
    if (_record.autoReset) _record.autoReset(slot);
    return slot;
}

}  // namespace engine
