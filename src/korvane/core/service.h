#pragma once

#include "korvane/core/injectable.h"

namespace korvane {

/// Lives in the container for the whole run.
class IKRService : public Object, public IKRInjectable {
protected:
    /// Runs in the start-up injection pass, in binding order, with the service's KRInject members filled.
    virtual void Init() {}

private:
    void OnInjected(IKRContainer&) final { Init(); }
};

class IKRProvider : public IKRInjectable {};
class IKRTool {};

// The container calls the next four on what is bound under a key that derives from them.

class IKRUpdate {
public:
    virtual ~IKRUpdate() = default;
    virtual void Update() = 0;
};

class IKRFixedUpdate {
public:
    virtual ~IKRFixedUpdate() = default;
    virtual void Update() = 0;
};

class IKRLateUpdate {
public:
    virtual ~IKRLateUpdate() = default;
    virtual void Update() = 0;
};

class IKRApplicationPause {
public:
    virtual ~IKRApplicationPause() = default;
    /// True when the application pauses, false when it resumes.
    virtual void Pause(bool state) = 0;
};

/// A service that loads over several frames.
class IKRInitializable {
public:
    virtual ~IKRInitializable() = default;
    virtual bool IsInitialized() const = 0;
};

/// The loading screen shows the progress of every binding that is one.
class IKRLoader {
public:
    virtual ~IKRLoader() = default;
    /// From 0 to 1.
    virtual float GetLoadValue() const = 0;
};

}  // namespace korvane
