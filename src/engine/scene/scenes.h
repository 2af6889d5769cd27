#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Names one loaded copy of a scene. The default names none.
struct SceneHandle {
    int id = 0;

    bool IsValid() const { return id != 0; }
    std::size_t Hash() const { return id; }
    bool operator==(const SceneHandle&) const = default;
};

/// Owns every scene object, and calls their components' handlers.
class Scenes : public Module<Scenes>, public Object {
public:
    Scenes();
    ~Scenes() override;

    /// Adds the scene in a later frame; its objects are awake when the task ends. The load goes on without its caller.
    Task<SceneHandle> Load(std::string key);
    SceneHandle LoadNow(const std::string& key);
    /// Ends once the scene's objects are gone. Harmless for a scene that is not loaded.
    Task<> Unload(SceneHandle scene);
    /// Destroys the scene's objects at once, such as one loaded by LoadNow only to be looked at.
    void UnloadNow(SceneHandle scene);

    bool IsLoaded(SceneHandle scene) const { return Find(scene) != nullptr; }
    /// The copy that was loaded first.
    SceneHandle FindByKey(const std::string& key) const;
    std::string KeyOf(SceneHandle scene) const;
    /// The object that the scene's file describes.
    Ref<SceneObject> RootOf(SceneHandle scene) const;

    /// At first the scene loaded first. Unloading it selects the latest of the others.
    SceneHandle Active() const { return _active; }
    /// Grows with every scene that is loaded or unloaded.
    int ChangeCount() const { return _changeCount; }
    void SetActive(SceneHandle scene);

    /// The objects without a parent: those made at run time, then each scene's.
    std::vector<Ref<SceneObject>> TopObjects() const;

    void FixedStep();
    /// First-run handlers, then updates.
    void Update();
    void LateUpdate();
    void DestroyDoomed();
    /// Runs every destroy handler, and only then frees the objects.
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;
    friend class Templates;
    friend class TreeBuilder;

    struct Scene {
        SceneHandle handle;
        std::string key;
        Ref<SceneObject> holder;
        Ref<SceneObject> root;
    };

    /// The running components that want one handler, in the order in which they came to want it.
    /// One that has stopped running is dropped by the next pass.
    struct HandlerList {
        Component::Handler flag;
        void (Component::*handler)();
        std::vector<Ref<Component>> components;
    };

    const Scene* Find(SceneHandle scene) const;
    SceneObject& Persistent() const { return *_persistent; }
    SceneObject& AddHolder(bool active);
    /// Puts a detached tree into the hierarchy and wakes it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent);
    /// Frees a template at once and calls no handler: it is data, and has never been part of the game.
    static void Discard(SceneObject& tree) { tree.Detach().reset(); }

    void Enlist(Component& component);
    static void Enlist(Component& component, HandlerList& list);
    static void Run(HandlerList& list);
    void RunFirst();
    static void TearDown(SceneObject& tree);
    void ForgetUnloadedScenes();

    int _lastObjectId = 0;
    int _lastSceneId = 0;
    int _changeCount = 0;
    std::vector<Scene> _scenes;
    SceneHandle _active;

    HandlerList _firstRuns{Component::kFirstRun, &Component::OnFirstRun};
    HandlerList _fixedSteps{Component::kFixedStep, &Component::OnFixedStep};
    HandlerList _updates{Component::kUpdate, &Component::OnUpdate};
    HandlerList _lateUpdates{Component::kLateUpdate, &Component::OnLateUpdate};
    std::vector<Component*> _changedComponents;
    std::vector<Ref<SceneObject>> _doomed;

    std::unique_ptr<SceneObject> _top;  ///< The parent of all holders.
    Ref<SceneObject> _persistent;
    Ref<SceneObject> _templates;  ///< Inactive, so nothing in it wakes.
};

}  // namespace engine
