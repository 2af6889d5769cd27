/*
 * Keeps the tree of scene objects, where a parent owns its children and its components, and tells
 * components of changes to it. Detach and Attach pass ownership from one parent to another;
 * handlers run only when the object is in its new place. Active flags are settled down the whole
 * tree before any component catches up. Loops that call handlers go by index, because a handler
 * may add to the list being walked.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/list.h"
#include "engine/core/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _id(++Scenes::Get()._lastObjectId) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::MakeDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return Scenes::Get().Adopt(MakeDetached(std::move(name)), parent);
}

void SceneObject::Destroy() {
    // Only puts the object in a queue, and only once however often it is called.
    if (!std::exchange(_doomed, true)) Scenes::Get()._doomed.emplace_back(this);
}

std::string SceneObject::Path() const { return Parent() ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) Fail("There is no layer {}", layer);
    if (std::exchange(_layer, layer) != layer) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    // The parent is told even if it is inactive itself and nothing changes in the hierarchy.
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // All flags first, so that every handler sees the tree as it will be. Handlers may nest, hence a stack.
    std::vector<Component*>& changed = Scenes::Get()._changedComponents;
    // Each call works only on what it added and cuts the list back to where it began. If an outer
    // call has 3 entries and a handler leads to 2 more, the nested call handles entries 3 and 4
    // and leaves 3 again.
    const std::size_t first = changed.size();
    PropagateActive(changed);
    for (std::size_t i = first; i < changed.size(); ++i) changed[i]->CatchUp();
    changed.resize(first);
}

void SceneObject::PropagateActive(std::vector<Component*>& changed) {
    // An object without a parent counts as inactive, so nothing in a detached tree wakes.
    const bool active = _active && _parent && _parent->_activeInHierarchy;
    // With its own flag unchanged, nothing below can change either, so the walk stops here.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(changed);
}

void SceneObject::Notify(void (Component::*handler)()) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_awake && !_components[i]->_destroyed) _components[i]->Call(handler);
    }
}

void SceneObject::NotifyTree(void (Component::*handler)()) {
    Notify(handler);
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyTree(handler);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& next = parent ? *parent : _home ? *_home : Scenes::Get().Persistent();
    if (&next == _parent) return;
    // Checked before anything moves, as a loop would cut the branch off from the tree. It also
    // catches an object given as its own parent.
    if (next.IsWithin(*this)) Fail("'{}' cannot become a child of '{}', which it holds", Path(), next.Path());

    // Read while the old parent is still there, since the pose depends on it. The reference to
    // that parent is taken now too, because Detach clears _parent.
    const Pose world = World();
    SceneObject& previous = *_parent;
    next.Attach(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetWorldScale(world.scale);
    }
    previous.Notify(&Component::OnChildrenChanged);
    next.Notify(&Component::OnChildrenChanged);
    NotifyTree(&Component::OnParentChanged);
    // Comes last, so the handlers above still run with the active flags from the old place.
    RefreshActive();
}

// Calls no handlers and leaves the active flags alone; that is up to the caller.
SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->InvalidateWorld();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out of the list before the empty place is erased, or the erase would destroy this very
    // object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const { return *At(_children, index); }

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const {
    // From the back: what was attached last, as to a pool, tends to leave first.
    int index = _parent->ChildCount() - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // An index out of range goes to the nearest end: among four siblings, -5 becomes 0 and 99
    // becomes 3.
    const auto to = siblings.begin() + std::clamp(index, 0, Count(siblings) - 1);
    if (from == to) return;
    // Only the siblings between the two places shift. From A B C D, moving B to 3 gives A C D B,
    // and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->Notify(&Component::OnChildrenChanged);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::string_view step = path.substr(0, path.find('/'));
    const auto* child = FindFirst(_children, [&](const auto& c) { return c->_name == step; });
    const Ref<SceneObject> next = step == "."    ? const_cast<SceneObject*>(this)
                                  : step == ".." ? Parent().Get()
                                  : child        ? child->get()
                                                 : nullptr;
    // A path longer than its first step has a slash after it, and the rest is looked up from the
    // object found: "../Door/Handle" goes to the parent, then to its child Door, then to Handle.
    return next && step.size() < path.size() ? next->Find(path.substr(step.size() + 1)) : next;
}

// Begins with the object itself and finishes each child's branch before the next, inactive ones
// included.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    if (_name == name) return const_cast<SceneObject*>(this);
    for (const auto& child : _children) {
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

void SceneObject::VisitTree(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) const {
    visitor(const_cast<SceneObject&>(*this));
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Goes by the child's own flag, and a child that is skipped takes its whole branch with
        // it. The object where the walk starts is visited even if inactive.
        if (_children[i]->_active || inactive == Inactive::Include) _children[i]->VisitTree(inactive, visitor);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // On an active object this wakes the component, so OnWake has run before the caller gets it
    // back.
    added.CatchUp();
    return added;
}

// Stops at the first component for which the visitor returns true, and tries the object's own
// before going down or up. On the way up, inactive ancestors are stepped over and the search goes
// on above them.
bool SceneObject::Search(Reach reach, Inactive inactive, FunctionRef<bool(Component&)> visitor) const {
    for (const auto& component : _components) {
        if (visitor(*component)) return true;
    }
    if (reach == Reach::Descendants) {
        return std::ranges::any_of(_children, [&](const auto& child) {
            return (child->_active || inactive == Inactive::Include) && child->Search(reach, inactive, visitor);
        });
    }
    if (reach == Reach::Own) return false;
    const SceneObject* next = _parent;
    while (next && inactive == Inactive::Skip && !next->_activeInHierarchy) next = next->_parent;
    return next && next->Search(reach, inactive, visitor);
}

void SceneObject::FailMissing(const std::type_info& component) const {
    Fail("'{}' has no {}", Path(), TypeName(component));
}

}  // namespace engine
