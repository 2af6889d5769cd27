#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ecs/component_type.h"

namespace engine {

/// How the slots of a component of `size` bytes lie: pages by id, of a power of two slots each.
struct PageLayout {
    static constexpr std::size_t kPageBytes = 2048;  // at most, unless one component is bigger
    static constexpr std::size_t kMostPerPage = 64;  // slots; more would only waste memory on types that few have

    explicit constexpr PageLayout(std::size_t size)
        : stride(size),
          shift(std::countr_zero(std::min(std::bit_floor(std::max<std::size_t>(1, kPageBytes / size)), kMostPerPage))),
          mask((std::uint32_t{1} << shift) - 1) {}

    std::byte* SlotIn(std::byte* const* pages, int id) const {
        const auto place = static_cast<std::uint32_t>(id);
        return pages[place >> shift] + static_cast<std::size_t>(place & mask) * stride;
    }

    std::size_t stride;
    int shift;
    std::uint32_t mask;
};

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
        const std::size_t page = static_cast<std::uint32_t>(id) >> _layout.shift;
        if (page >= _pages.size() || !_pages[page]) [[unlikely]]
            NewPage(page);
        void* slot = _layout.SlotIn(_pages.data(), id);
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

    /// The slot of an id that has been taken at least once.
    void* SlotAt(int id) const { return _layout.SlotIn(_pages.data(), id); }
    /// By id / the slots of a page; null until used. A table that has been outgrown stays as it was until the pool
    /// ends, so a reader that took it earlier still finds every page that existed then.
    std::byte* const* Pages() const { return _pages.data(); }

private:
    void NewPage(std::size_t page);

    void Remake(void* slot) const {
        if (_record.destroy) _record.destroy(slot);
        _record.construct(slot);
    }

    const detail::ComponentRecord& _record;
    PageLayout _layout;
    std::size_t _alignment;
    std::vector<std::byte*> _pages;
    std::vector<std::vector<std::byte*>> _outgrown;
};

}  // namespace engine
