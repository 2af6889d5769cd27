#pragma once

#include <memory>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Blackboard;

/// Runs one graph, a state machine or a behaviour tree. It does not start by itself, is paused while it is switched
/// off, and stops with success when it is destroyed.
class GraphOwner final : public Component {
public:
    /// `graph` is a file's key or the graph itself; `variables` maps each name to its first value.
    explicit GraphOwner(Json graph = {}, Json variables = Json::Object());
    ~GraphOwner() override;

    /// Runs the graph up to its first wait. Does nothing when it has started already.
    void Start();
    void Stop(bool success = true);
    bool IsStarted() const { return _started; }

    void SetPaused(bool paused);

    bool IsStateMachine();
    Blackboard& Variables();

    /// Its own object, unless it was given another.
    SceneObject& Agent() const { return _agent ? *_agent : GetObject(); }
    void SetAgent(Ref<SceneObject> agent) { _agent = agent; }

    /// With the graph's own result, or the one that Stop was given.
    Signal<bool> Finished;

private:
    friend class Graphs;
    struct Instance;

    void OnLoaded(const Json&) { Built(); }
    void OnEnable() override { RefreshPause(); }
    void OnDisable() override { RefreshPause(); }
    void OnDestroy() override { Stop(); }

    Instance& Built();
    void Step();
    void RefreshPause();

    Json _graph;
    Json _variables;
    KR_FIELDS(Required(_graph), _variables);

    std::unique_ptr<Instance> _instance;
    Ref<SceneObject> _agent;
    bool _started = false;
    bool _pauseWanted = false;
    bool _paused = false;
    bool _stepping = false;
    int _steppedFrame = -1;
};

}  // namespace engine
