#pragma once

#include "engine/tween/tween.h"
#include "game/views/common/element_view.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Something whose animation may be running; a container hides its backdrop when none of its children is.
class IActivable {
public:
    virtual ~IActivable() = default;
    virtual bool IsActive() const = 0;
};

/// A lobby button that draws the eye to an offer: while enabled, its target waits, punches its scale and rocks,
/// waits again, and so on without end.
class BaseAnimatedOfferButtonView : public ElementView, public IActivable {
public:
    bool IsActive() const override { return _sequence.IsAlive(); }

protected:
    /// Keeps a running sequence as it is.
    void Enable();
    /// Stops the sequence where it is and puts the target back at rest.
    void Disable();
    /// Shows or hides the target's object, and enables or disables it with it.
    void SetShown(bool isShown);

    Ref<SceneObject> _targetTransform;
    KR_DERIVED_FIELDS(ElementView, Required(_targetTransform));

private:
    void ResetTarget() const;

    Tween _sequence;
};

/// A lobby button with a mark: the mark and the swing show while something waits for the player, each time the
/// screen is shown.
class NotifyingOfferButtonView : public BaseAnimatedOfferButtonView {
protected:
    virtual bool Waits() = 0;

    void ShowScreenCallback() override;
    void CloseScreenCallback() override { Disable(); }

    Ref<SceneObject> _notificatorGraphic;
    KR_DERIVED_FIELDS(BaseAnimatedOfferButtonView, Required(_notificatorGraphic));
};

/// The offer buttons, with the no-ads animation and the delayed refusal.
void RegisterAnimatedOfferButtonViews(TypeRegistry& types);

}  // namespace game
