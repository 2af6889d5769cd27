#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ecs/component_type.h"

namespace engine {

/// The memory of one component type in one world: a slot for each entity id, in pages made when first needed, so that
/// the components of neighbouring ids lie side by side. A slot never moves, and holds a valid value even while it is
/// free, so a reference kept past its component's deletion does not dangle.
class ComponentPool {
public:
    explicit ComponentPool(ComponentType type);
    ComponentPool(const ComponentPool&) = delete;
    ~ComponentPool();

    /// The id's slot. With `reset` it holds the default value; without, whatever value it was left with, which the
    /// caller overwrites at once.
    void* Take(int id, bool reset) {
        void* slot = SlotOf(id);
        if (reset && !_record.autoReset) Remake(slot);  // It may have been written through a stale reference.
        return slot;
    }

    /// A value that owns nothing is left as it is until the slot is taken again, so that it is made once per use.
    void Release(void* slot) {
        if (_record.autoReset) {
            _record.autoReset(slot);
        } else if (_record.destroy) {
            Remake(slot);
        }
    }

private:
    void* SlotOf(int id) {
        const std::size_t page = static_cast<std::size_t>(id) >> _pageShift;
        if (page >= _pages.size() || !_pages[page]) [[unlikely]]
            NewPage(page);
        return _pages[page].get() + (static_cast<std::size_t>(id) & _pageMask) * _stride;
    }
    void NewPage(std::size_t page);

    void Remake(void* slot) const {
        if (_record.destroy) _record.destroy(slot);
        _record.construct(slot);
    }

    struct FreePage {
        std::size_t alignment;
        void operator()(std::byte* page) const { ::operator delete[](page, std::align_val_t(alignment)); }
    };

    const detail::ComponentRecord& _record;
    std::size_t _stride;
    int _pageShift;
    std::size_t _pageMask;
    std::vector<std::unique_ptr<std::byte[], FreePage>> _pages;  ///< By id / the slots of a page; null until used.
};

}  // namespace engine
