#pragma once

#include <iterator>
#include <optional>
#include <utility>

#include "engine/ecs/entity.h"
#include "engine/ecs/match_list.h"

namespace engine {

/// A live view of the entities that match a Filter or a World::Query. Pass it by value to take either.
///
/// While it is walked its members stay as they were, until the outermost walk ends: an entity that comes to match is
/// not met, and one that stops matching still is, and still counts. Only one that has ended is passed over.
class EntitySet {
public:
    /// An iterator whose life is the walk.
    class Walk {
    public:
        using value_type = Entity;
        using difference_type = std::ptrdiff_t;

        explicit Walk(MatchList& list)
            : _list(&list), _store(&list.Store()), _next(list.Members().data()), _end(_next + list.Members().size()) {
            list.BeginWalk();
        }
        Walk(Walk&& other) noexcept { *this = std::move(other); }
        Walk& operator=(Walk&& other) noexcept;
        ~Walk() {
            if (_list) _list->EndWalk();
        }

        Entity operator*() const { return {*_store, *_next}; }
        void operator++(int) { ++_next; }
        Walk& operator++() {
            ++_next;
            return *this;
        }

        /// Ended entities are passed over here, where the compiler can merge the check with those of the loop's body.
        bool operator==(std::default_sentinel_t) const {
            if (_next == _end) return true;
            while (!_store->IsAlive(*_next)) [[unlikely]] {
                    if (++_next == _end) return true;
                }
            return false;
        }

    private:
        MatchList* _list = nullptr;
        EntityStore* _store = nullptr;
        mutable const PackedEntity* _next = nullptr;
        const PackedEntity* _end = nullptr;
    };

    explicit EntitySet(MatchList& list) : _list(&list) {}

    Walk begin() const { return Walk(List()); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const { return static_cast<int>(List().Members().size()); }
    bool IsEmpty() const { return Count() == 0; }
    std::optional<Entity> First() const;

    /// Whether any entity has matched since the world was first asked for these components.
    bool EverHeldAny() const { return List().EverHeldAny(); }

protected:
    EntitySet() = default;

private:
    [[noreturn, gnu::cold]] static void FailUnbound();

    MatchList& List() const {
        if (!_list) FailUnbound();
        return *_list;
    }

    MatchList* _list = nullptr;
};

}  // namespace engine
