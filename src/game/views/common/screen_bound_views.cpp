/*
 * Ties small effects to the life of a screen. Apart from the one that listens to the UI service
 * itself, the views derive from `ElementView` and act in its callbacks. What has to last from one
 * callback to the next is kept in a tween, a flag or a scope. The classes are local to this file,
 * so the rest of the program gets them through the registration at the end.
 */
#include "game/views/common/screen_bound_views.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/services/level/level_service.h"
#include "game/views/common/element_view.h"
#include "korvane/localization/localization_service.h"

namespace game {
namespace {

/// Pulses an element, for good, from the first time that its screen shows.
class BounceElementView final : public ElementView {
    Ref<SceneObject> _targetTransform;
    float _bounceScale = 1.1f;
    float _bounceDuration = 0.3f;  ///< Seconds, each way.
    float _interval = 2;           ///< Seconds between pulses.
    KR_DERIVED_FIELDS(ElementView, _targetTransform, _bounceScale, _bounceDuration, _interval);

    Tween _bounceSequence;

    void PostInit() override {
        ElementView::PostInit();
        // A sequence that still lives is kept. A second one would drive the same scale, and could
        // take a size in the middle of a pulse for the resting one.
        if (_bounceSequence.IsAlive()) return;
        const Vec3 restingScale = _targetTransform->LocalScale();
        // One round at the default values takes 0.3 + 0.3 + 2 = 2.6 seconds. It is built paused,
        // so that the pulse waits for the screen.
        _bounceSequence = Tween::Sequence(*this)
                              .Append(Tween::Scale(_targetTransform, _bounceScale, _bounceDuration).Ease(Ease::OutQuad))
                              .Append(Tween::Scale(_targetTransform, restingScale, _bounceDuration).Ease(Ease::InQuad))
                              .AppendInterval(_interval)
                              .Loop()
                              .Pause();
    }

    void ShowScreenCallback() override { _bounceSequence.Play(); }
};

/// Shows an element while its screen is the one that was shown last. Closing a screen changes nothing.
class ContextualElementView final : public KRView {
    KRInject<IKRUIService> _uiService{*this};
    KRScreen _targetScreen;
    Ref<SceneObject> _elementHolder;
    KR_FIELDS(Required(_targetScreen), _elementHolder);

    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(
            *this, [this](const KRScreen& screen) { _elementHolder->SetActive(screen == _targetScreen); });
    }
};

/// Keeps components switched off while their screen is closed. A layout group gets a frame's end to settle in.
class EnablingUIComponentsOnScreenView final : public ElementView {
    std::vector<Ref<Element>> _objectsToActivate;
    KR_DERIVED_FIELDS(ElementView, _objectsToActivate);

    Scope _enabling;

    void ShowScreenCallback() override { EnableInTurn(_enabling); }

    void ScreenClosedCallback() override {
        // Comes before the loop: a task still waiting for a frame's end would otherwise go on to
        // switch components back on after the screen has closed.
        _enabling.End();
        for (const Ref<Element>& component : _objectsToActivate) component->SetEnabled(false);
    }

    // Order in the list matters. With an image, a layout group and a second image, the first two
    // go on at once, and the second image only after the frame's end and the group's forced
    // layout.
    Task<> EnableInTurn(Scope&) {
        for (const Ref<Element>& component : _objectsToActivate) {
            component->SetEnabled(true);
            if (!component.As<LayoutGroup>()) continue;
            co_await EndOfFrame();
            component->GetRect().ForceLayout();
        }
        // Runs once all components are on, so that the groups and what surrounds them are settled
        // together.
        Ui::Get().UpdateLayout();
    }
};

/// Slides a pattern for as long as its screen is shown.
class ImageScrollerElementView final : public ElementView {
    Ref<RawImage> _image;
    float _scrollSpeed = 0.1f;  ///< Tiles per second.
    float _xDirection = 1;
    float _yDirection = 1;
    KR_DERIVED_FIELDS(ElementView, _image, _scrollSpeed, _xDirection, _yDirection);

    // Cleared by `ScreenClosedCallback` and not `CloseScreenCallback`, so the pattern keeps
    // sliding while the screen is closing.
    bool _isActivated = false;

    void ScreenShownCallback() override { _isActivated = true; }
    void ScreenClosedCallback() override { _isActivated = false; }

    void OnUpdate() override {
        if (!_isActivated) return;
        Rect shown = _image->TextureRect();
        // Scaled by the frame's time, so the speed does not hang on the frame rate: at the
        // defaults the rectangle moves a whole tile along each axis in ten seconds.
        shown.x -= _scrollSpeed * _xDirection * Time::Delta();
        shown.y += _scrollSpeed * _yDirection * Time::Delta();
        _image->SetTextureRect(shown);
    }
};

/// Runs components from when its screen starts to show until it starts to close.
template <class T>
class RunWithScreenView : public ElementView {
    // The list stays with the derived view, which declares it among its own fields; `Switch` asks
    // for it each time.
    virtual const std::vector<Ref<T>>& Targets() const = 0;

    void ShowScreenCallback() final { Switch(true); }
    void CloseScreenCallback() final { Switch(false); }

    void Switch(bool enabled) const {
        for (const Ref<T>& component : Targets()) component->SetEnabled(enabled);
    }
};

class ToggleUIAnimationsElementView final : public RunWithScreenView<ClipPlayer> {
    std::vector<Ref<ClipPlayer>> _animations;
    KR_DERIVED_FIELDS(ElementView, _animations);

    const std::vector<Ref<ClipPlayer>>& Targets() const override { return _animations; }
};

class ToggleUIAnimatorControllersElementView final : public RunWithScreenView<Animator> {
    std::vector<Ref<Animator>> _animators;
    KR_DERIVED_FIELDS(ElementView, _animators);

    const std::vector<Ref<Animator>>& Targets() const override { return _animators; }
};

// Puts the current mission's number in place of {NUM}: a text "Mission {NUM}" at mission 7 reads
// "Mission 7". Text and number are fetched at each showing, so neither is left over from an
// earlier one.
class LastMissionNumberElementView final : public ElementView {
    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRLocalizationKey _textKey;
    Ref<Text> _missionText;
    KR_DERIVED_FIELDS(ElementView, Required(_textKey), _missionText);

    void ShowScreenCallback() override {
        _missionText->SetText(
            ReplaceAll(_localization->GetTextByKey(_textKey), "{NUM}", ToText(_levels->GetCurrentMission())));
    }
};

}  // namespace

void RegisterScreenBoundViews(TypeRegistry& types) {
    types.Add<BounceElementView, ContextualElementView, EnablingUIComponentsOnScreenView, ImageScrollerElementView,
              ToggleUIAnimationsElementView, ToggleUIAnimatorControllersElementView, LastMissionNumberElementView>();
}

}  // namespace game
