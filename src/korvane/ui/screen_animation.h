#pragma once

#include "engine/core/task.h"
#include "engine/ui/canvas_group.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// One entry of a ScreenAnimationView's lists. The view uses it again for every show or close.
class IKRScreenAnimation : public Object {
public:
    /// From the view's Init.
    virtual void Init(CanvasGroup& canvasGroup) = 0;
    /// Starts it; the task ends when it has finished.
    virtual Task<> DoAction() = 0;
    /// Makes a running one finish promptly. Harmless when none runs.
    virtual void Reset() = 0;

protected:
    /// For a target that content may leave out.
    static void DefaultToScreen(Ref<SceneObject>& target, const CanvasGroup& canvasGroup) {
        if (!target) target = canvasGroup.GetObject();
    }
};

}  // namespace korvane
