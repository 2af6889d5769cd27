#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/namespace.h"
#include "korvane/core/service.h"

namespace game {

/// The view that darkens all of the screen but one rectangle.
class ITutorialFadeView {
public:
    virtual ~ITutorialFadeView() = default;
    /// Closes in on the target over `focusTime` seconds.
    virtual void Show(RectTransform& target, float focusTime) = 0;
    virtual void Hide() = 0;
    /// Only while it is on that target.
    virtual void HideFrom(const RectTransform& target) = 0;
};

/// Lets any view reach the scene's one fade. Without a fade it does nothing.
class TutorialFadeService final : public IKRService {
public:
    void ShowFade(RectTransform& target, float focusTime);
    void Hide();
    void HideFrom(const RectTransform& target);

private:
    Ref<ITutorialFadeView> View();

    Ref<ITutorialFadeView> _view;
};

}  // namespace game
