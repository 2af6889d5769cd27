/*
 * Keeps the objects in one tree under an unseen top: a holder for templates, one for objects made
 * at run time, and one for each loaded scene. Adopt joins a detached tree to it and wakes it. An
 * enlisted component waits for its first-run handler, if it has one, and then moves to the lists
 * that the step and update passes walk. Doomed objects collect in a list until DestroyDoomed tells
 * their components, frees them and forgets scenes whose holder is gone.
 */
#include "engine/scene/scenes.h"

#include "engine/core/list.h"
#include "engine/core/wait.h"
#include "engine/scene/tree_builder.h"

namespace engine {

Scenes::Scenes() : _top(SceneObject::MakeDetached("")) {
    _top->_isHolder = _top->_activeInHierarchy = true;
    _templates = AddHolder(false);
    _persistent = AddHolder(true);
}

Scenes::~Scenes() = default;

SceneObject& Scenes::AddHolder(bool active) {
    SceneObject& holder = _top->Attach(SceneObject::MakeDetached(""));
    holder._isHolder = true;
    holder._active = holder._activeInHierarchy = active;
    return holder;
}

SceneObject& Scenes::Adopt(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent) {
    SceneObject& holder = parent ? *parent : Persistent();
    SceneObject& adopted = holder.Attach(std::move(tree));
    holder.Notify(&Component::OnChildrenChanged);
    adopted.RefreshActive();
    return adopted;
}

Task<SceneHandle> Scenes::Load(std::string key) {
    co_await NextFrame();
    co_return LoadNow(key);
}

SceneHandle Scenes::LoadNow(const std::string& key) {
    // Read before anything is registered, so a file that fails leaves no holder and no entry
    // behind.
    std::unique_ptr<SceneObject> tree = TreeBuilder::FromFile(key);
    SceneObject& holder = AddHolder(true);
    tree->VisitTree(Inactive::Include, [&](SceneObject& object) { object._home = holder; });

    const SceneHandle scene{++_lastSceneId};
    // Listed before Adopt wakes the objects, so that their handlers can already look the scene up.
    _scenes.push_back({scene, key, holder, *tree});
    ++_changeCount;
    if (!_active.IsValid()) _active = scene;
    Adopt(std::move(tree), holder);
    return scene;
}

Task<> Scenes::Unload(SceneHandle scene) {
    co_await NextFrame();
    // Looked up after the wait, as the scene may have gone meanwhile. Its entry stays until
    // ForgetUnloadedScenes finds the holder freed, which ends the wait below.
    if (const Scene* loaded = Find(scene)) loaded->holder->Destroy();
    co_await WaitUntil([&] { return !IsLoaded(scene); });
}

void Scenes::UnloadNow(SceneHandle scene) {
    if (const Scene* loaded = Find(scene)) loaded->holder->Destroy();
    DestroyDoomed();
}

const Scenes::Scene* Scenes::Find(SceneHandle scene) const {
    return FindFirst(_scenes, [&](const Scene& s) { return s.handle == scene; });
}

SceneHandle Scenes::FindByKey(const std::string& key) const {
    const Scene* scene = FindFirst(_scenes, [&](const Scene& s) { return s.key == key; });
    return scene ? scene->handle : SceneHandle();
}

std::string Scenes::KeyOf(SceneHandle scene) const { return IsLoaded(scene) ? Find(scene)->key : ""; }

Ref<SceneObject> Scenes::RootOf(SceneHandle scene) const { return IsLoaded(scene) ? Find(scene)->root : nullptr; }

void Scenes::SetActive(SceneHandle scene) {
    if (!IsLoaded(scene)) Fail("A scene that is not loaded cannot be the active one");
    _active = scene;
}

std::vector<Ref<SceneObject>> Scenes::TopObjects() const {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& holder : _top->_children) {
        if (!holder->_active) continue;
        for (const auto& object : holder->_children) objects.emplace_back(*object);
    }
    return objects;
}

void Scenes::Enlist(Component& component) {
    if (component._handlers & Component::kFirstRun) return Enlist(component, _firstRuns);
    for (HandlerList* list : {&_fixedSteps, &_updates, &_lateUpdates}) Enlist(component, *list);
}

void Scenes::Enlist(Component& component, HandlerList& list) {
    if (!(component._handlers & list.flag) || (component._listed & list.flag)) return;
    component._listed |= list.flag;
    list.components.emplace_back(component);
}

void Scenes::Run(HandlerList& list) {
    // The count is fixed up front, so a component enlisted by a handler waits for the next pass.
    // Dropped entries are only cleared here, which keeps the indexes steady.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (!component) continue;
        if (component->_running && (component->_handlers & list.flag)) {
            component->Call(list.handler);
        } else {
            component->_listed &= ~list.flag;
            list.components[i] = {};
        }
    }
    std::erase(list.components, nullptr);
}

void Scenes::RunFirst() {
    // What these handlers start runs in this pass too.
    for (std::size_t i = 0; i < _firstRuns.components.size(); ++i) {
        Component* component = _firstRuns.components[i].Get();
        if (!component) continue;
        // Unlisted even when it is not running, so that it can be enlisted again; its handler flag
        // stays, and the first run is still owed.
        component->_listed &= ~Component::kFirstRun;
        if (!component->_running) continue;
        // Cleared before Enlist, which would otherwise put the component back in this list.
        component->_handlers &= ~Component::kFirstRun;
        Enlist(*component);
        component->Call(_firstRuns.handler);
    }
    _firstRuns.components.clear();
}

void Scenes::FixedStep() { Run(_fixedSteps); }

void Scenes::Update() {
    RunFirst();
    Run(_updates);
}

void Scenes::LateUpdate() { Run(_lateUpdates); }

void Scenes::DestroyDoomed() {
    // A destroy handler may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // Empty when an ancestor that was doomed earlier took this object with it.
        SceneObject* object = _doomed[i].Get();
        if (!object) continue;
        TearDown(*object);
        SceneObject& parent = *object->_parent;
        object->Detach().reset();
        parent.Notify(&Component::OnChildrenChanged);
    }
    if (!_doomed.empty()) ForgetUnloadedScenes();
    _doomed.clear();
}

void Scenes::TearDown(SceneObject& tree) {
    // Handlers may add to the tree or take from it, so it is searched until nothing in it is left to tell.
    for (bool toldAny = true; toldAny;) {
        toldAny = false;
        for (const Ref<Component>& component : tree.GetComponentsInChildren<Component>(Inactive::Include)) {
            // Skips what was told before, and what a handler has moved out of the tree since the
            // snapshot. With three components, one of which adds another when told, the searches
            // tell 3, 1 and 0.
            if (component->_destroyed || !component->GetObject().IsWithin(tree)) continue;
            component->GetObject().Destroy();
            component->TearDown();
            toldAny = true;
        }
    }
}

void Scenes::ForgetUnloadedScenes() {
    _changeCount += static_cast<int>(std::erase_if(_scenes, [](const Scene& scene) { return !scene.holder; }));
    // Scenes are listed in load order: with 1, 2 and 3 loaded and 2 active, unloading 2 selects 3.
    // With none left, the next load becomes active.
    if (!IsLoaded(_active)) _active = _scenes.empty() ? SceneHandle() : _scenes.back().handle;
}

void Scenes::DestroyAll() {
    // Taken out first, so that TearDown calls no handler on templates; they are freed when this
    // goes out of scope.
    const std::unique_ptr<SceneObject> templates = _templates->Detach();
    TearDown(*_top);
    _doomed.clear();
    _scenes.clear();
    while (!_top->_children.empty()) Discard(*_top->_children.back());
}

}  // namespace engine
