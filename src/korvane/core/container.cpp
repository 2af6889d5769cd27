/*
 * Keeps objects in binding order under type keys, and injects, ticks and destroys them. Bind
 * stores an object and files it in the tick lists, Inject fills slots through Resolve, and the
 * tick calls walk the lists. Nothing unbinds an object, so the raw pointers in the lists stay good
 * until the destructor runs.
 */
#include "korvane/core/container.h"

#include "engine/core/type_name.h"

namespace korvane {
namespace {

[[noreturn]] void FailNullArgument(const char* name) { Fail("The argument \"{}\" is null", name); }

template <class Interface>
void Join(std::vector<Interface*>& list, Object& object) {
    if (auto* member = dynamic_cast<Interface*>(&object)) list.push_back(member);
}

template <class Interface>
void UpdateEach(const std::vector<Interface*>& list) {
    // Indexed because an Update may bind another object and make the vector reallocate; the
    // newcomer is then updated in the same pass.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Update();
}

}  // namespace

void* IKRContainer::Require(const KRTypeQuery& query) const {
    void* found = Resolve(query);
    if (!found) Fail("No {} is bound", TypeName(*query.type));
    return found;
}

// The pointer has an empty owner, so this entry never deletes the container.
KRContainer::KRContainer() { Bind<IKRContainer>({std::shared_ptr<void>(), this}); }

KRContainer::~KRContainer() {
    // Latest first, so that a service can still use those that it was built on.
    for (auto binding = _dependencies.end(); binding != _dependencies.begin();) (--binding)->second.object.reset();
}

void KRContainer::Bind(std::shared_ptr<Object> obj) {
    if (!obj) FailNullArgument("obj");
    const Object& object = *obj;
    Bind(typeid(object), nullptr, std::move(obj), {});
}

void KRContainer::Bind(std::type_index key, void (*throwKey)(), std::shared_ptr<Object> obj, TickLists lists) {
    if (_dependencies.Contains(key)) Fail("Object of this type already exists in the dependency container");
    if (!obj) FailNullArgument("obj");
    Object& object = *_dependencies.Add(key, {std::move(obj), throwKey}).object;
    if (lists.update) Join(_updates, object);
    if (lists.fixedUpdate) Join(_fixedUpdates, object);
    if (lists.lateUpdate) Join(_lateUpdates, object);
    if (lists.pause) Join(_applicationPauses, object);
}

void* KRContainer::Resolve(const KRTypeQuery& query) const {
    if (const Binding* exact = _dependencies.Find(*query.type)) return query.cast(*exact->object);
    for (const auto& [key, binding] : _dependencies) {
        void* found = query.cast(*binding.object);
        // Under its own class, an object matches whatever it can be cast to. Under a chosen key,
        // that key must also derive from the requested type: a service bound as A is not found as
        // B just because its class implements both.
        if (found && (!binding.throwKey || query.isBaseOf(binding.throwKey))) return found;
    }
    return nullptr;
}

std::vector<Object*> KRContainer::Bindings() const {
    std::vector<Object*> objects;
    for (const auto& [key, binding] : _dependencies) objects.push_back(binding.object.get());
    return objects;
}

void KRContainer::Inject() {
    // Bindings returns a copy, so an OnInjected that binds more cannot disturb the loop; what it
    // adds is not injected in this pass.
    for (Object* object : Bindings()) {
        try {
            Inject(object);
        } catch (const std::exception& error) {
            Fail("{}: {}", TypeName(typeid(*object)), error.what());
        }
    }
}

void KRContainer::Inject(SceneObject& sceneObject, bool includeInactive) {
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    for (const auto& component : sceneObject.GetComponentsInChildren<IKRInjectable>(inactive))
        InjectMembers(*component);
}

void KRContainer::Inject(Object* targetObject) {
    if (!targetObject) FailNullArgument("targetObject");
    if (auto* injectable = dynamic_cast<IKRInjectable*>(targetObject)) InjectMembers(*injectable);
}

void KRContainer::InjectMembers(IKRInjectable& target) {
    // A slot that finds nothing becomes null, and all are filled before OnInjected runs.
    for (KRInjectionSlot* slot = target._slots; slot; slot = slot->_next) slot->_value = Resolve(slot->_query);
    target.OnInjected(*this);
}

void KRContainer::Update() { UpdateEach(_updates); }
void KRContainer::FixedUpdate() { UpdateEach(_fixedUpdates); }
void KRContainer::LateUpdate() { UpdateEach(_lateUpdates); }

void KRContainer::Pause(bool state) {
    for (std::size_t i = 0; i < _applicationPauses.size(); ++i) _applicationPauses[i]->Pause(state);
}

}  // namespace korvane
