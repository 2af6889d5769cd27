#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Base of the components that Entity::DeleteTransient deletes.
struct TransientComponent {};

namespace detail {

/// All that the store knows of a component type. It is the only code that is generated for each type.
struct ComponentRecord {
    using Operation = void (*)(void*);

    const std::type_info* type = nullptr;
    std::size_t size = 0;
    std::size_t alignment = 0;
    bool isTransient = false;
    Operation construct = nullptr;
    Operation destroy = nullptr;    ///< Null when there is nothing to do.
    Operation autoReset = nullptr;  ///< Null when the type has no such hook.

    /// The type's place in the tables of every world; 0 until some world has a pool for it.
    /// It follows the order of first use in the process, so nothing may be ordered by it.
    int index = 0;
};

template <class T>
consteval ComponentRecord DescribeComponent() {
    static_assert(std::is_class_v<T> && !std::is_const_v<T>, "A component is a plain struct");
    ComponentRecord record{&typeid(T), sizeof(T), alignof(T), std::is_base_of_v<TransientComponent, T>};
    record.construct = [](void* slot) { ::new (slot) T(); };
    if constexpr (!std::is_trivially_destructible_v<T>) {
        record.destroy = [](void* slot) { static_cast<T*>(slot)->~T(); };
    }
    if constexpr (requires(T component) { component.AutoReset(); }) {
        record.autoReset = [](void* slot) { static_cast<T*>(slot)->AutoReset(); };
    }
    return record;
}

template <class T>
inline constinit ComponentRecord componentRecord = DescribeComponent<T>();
inline constinit ComponentRecord noComponentRecord;

}  // namespace detail

/// A component type as a run-time value. The default is none, which no entity has.
///
/// Any default-constructible struct is a component type. One that has a member `void AutoReset()` is not made anew
/// between uses: the hook is called instead, on a new slot and at each deletion, so collections keep their memory.
class ComponentType {
public:
    constexpr ComponentType() = default;

    template <class T>
    static constexpr ComponentType Of() {
        return ComponentType(detail::componentRecord<T>);
    }

    constexpr bool IsNone() const { return _record == &detail::noComponentRecord; }
    bool IsTransient() const { return _record->isTransient; }
    /// The struct's name without namespaces, or "None".
    std::string Name() const;

    bool operator==(const ComponentType&) const = default;

private:
    friend class ComponentPool;
    friend class EntityStore;

    constexpr explicit ComponentType(detail::ComponentRecord& record) : _record(&record) {}

    detail::ComponentRecord* _record = &detail::noComponentRecord;
};

}  // namespace engine
