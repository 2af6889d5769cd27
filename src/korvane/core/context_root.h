#pragma once

#include "engine/scene/component.h"
#include "korvane/core/container.h"

namespace korvane {

/// The start-up object. When it wakes it makes the container, has it filled, and injects all that is bound.
/// An error in that start, or in its Init, stops the engine with its reason.
class KRContextRoot : public Component {
public:
    /// That of the root that woke last. It outlives the root and every view. Throws before any root has woken.
    static IKRContainer& Container();
    static bool HasContainer();

protected:
    /// For settings that come before any service.
    virtual void PreInit() = 0;
    /// Binds the databases and services, in the order in which they are to be initialised.
    virtual void Setup(IKRContainer& container) = 0;
    /// At the root's first run, when every service has been injected.
    virtual void Init(IKRContainer& container) = 0;

private:
    void OnWake() final;
    void OnFirstRun() final;

    bool _isStarted = false;
};

}  // namespace korvane
