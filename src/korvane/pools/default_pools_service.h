#pragma once

#include <memory>

#include "engine/assets/object_pool.h"
#include "engine/core/task.h"
#include "korvane/core/container.h"
#include "korvane/ecs/worlds_service.h"
#include "korvane/pools/pool_reset.h"
#include "korvane/pools/pools_database.h"
#include "korvane/pools/pools_service.h"

namespace korvane {

/// One pool for each template of the database, built over the first frames. The other pool services start from it.
class KRDefaultPoolsService : public IKRPoolsService {
public:
    using IKRPoolsService::Spawn;

    Ref<SceneObject> Spawn(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings = {}) override;
    bool Despawn(Ref<SceneObject> object) override;
    void DespawnAll() override;

    bool IsInitialized() const override { return _isInitialized; }
    float GetLoadValue() const override;

protected:
    using Pool = ObjectPool<Ref<SceneObject>>;

    /// A template record, and how its pool is to be built.
    struct Plan {
        KRPrefab prefab;
        const KRPrefabData* data;  ///< Null when the record has none.
        KRPoolSizes sizes;
        Ref<SceneObject> idleParent;
    };

    void Init() override;

    /// The object stands where it was asked for, before it is given its parent.
    virtual void OnPlaced(SceneObject&) {}
    /// The object is empty when the template has no pool.
    virtual void OnSpawned(Ref<SceneObject> object) { OnPoolSpawn(object, static_cast<bool>(object)); }
    /// The entity has just been cleaned and reset; its object is still active.
    virtual void OnReset(Entity) {}
    virtual void OnDespawned(SceneObject& object) { OnPoolDespawn(object); }

    /// Builds the pools that last for the whole run.
    virtual Task<> BuildShared();
    /// One plan for each record, in the database's order.
    std::vector<Plan> Plans() const;
    /// Replaces a template's pool, and warms the new one up.
    Task<> Build(std::vector<Plan> plans);

    std::optional<Entity> EntityOf(const SceneObject& object) const;

    Ref<SceneObject> _poolParent;
    OrderedMap<KRPrefab, std::shared_ptr<Pool>> _krPrefabToPool;
    bool _isInitialized = false;

private:
    struct Instance {
        Ref<SceneObject> object;
        KRPrefab prefab;
        std::vector<Ref<IKRPoolReset>> resets;
    };

    void AddPool(const Plan& plan, Ref<SceneObject> original);
    Ref<SceneObject> Create(const KRPrefab& prefab, const SceneObject& original);
    void Place(SceneObject& object, const KRPrefabSpawnSettings& settings) const;
    void Release(SceneObject& object, Ref<SceneObject> idleParent);
    void Discard(SceneObject& object);

    KRInject<IKRContainer> _container{*this};
    KRInject<KRPoolsDatabase> _krPoolsDatabase{*this};
    KRInject<IKRWorldsService> _worldsService{*this};
    OrderedMap<int, Instance> _instances;  ///< By object id.
    int _loadPoolCount = 0;
    int _allPoolCount = 0;
};

class KRPoolsService final : public KRDefaultPoolsService {};

}  // namespace korvane
