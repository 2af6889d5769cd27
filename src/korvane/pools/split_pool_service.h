#pragma once

#include "korvane/pools/default_pools_service.h"
#include "korvane/scenes/scenes_service.h"

namespace korvane {

/// Pools a KRSplitPrefabData only from the start of one of its scenes' load to the start of that scene's unload.
class KRSplitPoolService final : public KRDefaultPoolsService {
public:
    /// Whether the pools that belong to no scene are built.
    bool IsPreInitialized() const { return _isPreInitialized; }

    Task<> StartSceneLoad(KRScene scene);
    void StartSceneUnload(const KRScene& scene);

private:
    struct ScenePool {
        KRPrefab prefab;
        std::shared_ptr<Pool> pool;
    };

    struct ScenePools {
        Ref<SceneObject> parent;
        std::vector<ScenePool> pools;
    };

    Task<> BuildShared() override;
    std::vector<Plan> PlansFor(const KRScene& scene, Ref<SceneObject> parent) const;

    KRInject<IKRScenesService> _scenesService{*this};
    OrderedMap<KRScene, ScenePools> _sceneToPool;
    bool _isPreInitialized = false;
    int _scenesBuilding = 0;
};

}  // namespace korvane
