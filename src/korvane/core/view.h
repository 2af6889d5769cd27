#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "korvane/core/injectable.h"

namespace korvane {

/// The base of every scene view. It injects itself at its first run, unless whoever made it has done so.
class KRView : public Component, public IKRInjectable {
protected:
    /// When it wakes. No service can be reached yet.
    virtual void PreInit() {}
    /// Inside every injection, with the KRInject members filled. An error stays here, and PostInit does not follow.
    virtual void Init() {}
    /// A frame after Init.
    virtual void PostInit() {}

    /// A view that must act before its Init overrides this and calls it last.
    void OnInjected(IKRContainer& container) override;
    void OnWake() override { PreInit(); }
    void OnFirstRun() override;

    bool IsInjected() const { return _container != nullptr; }

private:
    Task<> Initialise();

    IKRContainer* _container = nullptr;
};

}  // namespace korvane
