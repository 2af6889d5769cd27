#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/function_ref.h"
#include "engine/core/ref.h"
#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a search goes into children that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a pose, components and children. The scene owns it; everyone else holds a Ref.
class SceneObject final : public Object {
public:
    /// An empty, active object. Without a parent it survives every unload.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    /// Takes effect at the end of the frame, and takes all descendants.
    void Destroy();
    bool IsDoomed() const { return _doomed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of its scene down, joined by "/".
    std::string Path() const;
    /// Never used twice in a run.
    int Id() const { return _id; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Its own flag.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Wakes, enables and disables components inside the call.
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent && !_parent->_isHolder ? _parent : nullptr; }
    /// It becomes the last child; without a parent, it goes to the top of the scene that it was loaded with.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// A snapshot, so the children may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);

    /// By a path of names such as "Body/Head", where ".." is the parent and "." the object itself.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first of that name, depth first, among itself and all descendants.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// Itself and then its descendants, depth first. The visitor must leave the hierarchy as it is.
    void VisitTree(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) const;

    // Components. `T` is a class or an interface.

    /// Wakes it inside the call when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Own, Inactive::Include);
    }
    /// As GetComponent, but throws, naming both, when there is none.
    template <class T>
    T& Require() const {
        const Ref<T> component = GetComponent<T>();
        if (!component) FailMissing(typeid(T));
        return *component;
    }
    /// Its own first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Descendants, inactive);
    }
    /// Its own first.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return First<T>(Reach::Ancestors, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Own, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Descendants, inactive);
    }

    // Pose. World scale is the product of the local scales, axis by axis: nothing is ever sheared.
    // A value that is not finite is refused with an error.

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldScale(Vec3 scale);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    /// Does nothing for its own position.

    Vec3 TransformPoint(Vec3 local) const { return Position() + Rotation() * (WorldScale() * local); }
    /// An axis whose scale is 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }

private:
    friend class Component;
    friend class Scenes;
    friend class TreeBuilder;

    enum class Reach { Own, Ancestors, Descendants };

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kIdentity;
        Vec3 scale = kOne;
    };

    /// Inactive in the hierarchy until it is adopted by an object that is active there.
    static std::unique_ptr<SceneObject> MakeDetached(std::string name);
    explicit SceneObject(std::string name);

    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    /// Brings the tree's active flags in line with its parent's and calls the handlers.
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void Notify(void (Component::*handler)());
    void NotifyTree(void (Component::*handler)());

    /// Stops, returning true, when the visitor does.
    bool Search(Reach reach, Inactive inactive, FunctionRef<bool(Component&)> visitor) const;
    [[noreturn]] void FailMissing(const std::type_info& component) const;

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        Ref<T> found;
        Search(reach, inactive, [&](Component& c) { return static_cast<bool>(found = Ref<Component>(c).As<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Search(reach, inactive, [&](Component& component) {
            if (const Ref<T> match = Ref<Component>(component).As<T>()) found.push_back(match);
            return false;
        });
        return found;
    }

    const Pose& World() const {
        if (_worldIsStale) UpdateWorld();
        return _world;
    }
    const Pose& ParentWorld() const;
    void UpdateWorld() const;
    void InvalidateWorld();
    void AddPoseWatcher(Component& component);
    template <class Part>
    void SetLocal(Part& part, const Part& value);

    std::string _name;
    int _id;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _isHolder = false;  ///< The unseen parent of a scene's top objects.
    Pose _local;
    mutable Pose _world;
    SceneObject* _parent = nullptr;
    Ref<SceneObject> _home;  ///< The holder of the scene that it was loaded with.
    // Side by side, as invalidating a tree reads them of each object.
    mutable bool _worldIsStale = true;  ///< When it is, so are all descendants'.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    /// Of its components, in their order, so that the others are not read; emptied first when it is destroyed.
    std::vector<Component*> _poseWatchers;
};

}  // namespace engine
