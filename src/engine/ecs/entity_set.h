#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/ecs/entity.h"
#include "engine/ecs/match_list.h"

namespace engine {

template <class... Components>
class ComponentWalk;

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

        /// A walk of an empty list is no walk: nothing can be met, so nothing needs to wait for its end.
        explicit Walk(MatchList& list)
            : _store(&list.Store()), _next(list.Members().data()), _end(_next + list.Members().size()) {
            if (_next == _end) return;
            _list = &list;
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
        template <class...>
        friend class ComponentWalk;

        MatchList* _list = nullptr;
        EntityStore* _store = nullptr;
        mutable const PackedEntity* _next = nullptr;
        const PackedEntity* _end = nullptr;
    };

    explicit EntitySet(MatchList& list) : _list(&list) {}

    Walk begin() const { return Walk(List()); }
    std::default_sentinel_t end() const { return {}; }

    /// The same walk with the named components of each member in hand:
    ///
    ///     for (auto [entity, health, armour] : _wounded.Each<Health, Armour>()) ...
    ///
    /// A member that lacks one of them, having lost it during the walk, throws as Entity::Get does.
    template <class... Components>
    ComponentWalk<Components...> Each() const {
        return ComponentWalk<Components...>(List());
    }

    int Count() const { return static_cast<int>(List().Members().size()); }
    bool IsEmpty() const { return Count() == 0; }
    std::optional<Entity> First() const;

    /// Whether any entity has matched since the world was first asked for these components.
    bool EverHeldAny() const { return List().EverHeldAny(); }

protected:
    EntitySet() = default;

    MatchList& List() const {
        if (!_list) FailUnbound();
        return *_list;
    }

private:
    [[noreturn, gnu::cold]] static void FailUnbound();

    MatchList* _list = nullptr;
};

/// What EntitySet::Each returns: a range that is walked once.
template <class... Components>
class ComponentWalk {
    static constexpr std::size_t kCount = sizeof...(Components);

public:
    static_assert(kCount > 0, "A walk with components names at least one");

    class Walk {
    public:
        using value_type = std::tuple<Entity, Components&...>;
        using difference_type = std::ptrdiff_t;

        explicit Walk(MatchList& list)
            : _walk(list),
              _presence{&list.Store().Presence(ComponentType::Of<Components>())...},
              _pagePlaces{&list.Store().Pages(ComponentType::Of<Components>())...},
              _settled(list.Members().empty() || (list.Requires(ComponentType::Of<Components>()) && ...)
                           ? &list.IsSettled()
                           : &kNeverSettled) {
            ReadPages();
        }

        value_type operator*() const {
            const Entity entity(*_walk._store, _member);
            return Current(entity, std::index_sequence_for<Components...>());
        }
        void operator++(int) { ++_walk; }
        Walk& operator++() {
            ++_walk;
            return *this;
        }

        /// While no change has come to the list since the walk began, every member lives and has the components that
        /// the list requires, which had their pages when the walk began, so the tables of pages taken then still serve.
        /// Otherwise members that have ended are passed over by the mark that the list gives them, each one is tested
        /// in full, and the tables are read afresh.
        bool operator==(std::default_sentinel_t) const {
            for (;; ++_walk._next) {
                if (_walk._next == _walk._end) return true;
                _member = ReadMember(_walk._next);
                if (*_settled) [[likely]]
                    return false;
                if (_member.generation != PackedEntity{}.generation) break;
            }
            Test(std::index_sequence_for<Components...>());
            ReadPages();
            return false;
        }

    private:
        /// In one read of memory where the compiler would make two.
        static PackedEntity ReadMember(const PackedEntity* member) {
            static_assert(sizeof(PackedEntity) == sizeof(std::uint64_t) && std::endian::native == std::endian::little);
            std::uint64_t bits;
            std::memcpy(&bits, member, sizeof bits);
            return {static_cast<int>(static_cast<std::uint32_t>(bits)), static_cast<int>(bits >> 32)};
        }

        void ReadPages() const {
            [this]<std::size_t... Indices>(std::index_sequence<Indices...>) {
                ((_pages[Indices] = *_pagePlaces[Indices]), ...);
            }
            (std::index_sequence_for<Components...>());
        }

        template <std::size_t... Indices>
        value_type Current(Entity entity, std::index_sequence<Indices...>) const {
            return {entity, Component<Components, Indices>(entity.Id())...};
        }

        template <std::size_t... Indices>
        void Test(std::index_sequence<Indices...>) const {
            const auto test = [this](const EntityStore::Word* presence, ComponentType type) {
                if (!EntityStore::Has(presence, _member.id)) _walk._store->FailAbsent(_member.id, type);
            };
            (test(*_presence[Indices], ComponentType::Of<Components>()), ...);
        }

        template <class T, std::size_t Index>
        T& Component(int id) const {
            return *reinterpret_cast<T*>(PageLayout(sizeof(T)).SlotIn(_pages[Index], id));
        }

        EntitySet::Walk _walk;
        std::array<const EntityStore::Word* const*, kCount> _presence;
        std::array<std::byte* const* const*, kCount> _pagePlaces;
        mutable std::array<std::byte* const*, kCount> _pages{};
        mutable PackedEntity _member;
        /// The list's mark, or one that is never set when some of the components are not required by the list.
        const bool* _settled;
        static constexpr bool kNeverSettled = false;
    };

    explicit ComponentWalk(MatchList& list) : _list(list) {}

    Walk begin() const { return Walk(_list); }
    std::default_sentinel_t end() const { return {}; }

private:
    MatchList& _list;
};

}  // namespace engine
