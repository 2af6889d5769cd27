/*
 * Loads object trees as templates under an inactive holder, and copies them or other objects into
 * the scene. LoadNow keeps one tree per key and can be entered again through references in the
 * files, while Load only limits how many such calls it lets through in a frame.
 */
#include "engine/scene/templates.h"

#include "engine/assets/content_files.h"
#include "engine/core/list.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

/// Poses the copy while it is switched off, so that it wakes where it belongs.
SceneObject& InstantiatePosed(const SceneObject& original, Ref<SceneObject> parent,
                              FunctionRef<void(SceneObject&)> pose) {
    std::unique_ptr<SceneObject> tree = TreeBuilder::CopyOf(original);
    tree->SetActive(false);
    // Placed before it is posed, since the world setters need the parent.
    SceneObject& copy = TreeBuilder::Place(std::move(tree), parent);
    pose(copy);
    copy.SetActive(original.IsActive());
    return copy;
}

}  // namespace

Task<Ref<SceneObject>> Templates::Load(std::string key) {
    while (_busyFrame != Time::Frame() || _loadsLeft == 0) {
        co_await NextFrame();
        // The first task to resume in a frame refills the budget, and those left without a share
        // wait again: 40 loads asked for at once pass as 16, 16 and 8.
        if (std::exchange(_busyFrame, Time::Frame()) != Time::Frame()) _loadsLeft = kLoadsPerFrame;
    }
    --_loadsLeft;
    co_return LoadNow(key);
}

SceneObject& Templates::LoadNow(const std::string& key) {
    if (const Ref<SceneObject> loaded = Find(key)) return *loaded;
    // Holds the keys being read, innermost last. If A refers to B and B to A, the inner call for A
    // stops here. The guard below removes the key on failure too.
    if (Contains(_loading, key)) Fail("'{}' refers to itself", key);

    struct Loading {
        std::vector<std::string>& keys;
        ~Loading() { keys.pop_back(); }
    } loading{_loading};
    _loading.push_back(key);
    SceneObject& root = TreeBuilder::Place(TreeBuilder::FromFile(key), Scenes::Get()._templates);
    _loaded[key] = root;
    return root;
}

bool Templates::IsValid(const std::string& key) { return ContentFiles::Get().Exists(key); }

void Templates::Release(const std::string& key) {
    if (const Ref<SceneObject> root = Find(key)) Scenes::Get().Discard(*root);
    _loaded.Remove(key);
}

SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent, Keep keep) {
    if (keep == Keep::LocalPose) return TreeBuilder::Place(TreeBuilder::CopyOf(original), parent);
    return InstantiatePosed(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(original.Position());
        copy.SetRotation(original.Rotation());
        copy.SetWorldScale(original.WorldScale());
    });
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    return InstantiatePosed(original, parent, [&](SceneObject& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

}  // namespace engine
