#pragma once

#include <cstdint>

#include "engine/assets/fields.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

/// Behaviour or data on a scene object. It lives as long as the object and never moves.
/// An exception ends only the handler that threw it.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Awake, enabled and on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    bool IsAwake() const { return _awake; }

protected:
    /// Asks for OnMoved.
    void WatchPose();

private:
    friend class SceneObject;
    friend class Scenes;
    friend class TreeBuilder;

    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, in the first update phase that finds it running, and before any of the three below.
    virtual void OnFirstRun() {}
    // The loop drops a handler that is not overridden after its first call.
    virtual void OnFixedStep() { _handlers &= ~kFixedStep; }
    virtual void OnUpdate() { _handlers &= ~kUpdate; }
    virtual void OnLateUpdate() { _handlers &= ~kLateUpdate; }
    virtual void OnDisable() {}
    /// Its object has stopped being active in the hierarchy. It comes for a disabled component too.
    virtual void OnDeactivated() {}
    /// Also for a component that never woke. The whole tree that is being destroyed is still there.
    virtual void OnDestroy() {}

    /// The world pose is about to differ. It comes once until that pose is read again, and must change no object.
    virtual void OnMoved() {}
    /// Its object or an ancestor has a new parent. Only for components that are awake, as are the next two.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    /// A child came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}

    enum Handler : std::uint8_t { kFirstRun = 1, kFixedStep = 2, kUpdate = 4, kLateUpdate = 8 };

    void Call(void (Component::*handler)());
    /// Calls the handlers that a change of the active or enabled flags calls for.
    void CatchUp();
    void TearDown();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _wasActive = false;
    bool _destroyed = false;
    bool _watchesPose = false;
    std::uint8_t _handlers = kFirstRun | kFixedStep | kUpdate | kLateUpdate;  ///< Those still to be called.
    std::uint8_t _listed = 0;                                                 ///< The loop's lists that hold it.
};

}  // namespace engine
