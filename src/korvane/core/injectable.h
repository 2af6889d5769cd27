#pragma once

#include <typeinfo>

#include "engine/core/object.h"
#include "korvane/core/namespace.h"

namespace korvane {

class IKRContainer;
class KRInjectionSlot;

/// A type that is asked of the container.
struct KRTypeQuery {
    const std::type_info* type;
    /// The object as that type, or null.
    void* (*cast)(Object& object);
    /// Whether the pointer that `throwKey` throws converts to that type: the one way that C++ offers to ask, at run
    /// time, if one class derives from another.
    bool (*isBaseOf)(void (*throwKey)());

    template <class T>
    static const KRTypeQuery& For() {
        static constexpr KRTypeQuery kQuery{&typeid(T), Cast<T>, IsBaseOf<T>};
        return kQuery;
    }

private:
    template <class T>
    static void* Cast(Object& object) {
        return dynamic_cast<T*>(&object);
    }

    template <class T>
    static bool IsBaseOf(void (*throwKey)()) {
        try {
            throwKey();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

/// A class whose objects the container may inject: it fills their KRInject members, then calls OnInjected.
class IKRInjectable {
public:
    IKRInjectable() = default;
    IKRInjectable(const IKRInjectable&) = delete;
    virtual ~IKRInjectable() = default;

protected:
    /// Runs at every injection; what must happen once guards itself.
    virtual void OnInjected(IKRContainer&) {}

private:
    friend class KRContainer;
    friend class KRInjectionSlot;

    KRInjectionSlot* _slots = nullptr;
};

/// The part of KRInject that is the same for every type.
class KRInjectionSlot {
public:
    KRInjectionSlot(const KRInjectionSlot&) = delete;

    /// False before the injection, and when nothing of that type is bound.
    explicit operator bool() const { return _value != nullptr; }

protected:
    KRInjectionSlot(IKRInjectable& holder, const KRTypeQuery& query) : _query(query), _next(holder._slots) {
        holder._slots = this;
    }

    void* Value() const {
        if (!_value) FailEmpty();
        return _value;
    }

private:
    friend class KRContainer;

    [[noreturn]] void FailEmpty() const;

    const KRTypeQuery& _query;
    KRInjectionSlot* _next;
    void* _value = nullptr;
};

/// A member that the container fills: `KRInject<ItemService> _items{*this};` Using an empty one throws.
template <class T>
class KRInject : public KRInjectionSlot {
public:
    explicit KRInject(IKRInjectable& holder) : KRInjectionSlot(holder, KRTypeQuery::For<T>()) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const { return static_cast<T*>(Value()); }
};

}  // namespace korvane
