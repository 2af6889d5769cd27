#pragma once

#include "engine/core/task.h"
#include "engine/ui/rect_transform.h"
#include "game/services/core/tutorial_fade_service.h"
#include "game/services/core/tutorial_service.h"
#include "game/views/common/element_view.h"

namespace game {

/// Lights the first of its screen's cells while its step is current: it looks for the cell once a frame until the
/// list has one. Its looking ends when the step changes or the screen closes.
class PointingTutorialElementView : public ElementView {
protected:
    /// Nothing while the list has no such cell yet.
    virtual Ref<RectTransform> FindTarget() const = 0;

private:
    static constexpr float kFocusTime = 0.3f;  // seconds

    void ScreenShownCallback() override;
    void CloseScreenCallback() override;
    void HandleStep();
    Task<> Point(Scope&);

    KRInject<TutorialService> _tutorial{*this};
    KRInject<TutorialFadeService> _fade{*this};
    KRTag _targetTutorialState;
    KR_DERIVED_FIELDS(ElementView, Required(_targetTutorialState));

    bool _isActive = false;
    Scope _pointing;
    Scope _listening;
};

}  // namespace game
