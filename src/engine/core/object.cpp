#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

/// Outlives every engine, so that a Ref kept from an earlier run stays false.
struct SlotTable {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

constinit const std::uint32_t* Lifetime::_generations = &kFirstGeneration;

Lifetime Lifetime::Begin() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(slots.generations.size());
        slots.generations.push_back(kFirstGeneration);
        _generations = slots.generations.data();
    }
    Lifetime lifetime;
    lifetime._slot = slots.free.back();
    lifetime._generation = slots.generations[lifetime._slot];
    slots.free.pop_back();
    return lifetime;
}

void Lifetime::End() {
    SlotTable& slots = Slots();
    ++slots.generations[_slot];
    slots.free.push_back(_slot);
}

Object::~Object() { _lifetime.End(); }

void Object::RenewLifetime() {
    _lifetime.End();
    _lifetime = Lifetime::Begin();
}

}  // namespace engine
