#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "korvane/core/service.h"

namespace korvane {

/// Holds every service and database of a run under a type key, and injects them where they are asked for.
class IKRContainer : public Object {
public:
    /// Injects every binding, in binding order. An error ends the pass, and is thrown again after the name of the
    /// binding that raised it.
    virtual void Inject() = 0;
    /// Injects the components of an object and of its descendants.
    virtual void Inject(SceneObject& sceneObject, bool includeInactive) = 0;
    /// Does nothing to an object that is not injectable.
    virtual void Inject(Object* targetObject) = 0;
    virtual void InjectMembers(IKRInjectable& target) = 0;

    /// What is bound under `T`, or else the first binding whose key derives from `T`; null when there is none.
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(Resolve(KRTypeQuery::For<T>()));
    }
    virtual void* Resolve(const KRTypeQuery& query) const = 0;

    /// As Resolve, but throws when there is none.
    template <class T>
    T& Require() const {
        return *static_cast<T*>(Require(KRTypeQuery::For<T>()));
    }

    /// In binding order; the container itself is the first.
    virtual std::vector<Object*> Bindings() const = 0;

    /// Under the object's own class.
    virtual void Bind(std::shared_ptr<Object> obj) = 0;

    template <class Key>
    void Bind(std::type_identity_t<std::shared_ptr<Key>> obj) {
        const auto throwKey = [] { throw static_cast<Key*>(nullptr); };
        Bind(typeid(Key), throwKey, std::dynamic_pointer_cast<Object>(std::move(obj)), TickListsOf<Key>());
    }

    /// Makes a `Service` and binds it under `Key`.
    template <class Key, class Service = Key, class... Args>
    Service& Create(Args&&... args) {
        auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        Bind<Key>(service);
        return *service;
    }

    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void LateUpdate() = 0;
    virtual void Pause(bool state) = 0;

protected:
    struct TickLists {
        bool update = true, fixedUpdate = true, lateUpdate = true, pause = true;
    };

    /// `throwKey` is null when the key is the object's own class.
    virtual void Bind(std::type_index key, void (*throwKey)(), std::shared_ptr<Object> obj, TickLists lists) = 0;

private:
    void* Require(const KRTypeQuery& query) const;

    template <class Key, class Interface>
    static constexpr bool kExtends = std::is_base_of_v<Interface, Key> && !std::is_same_v<Interface, Key>;

    /// They go by the key, never by the object's class.
    template <class Key>
    static constexpr TickLists TickListsOf() {
        return {kExtends<Key, IKRUpdate>, kExtends<Key, IKRFixedUpdate>, kExtends<Key, IKRLateUpdate>,
                kExtends<Key, IKRApplicationPause>};
    }
};

class KRContainer final : public IKRContainer {
public:
    KRContainer();
    ~KRContainer() override;

    using IKRContainer::Bind;
    using IKRContainer::Resolve;

    void Inject() override;
    void Inject(SceneObject& sceneObject, bool includeInactive) override;
    void Inject(Object* targetObject) override;
    void InjectMembers(IKRInjectable& target) override;
    void* Resolve(const KRTypeQuery& query) const override;
    std::vector<Object*> Bindings() const override;
    void Bind(std::shared_ptr<Object> obj) override;

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void Pause(bool state) override;

    /// Every bound object that is a `T`, whatever its key.
    template <class T>
    std::vector<T*> GetDependencies() const {
        std::vector<T*> found;
        for (Object* object : Bindings()) {
            if (T* match = dynamic_cast<T*>(object)) found.push_back(match);
        }
        return found;
    }

private:
    struct Binding {
        std::shared_ptr<Object> object;
        void (*throwKey)();
    };

    void Bind(std::type_index key, void (*throwKey)(), std::shared_ptr<Object> obj, TickLists lists) override;

    OrderedMap<std::type_index, Binding> _dependencies;
    std::vector<IKRUpdate*> _updates;
    std::vector<IKRFixedUpdate*> _fixedUpdates;
    std::vector<IKRLateUpdate*> _lateUpdates;
    std::vector<IKRApplicationPause*> _applicationPauses;
};

}  // namespace korvane
