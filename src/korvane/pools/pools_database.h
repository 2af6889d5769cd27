#pragma once

#include <memory>

#include "engine/assets/content_files.h"
#include "korvane/core/database.h"
#include "korvane/pools/prefab.h"
#include "korvane/scenes/scene_ids.h"

namespace korvane {

struct KRPoolSizes {
    int maxPoolSize = 10;  ///< Idle objects; one that comes back beyond it is destroyed. Must be above 0.
    int defaultCapacity = 10;
    int spawnOnInitCount = 0;  ///< Made ahead of their first use.
    KR_FIELDS(maxPoolSize, defaultCapacity, spawnOnInitCount);

    void OnLoaded(const Json& source) const {
        if (maxPoolSize <= 0) source.Fail("Max Size must be greater than 0");
    }
};

struct KRPoolObjectData : Object {
    bool collectionChecks = true;
    KRPoolSizes sizes;
    KR_FIELDS(collectionChecks, Inline(sizes));
};

struct KRPrefabData : KRPoolObjectData {
    ContentKey prefabAssetReference;
    KR_DERIVED_FIELDS(KRPoolObjectData, prefabAssetReference);
};

struct KRPoolSceneData {
    KRScene scene;
    bool customSettings = false;  ///< Whether these sizes hold instead of the template's.
    KRPoolSizes sizes;
    KR_FIELDS(Required(scene), customSettings, Inline(sizes));
};

/// A template that KRSplitPoolService pools only while one of its scenes is loaded.
struct KRSplitPrefabData final : KRPrefabData {
    std::vector<KRPoolSceneData> poolSceneData;
    KR_DERIVED_FIELDS(KRPrefabData, poolSceneData);
};

struct KRPrefabContainer : KRTypeContainer {
    std::unique_ptr<KRPrefabData> prefabData;  ///< Without it, or without its template, there is no pool.
    KR_DERIVED_FIELDS(KRTypeContainer, prefabData);
};

struct KRPrefabsGroupContainer : KRTypeContainer {
    std::vector<KRPrefabContainer> prefabContainers;
    KR_DERIVED_FIELDS(KRTypeContainer, prefabContainers);
};

class KRPoolsDatabase final : public KRDatabase {
public:
    std::vector<KRPrefabsGroupContainer> prefabsGroupContainers;
    KR_FIELDS(prefabsGroupContainers);

    std::string Title() const override { return "Pools"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRPrefab>("KRPrefabs", prefabsGroupContainers,
                                               &KRPrefabsGroupContainer::prefabContainers)};
    }
};

}  // namespace korvane
