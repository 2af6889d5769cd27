#include "korvane/pools/split_pool_service.h"

#include "engine/core/wait.h"

namespace korvane {

Task<> KRSplitPoolService::BuildShared() {
    _scenesService->OnSceneLoad.Subscribe(*this, &KRSplitPoolService::StartSceneLoad);
    _scenesService->OnSceneUnload.Subscribe(*this, &KRSplitPoolService::StartSceneUnload);

    std::vector<Plan> plans = Plans();
    std::erase_if(plans, [](const Plan& plan) { return dynamic_cast<const KRSplitPrefabData*>(plan.data); });
    co_await Build(plans);
    _isPreInitialized = true;
    _isInitialized = _scenesBuilding == 0;
}

Task<> KRSplitPoolService::StartSceneLoad(KRScene scene) {
    _isInitialized = false;
    ++_scenesBuilding;
    co_await WaitUntil([this] { return _isPreInitialized; });

    if (!_sceneToPool.Contains(scene))
        _sceneToPool[scene].parent = SceneObject::Create(fmt::format("~{}~", scene), _poolParent);
    const std::vector<Plan> plans = PlansFor(scene, _sceneToPool.At(scene).parent);
    co_await Build(plans);

    const bool unloadedMeanwhile = !_sceneToPool.Contains(scene);
    for (const Plan& plan : plans) {
        if (const auto pool = _krPrefabToPool.GetOr(plan.prefab, nullptr))
            _sceneToPool[scene].pools.push_back({plan.prefab, pool});
    }
    if (unloadedMeanwhile) StartSceneUnload(scene);
    _isInitialized = --_scenesBuilding == 0;
}

std::vector<KRSplitPoolService::Plan> KRSplitPoolService::PlansFor(const KRScene& scene,
                                                                   Ref<SceneObject> parent) const {
    std::vector<Plan> plans;
    for (const Plan& plan : Plans()) {
        const auto* split = dynamic_cast<const KRSplitPrefabData*>(plan.data);
        if (!split) continue;
        const auto* entry = FindFirst(split->poolSceneData, [&](const KRPoolSceneData& e) { return e.scene == scene; });
        if (entry) plans.push_back({plan.prefab, split, entry->customSettings ? entry->sizes : plan.sizes, parent});
    }
    return plans;
}

void KRSplitPoolService::StartSceneUnload(const KRScene& scene) {
    const ScenePools unloaded = _sceneToPool.GetOr(scene, {});
    _sceneToPool.Remove(scene);
    for (const auto& [prefab, pool] : unloaded.pools) {
        if (_krPrefabToPool.GetOr(prefab, nullptr) == pool) _krPrefabToPool.Remove(prefab);
        pool->Clear();
    }
    if (unloaded.parent) unloaded.parent->Destroy();
}

}  // namespace korvane
