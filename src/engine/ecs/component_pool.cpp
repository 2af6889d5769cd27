#include "engine/ecs/component_pool.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kPageBytes = 2048;  // at most, unless one component is bigger
constexpr std::size_t kMostPerPage = 64;  // slots; more would only waste memory on types that few entities have

}  // namespace

ComponentPool::ComponentPool(ComponentType type) : _record(*type._record), _stride(_record.size) {
    const std::size_t perPage = std::min(std::bit_floor(std::max<std::size_t>(1, kPageBytes / _stride)), kMostPerPage);
    _pageShift = std::countr_zero(perPage);
    _pageMask = perPage - 1;
}

ComponentPool::~ComponentPool() {
    if (!_record.destroy) return;
    for (const auto& page : _pages) {
        if (!page) continue;
        for (std::size_t slot = 0; slot <= _pageMask; ++slot) _record.destroy(page.get() + slot * _stride);
    }
}

/// Every slot of a page is made at once; a destructor that runs later may add pages, so none is held across it.
void ComponentPool::NewPage(std::size_t page) {
    if (page >= _pages.size()) _pages.resize(page + 1);
    const std::size_t alignment = std::max(_record.alignment, alignof(std::max_align_t));
    std::unique_ptr<std::byte[], FreePage> memory(
        static_cast<std::byte*>(::operator new[]((_pageMask + 1) * _stride, std::align_val_t(alignment))),
        FreePage{alignment});
    for (std::size_t slot = 0; slot <= _pageMask; ++slot) {
        void* place = memory.get() + slot * _stride;
        _record.construct(place);
        if (_record.autoReset) _record.autoReset(place);
    }
    _pages[page] = std::move(memory);
}

}  // namespace engine
