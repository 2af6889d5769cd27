/*
 * Makes and frees the pages behind a pool's slots. Each slot is constructed with its page and
 * destroyed only with the pool, so in between it can be reset or remade in place.
 */
#include "engine/ecs/component_pool.h"

#include <new>
#include <utility>

namespace engine {

ComponentPool::ComponentPool(ComponentType type)
    : _record(*type._record),
      _layout(_record.size),
      _alignment(std::max(_record.alignment, alignof(std::max_align_t))) {}

ComponentPool::~ComponentPool() {
    for (std::byte* page : _pages) {
        if (!page) continue;
        if (_record.destroy) {
            for (std::size_t slot = 0; slot <= _layout.mask; ++slot) _record.destroy(page + slot * _layout.stride);
        }
        ::operator delete[](page, std::align_val_t(_alignment));
    }
}

/// Every slot of a page is made at once; a constructor may add pages, so the page is put in its place last.
void ComponentPool::NewPage(std::size_t page) {
    // With a stride of 24, 2048 / 24 = 85 is cut to 64 slots, so 1536 bytes.
    const std::size_t bytes = (_layout.mask + 1) * _layout.stride;
    auto* memory = static_cast<std::byte*>(::operator new[](bytes, std::align_val_t(_alignment)));
    for (std::size_t slot = 0; slot <= _layout.mask; ++slot) {
        void* place = memory + slot * _layout.stride;
        _record.construct(place);
        if (_record.autoReset) _record.autoReset(place);
    }
    // Tested only after the constructors have run, as they may have grown the table.
    if (page >= _pages.size()) {
        std::vector<std::byte*> grown(std::max(page + 1, 2 * _pages.size()));
        std::ranges::copy(_pages, grown.begin());
        // Moving a vector keeps its buffer, so pointers from Pages() stay valid.
        _outgrown.push_back(std::exchange(_pages, std::move(grown)));
    }
    _pages[page] = memory;
}

}  // namespace engine
