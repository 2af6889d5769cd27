#include "korvane/ecs/entity_mapping_service.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"

namespace korvane {
namespace {

/// By object id, in pages of neighbouring ids, as a battle looks up the entity of every collider that a ray meets.
/// Ids only ever rise, so a page is let go once it holds no entry, and the table stays as large as what is mapped.
/// It is never walked, so its order decides nothing.
class PackedEntities {
public:
    void Set(int id, PackedEntity entity) {
        const auto [page, slot] = PlaceOf(id);
        if (page >= _pages.size()) _pages.resize(page + 1);
        if (!_pages[page]) _pages[page] = std::make_unique<Page>();
        Page& entries = *_pages[page];
        if (!entries.slots[slot]) ++entries.used;
        entries.slots[slot] = entity;
    }

    void Erase(int id) {
        const auto [page, slot] = PlaceOf(id);
        if (page >= _pages.size() || !_pages[page] || !_pages[page]->slots[slot]) return;
        _pages[page]->slots[slot].reset();
        if (--_pages[page]->used == 0) _pages[page].reset();
    }

    std::optional<PackedEntity> Find(int id) const {
        const auto [page, slot] = PlaceOf(id);
        return page < _pages.size() && _pages[page] ? _pages[page]->slots[slot] : std::nullopt;
    }

    void Clear() { _pages.clear(); }

private:
    static constexpr std::size_t kPageSize = 256;  // ids

    struct Page {
        std::array<std::optional<PackedEntity>, kPageSize> slots;
        std::size_t used = 0;
    };

    /// Object ids start at 1 and are never negative.
    static std::pair<std::size_t, std::size_t> PlaceOf(int id) {
        const auto place = static_cast<std::size_t>(static_cast<unsigned>(id));
        return {place / kPageSize, place % kPageSize};
    }

    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace

void KREntityMappingService::AddMapping(const SceneObject& object, PackedEntity entity) {
    PerRun<PackedEntities>().Set(object.Id(), entity);
}

void KREntityMappingService::RemoveMapping(const SceneObject& object) { PerRun<PackedEntities>().Erase(object.Id()); }

void KREntityMappingService::Clean() { PerRun<PackedEntities>().Clear(); }

std::optional<Entity> KREntityMappingService::GetEntity(const SceneObject& object, World& world) {
    return world.Unpack(GetEntityPacked(object).value_or(PackedEntity()));
}

std::optional<PackedEntity> KREntityMappingService::GetEntityPacked(const SceneObject& object) {
    return PerRun<PackedEntities>().Find(object.Id());
}

}  // namespace korvane
