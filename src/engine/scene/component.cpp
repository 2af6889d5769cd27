/*
 * Keeps a component's handlers in step with its flags: changes lead to CatchUp, which calls
 * handlers only for what differs from last time.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/scenes.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_awake) CatchUp();
}

void Component::WatchPose() {
    if (!_watchesPose) _object->AddPoseWatcher(*this);
}

void Component::Call(void (Component::*handler)()) {
    Guarded(typeid(*this), [&] { (this->*handler)(); });
}

void Component::CatchUp() {
    if (!_awake && !_destroyed && _object->IsActiveInHierarchy()) {
        _awake = true;
        Call(&Component::OnWake);
    }
    const bool shouldRun = _awake && _enabled && !_destroyed && _object->IsActiveInHierarchy();
    // The flag changes before its handler runs, so a handler that leads back here does not set off
    // the same call again.
    if (std::exchange(_running, shouldRun) != shouldRun) {
        if (_running) Scenes::Get().Enlist(*this);
        Call(_running ? &Component::OnEnable : &Component::OnDisable);
    }
    const bool isActive = !_destroyed && _object->IsActiveInHierarchy();
    if (std::exchange(_wasActive, isActive) && !isActive && !_destroyed) Call(&Component::OnDeactivated);
}

void Component::TearDown() {
    _destroyed = true;
    // With _destroyed set, this can only disable, never wake or enable.
    CatchUp();
    Call(&Component::OnDestroy);
}

}  // namespace engine
