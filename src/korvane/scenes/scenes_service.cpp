#include "korvane/scenes/scenes_service.h"

#include "engine/core/list.h"

namespace korvane {

void KRScenesService::Init() {
    for (const KRScenesGroupContainer& group : _database->groups) {
        std::vector<KRScene> scenes;
        for (const KRSceneContainer& record : group.scenes) {
            scenes.push_back(KRScene::FromContainer(record));
            _availableScenes[scenes.back()] = record.scene;
        }
        _scenesMap[KRScenesGroup::FromContainer(group)] = std::move(scenes);
    }
}

void KRScenesService::LoadScene(const KRScene& krScene, bool setActive, Callback<SceneHandle> loadCallback) {
    if (!_availableScenes.Contains(krScene)) return;
    if (_availableScenes.At(krScene).IsEmpty()) Fail("The scene {} has no file", krScene);
    Load(krScene, setActive, std::move(loadCallback));
}

void KRScenesService::UnloadScene(const KRScene& krScene, Callback<> unloadCallback) {
    if (IsLoaded(krScene)) Unload(krScene, std::move(unloadCallback));
}

void KRScenesService::ReloadScene(const KRScene& krScene, Callback<> unloadCallback,
                                  Callback<SceneHandle> loadCallback) {
    if (IsLoaded(krScene)) Reload(krScene, std::move(unloadCallback), std::move(loadCallback));
}

bool KRScenesService::IsLoading(const KRScene& krScene) const { return Contains(_loadingScenes, krScene); }

std::optional<KRScene> KRScenesService::GetActiveScene() const {
    const SceneHandle active = Scenes::Get().Active();
    const auto* entry = FindFirst(_loadedScenes, [&](const auto& loaded) { return loaded.second == active; });
    return entry ? std::optional(entry->first) : std::nullopt;
}

Task<> KRScenesService::Load(KRScene krScene, bool setActive, Callback<SceneHandle> loadCallback) {
    _loadingScenes.push_back(krScene);
    OnSceneLoad.Raise(krScene);
    const std::string key = _availableScenes.At(krScene).key;
    co_await Scenes::Get().Load(key);

    const SceneHandle scene = Scenes::Get().FindByKey(key);
    RemoveFirst(_loadingScenes, krScene);
    _loadedScenes[krScene] = scene;
    if (setActive) Scenes::Get().SetActive(scene);
    loadCallback(scene);
    OnSceneLoaded.Raise(krScene);
}

Task<> KRScenesService::Unload(KRScene krScene, Callback<> unloadCallback) {
    _loadingScenes.push_back(krScene);
    OnSceneUnload.Raise(krScene);
    co_await Scenes::Get().Unload(GetScene(krScene));

    RemoveFirst(_loadingScenes, krScene);
    _loadedScenes.Remove(krScene);
    unloadCallback();
    OnSceneUnloaded.Raise(krScene);
}

Task<> KRScenesService::Reload(KRScene krScene, Callback<> unloadCallback, Callback<SceneHandle> loadCallback) {
    const bool wasActive = GetActiveScene() == krScene;
    co_await Unload(krScene, unloadCallback);
    Load(krScene, wasActive, loadCallback);
}

}  // namespace korvane
