#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/core/signal.h"
#include "engine/scene/scenes.h"
#include "korvane/core/service.h"
#include "korvane/scenes/scenes_database.h"

namespace korvane {

/// Loads scenes by identifier, on top of those that are there. An operation starts inside its call and always takes
/// frames. It goes on when the owner of its callback is gone: `LoadScene(lobby, true, {*this, [this](SceneHandle)
/// {}})`.
class IKRScenesService : public IKRService {
public:
    // The first of each pair is raised as the operation starts, the second after its callback.
    Signal<KRScene> OnSceneLoad, OnSceneLoaded;
    Signal<KRScene> OnSceneUnload, OnSceneUnloaded;

    /// Does nothing, and never calls back, for a scene that the database lacks. A second load makes a second copy.
    virtual void LoadScene(const KRScene& krScene, bool setActive, Callback<SceneHandle> loadCallback = {}) = 0;
    /// Does nothing, and never calls back, for a scene that is not loaded. Nor does the next.
    virtual void UnloadScene(const KRScene& krScene, Callback<> unloadCallback = {}) = 0;
    /// The new copy is active if the old one was.
    virtual void ReloadScene(const KRScene& krScene, Callback<> unloadCallback = {},
                             Callback<SceneHandle> loadCallback = {}) = 0;

    /// True during an unload too.
    virtual bool IsLoading(const KRScene& krScene) const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded(const KRScene& krScene) const = 0;

    /// In the database's order, under their bare names.
    virtual std::vector<KRScene> GetKRScenes(const KRScenesGroup& scenesGroup) const = 0;
    /// Empty when the active scene was not loaded by this service.
    virtual std::optional<KRScene> GetActiveScene() const = 0;
    /// Invalid unless it is loaded.
    virtual SceneHandle GetScene(const KRScene& krScene) const = 0;
};

class KRScenesService final : public IKRScenesService {
public:
    void LoadScene(const KRScene& krScene, bool setActive, Callback<SceneHandle> loadCallback) override;
    void UnloadScene(const KRScene& krScene, Callback<> unloadCallback) override;
    void ReloadScene(const KRScene& krScene, Callback<> unloadCallback, Callback<SceneHandle> loadCallback) override;

    bool IsLoading(const KRScene& krScene) const override;
    bool IsLoading() const override { return !_loadingScenes.empty(); }
    bool IsLoaded(const KRScene& krScene) const override { return _loadedScenes.Contains(krScene); }

    std::vector<KRScene> GetKRScenes(const KRScenesGroup& group) const override { return _scenesMap.GetOr(group, {}); }
    std::optional<KRScene> GetActiveScene() const override;
    SceneHandle GetScene(const KRScene& krScene) const override { return _loadedScenes.GetOr(krScene, {}); }

private:
    void Init() override;

    Task<> Load(KRScene krScene, bool setActive, Callback<SceneHandle> loadCallback);
    Task<> Unload(KRScene krScene, Callback<> unloadCallback);
    Task<> Reload(KRScene krScene, Callback<> unloadCallback, Callback<SceneHandle> loadCallback);

    KRInject<KRScenesDatabase> _database{*this};
    std::vector<KRScene> _loadingScenes;  ///< One entry for each running operation.
    OrderedMap<KRScene, ContentKey> _availableScenes;
    OrderedMap<KRScene, SceneHandle> _loadedScenes;
    OrderedMap<KRScenesGroup, std::vector<KRScene>> _scenesMap;
};

}  // namespace korvane
