#include "engine/assets/type_registry.h"
#include "korvane/graph_tasks/graph_task.h"
#include "korvane/graph_tasks/task_types.h"
#include "korvane/scenes/scenes_service.h"

namespace korvane {
namespace {

/// Ends when its operation has finished. One that the service ignores leaves it running until the graph stops it.
class SceneAction : public KRActionTask {
protected:
    /// Does nothing once this run of the action has been stopped.
    template <class... Args>
    Callback<Args...> EndOfRun() {
        return {RunScope(), [this](Args...) { EndAction(); }};
    }

    KRInject<IKRScenesService> _scenes{*this};
};

class LoadSceneActionTask final : public SceneAction {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Load</color> <color=yellow>{0}</color> Scene", _scene);
    }

    void OnExecute() override { _scenes->LoadScene(_scene.Get(), SetActive, EndOfRun<SceneHandle>()); }

    Parameter<KRScene> _scene;
    bool SetActive = false;
    KR_FIELDS(Required(_scene), SetActive);
};

class UnloadSceneActionTask final : public SceneAction {
    std::string DisplayText() const override {
        return fmt::format("<color=red>Unload</color> <color=yellow>{0}</color> Scene", _scene);
    }

    void OnExecute() override { _scenes->UnloadScene(_scene.Get(), EndOfRun()); }

    Parameter<KRScene> _scene;
    KR_FIELDS(Required(_scene));
};

class UnloadActiveSceneActionTask final : public SceneAction {
    std::string DisplayText() const override { return "<color=red>Unload</color> <color=yellow>ACTIVE</color> Scene"; }

    void OnExecute() override {
        if (const auto active = _scenes->GetActiveScene()) return _scenes->UnloadScene(*active, EndOfRun());
        EndAction();
    }
};

class ReloadSceneActionTask final : public SceneAction {
    std::string DisplayText() const override {
        return "<color=green>Reload</color> <color=yellow>Active</color> Scene";
    }

    void OnExecute() override {
        if (const auto active = _scenes->GetActiveScene()) _scenes->ReloadScene(*active, {}, EndOfRun<SceneHandle>());
    }
};

class SceneCondition : public KRConditionTask {
protected:
    bool IsForAnyScene() const { return !Scene.Get().IsSet(); }

    Parameter<KRScene> Scene;
    KR_FIELDS(Scene);

    KRInject<IKRScenesService> _scenes{*this};
};

/// Holds while its scene is loaded; without a scene, once for every load that finishes.
class LoadedSceneConditionTask final : public SceneCondition {
    std::string DisplayText() const override { return fmt::format("Loaded {0} Scene", Scene); }

    void Init() override {
        if (IsForAnyScene()) _scenes->OnSceneLoaded.Subscribe(*this, [this] { ReportOnce(); });
    }

    bool OnCheck() override { return _scenes->IsLoaded(Scene.Get()); }
};

/// Holds once when a load of its scene starts; without a scene, of any.
class LoadSceneConditionTask final : public SceneCondition {
    std::string DisplayText() const override { return fmt::format("Load {0} Scene", Scene); }

    void Init() override { _scenes->OnSceneLoad.Subscribe(*this, &LoadSceneConditionTask::OnSceneLoad); }

    void OnSceneLoad(const KRScene& scene) {
        if (IsForAnyScene() || scene == Scene.Get()) ReportOnce();
    }
};

}  // namespace

void RegisterSceneTasks(TypeRegistry& types) {
    types.Add<LoadSceneActionTask, UnloadSceneActionTask, UnloadActiveSceneActionTask, ReloadSceneActionTask>();
    types.Add<LoadedSceneConditionTask, LoadSceneConditionTask>();
}

}  // namespace korvane
