/*
 * Keeps a pool of scene objects for each template and lends them out. Init starts a task that
 * loads the templates one after another and adds their pools, so a Spawn before its pool exists
 * yields an empty object. Spawn and Despawn go through the pool, which calls back into Create,
 * Release and Discard. _instances remembers which prefab each object was made from, which is how
 * Despawn finds the pool from the object alone.
 */
#include "korvane/pools/default_pools_service.h"

#include "engine/core/error.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/ecs/object_refs.h"

namespace korvane {

void KRDefaultPoolsService::Init() {
    _poolParent = SceneObject::Create("~KR-POOL-PARENT~");
    // Init does not wait for this; IsInitialized turns true when the task ends.
    BuildShared();
}

Task<> KRDefaultPoolsService::BuildShared() {
    co_await Build(Plans());
    _isInitialized = true;
}

std::vector<KRDefaultPoolsService::Plan> KRDefaultPoolsService::Plans() const {
    std::vector<Plan> plans;
    for (const KRPrefabsGroupContainer& group : _krPoolsDatabase->prefabsGroupContainers) {
        for (const KRPrefabContainer& record : group.prefabContainers) {
            const KRPrefabData* data = record.prefabData.get();
            plans.push_back(
                {KRPrefab::FromContainer(group, record), data, data ? data->sizes : KRPoolSizes(), _poolParent});
        }
    }
    return plans;
}

Task<> KRDefaultPoolsService::Build(std::vector<Plan> plans) {
    // Added before the first load, so GetLoadValue does not have to grow its total with each
    // template.
    _allPoolCount += Count(plans);
    for (const Plan& plan : plans) {
        if (!plan.data || plan.data->prefabAssetReference.IsEmpty()) continue;
        // A template that content got wrong is reported and has no pool; the others are built all the same, so that
        // the game does not wait for this service for ever.
        try {
            const Task<Ref<SceneObject>> loading = Templates::Get().Load(plan.data->prefabAssetReference.key);
            const Ref<SceneObject> original = co_await loading;
            // Loading may take a while. If the idle parent is gone by then, there is nowhere to
            // keep idle objects and no pool is added.
            if (plan.idleParent) AddPool(plan, original);
        } catch (...) {
            ReportException(fmt::format("the pool of {}", plan.prefab), std::current_exception());
        }
        ++_loadPoolCount;
    }
}

void KRDefaultPoolsService::AddPool(const Plan& plan, Ref<SceneObject> original) {
    // The callbacks outlive the plan, so they hold copies of its prefab and parent. Objects of a
    // replaced pool go back to the new one, because Despawn looks the pool up by prefab.
    _krPrefabToPool[plan.prefab] = std::make_shared<Pool>(Pool::Settings{
        .create = [this, prefab = plan.prefab, original] { return Create(prefab, *original); },
        .onGet = [](const Ref<SceneObject>& object) { object->SetActive(true); },
        .onRelease = [this, parent = plan.idleParent](const Ref<SceneObject>& object) { Release(*object, parent); },
        .onDestroy = [this](const Ref<SceneObject>& object) { Discard(*object); },
        .checkDoubleRelease = plan.data->collectionChecks,
        .capacity = plan.sizes.defaultCapacity,
        .maxSize = plan.sizes.maxPoolSize,
    });

    // All are taken before any is given back; otherwise the pool could hand out the same object
    // each time. With a spawnOnInitCount of 12 and a maxPoolSize of 10, two of them are destroyed
    // again.
    std::vector<Ref<SceneObject>> warm;
    while (Count(warm) < plan.sizes.spawnOnInitCount) warm.push_back(Spawn(plan.prefab));
    for (const Ref<SceneObject>& object : warm) Despawn(object);
}

float KRDefaultPoolsService::GetLoadValue() const {
    // Plans that Build skips are in the total but not among the loaded, so the flag, not the
    // ratio, gives the final 1. Three of four gives 0.75, and the max avoids a division by zero
    // when there are no plans.
    return _isInitialized ? 1 : static_cast<float>(_loadPoolCount) / static_cast<float>(std::max(_allPoolCount, 1));
}

Ref<SceneObject> KRDefaultPoolsService::Spawn(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings) {
    const std::shared_ptr<Pool> pool = _krPrefabToPool.GetOr(prefab, nullptr);
    const Ref<SceneObject> object = pool ? pool->Get() : nullptr;
    if (object) {
        Place(*object, settings);
        OnPlaced(*object);
        object->SetParent(settings.Parent);
    }
    OnSpawned(object);
    return object;
}

Ref<SceneObject> KRDefaultPoolsService::Create(const KRPrefab& prefab, const SceneObject& original) {
    SceneObject& object = Instantiate(original, _poolParent, Keep::WorldPose);
    _container->Inject(object, false);
    // Despawn refuses an object without this record. The reset components are gathered once, here,
    // so one added to the object later is not called.
    _instances.Add(object.Id(), {object, prefab, object.GetComponents<IKRPoolReset>()});
    return object;
}

void KRDefaultPoolsService::Place(SceneObject& object, const KRPrefabSpawnSettings& settings) const {
    if (settings.Position) object.SetPosition(*settings.Position);
    if (settings.Rotation) object.SetRotation(*settings.Rotation);
    if (const auto entity = EntityOf(object)) {
        auto& transform = entity->Get<TransformRef>();
        // A position or rotation that the caller left out keeps the value the entity had.
        transform.InitialPosition = settings.Position.value_or(transform.InitialPosition);
        transform.InitialRotation = settings.Rotation.value_or(transform.InitialRotation);
    }
}

bool KRDefaultPoolsService::Despawn(Ref<SceneObject> object) {
    // Idle objects are inactive, so a second Despawn of the same object ends here and never
    // reaches the pool. An object that other code switched off is refused too.
    if (!object || !object->IsActive() || object->IsDoomed()) return false;
    const Instance* instance = _instances.Find(object->Id());
    const std::shared_ptr<Pool> pool = instance ? _krPrefabToPool.GetOr(instance->prefab, nullptr) : nullptr;
    if (!pool) return false;
    pool->Release(object);
    OnDespawned(*object);
    return true;
}

void KRDefaultPoolsService::DespawnAll() {
    for (const int id : _instances.Keys()) {
        // Looked up afresh for each id, since a Despawn in this loop can discard an object and its
        // record. Idle objects are still listed, and Despawn turns them down.
        const Instance* instance = _instances.Find(id);
        if (instance && instance->object) {
            Despawn(instance->object);
        } else {
            _instances.Remove(id);
        }
    }
}

void KRDefaultPoolsService::Release(SceneObject& object, Ref<SceneObject> idleParent) {
    Tween::NotifyReleased(object);
    object.SetParent(idleParent);
    if (const auto entity = EntityOf(object)) {
        // Transient components go first, so whatever a PoolReset then adds to the entity is not
        // deleted with them.
        entity->DeleteTransient();
        for (const Ref<IKRPoolReset>& reset : _instances.At(object.Id()).resets) reset->PoolReset();
        OnReset(*entity);
    }
    // Comes last because the resets and OnReset run on an active object; from here on Despawn
    // takes it for idle.
    object.SetActive(false);
}

// Dropping the record along with the object keeps DespawnAll from visiting it again.
void KRDefaultPoolsService::Discard(SceneObject& object) {
    object.Destroy();
    _instances.Remove(object.Id());
}

std::optional<Entity> KRDefaultPoolsService::EntityOf(const SceneObject& object) const {
    return KREntityMappingService::GetEntity(object, *_worldsService->Default());
}

}  // namespace korvane
