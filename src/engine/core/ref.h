#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

namespace detail {
[[noreturn]] void FailDeadRef(const std::type_info& type, bool wasSet);
}

/// A checked weak handle to an Object: false once that is destroyed, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : _target(&object), _lifetime(object.GetLifetime()) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U* object) : Ref(object ? Ref(*object) : Ref()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other.GetLifetime()) {}

    /// For an interface or another part of the object whose lifetime is given.
    Ref(T* part, Lifetime lifetime) : _target(part), _lifetime(part ? lifetime : Lifetime()) {}

    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* Get() const { return *this ? _target : nullptr; }
    Lifetime GetLifetime() const { return _lifetime; }

    T& operator*() const {
        if (!_target || !*this) detail::FailDeadRef(typeid(T), _target != nullptr);
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _lifetime};
    }

    /// Handles to destroyed objects equal the empty one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;

}  // namespace engine
