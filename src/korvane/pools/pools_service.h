#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"
#include "korvane/core/service.h"
#include "korvane/pools/prefab.h"

namespace korvane {

/// What is left out of the pose stays as the object had it.
struct KRPrefabSpawnSettings {
    std::optional<Vec3> Position;  ///< In the world, as is the rotation.
    std::optional<Quat> Rotation;
    Ref<SceneObject> Parent;
};

/// Hands out copies of templates and takes them back. A pooled object keeps its entity from use to use.
class IKRPoolsService : public IKRService, public IKRLoader, public IKRInitializable {
public:
    Callback<Ref<SceneObject>, bool> OnPoolSpawn;  ///< With whether it succeeded.
    Callback<Ref<SceneObject>> OnPoolDespawn;

    /// An active object; empty when the template has no pool.
    virtual Ref<SceneObject> Spawn(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings = {}) = 0;

    template <class T>
    Ref<T> Spawn(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings = {}) {
        const Ref<SceneObject> object = Spawn(prefab, settings);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// False, and nothing happens, for an object that is switched off, destroyed or not from a pool.
    virtual bool Despawn(Ref<SceneObject> object) = 0;
    virtual void DespawnAll() = 0;
};

}  // namespace korvane
