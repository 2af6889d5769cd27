#include "game/views/tutorial/tutorial_views.h"

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/services/core/tutorial_fade_service.h"
#include "game/services/core/tutorial_service.h"
#include "game/views/common/element_view.h"
#include "game/views/common/guidance_on_screen.h"
#include "korvane/ecs/worlds_service.h"
#include "korvane/events/events_service.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/screen_view_base.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// Darkens the interface but for a hole over one control, which closes in on it and follows it. Touches in the hole
/// reach the control. A popup shades what lies behind it by itself, so over a control in one the fade is not painted,
/// lest the popup look greyed out; touches are still held to the hole. Either way the other controls drawn with the
/// target are darkened, so that none of them looks as if it answered.
class TutorialFadeElementView final : public KRView, public ITutorialFadeView {
    float _startFocusSmoothness = 0.6f;
    float _endFocusSmoothness = 0.05f;
    Ref<Dimmer> _fadeImage;
    Ref<RectTransform> _tutorialHighlightTransform;
    int _unpaintedFrom = std::numeric_limits<int>::max();  ///< The least order of a canvas that shades by itself.
    KR_FIELDS(_startFocusSmoothness, _endFocusSmoothness, Required(_fadeImage), Required(_tutorialHighlightTransform),
              _unpaintedFrom);

    bool _isShowing = false;
    Ref<RectTransform> _currentTarget;
    Tween _focus;

    void PostInit() override { Hide(); }

    void Show(RectTransform& target, float focusTime) override {
        _currentTarget = target;
        _isShowing = true;
        _fadeImage->SetHole(_tutorialHighlightTransform);
        _fadeImage->SetPainted(OrderOf(target) < _unpaintedFrom);
        _fadeImage->SetHeld({});
        _fadeImage->SetEnabled(true);
        _tutorialHighlightTransform->GetObject().SetActive(true);
        Follow();
        _focus.Stop();
        _fadeImage->SetSmoothness(_startFocusSmoothness);
        _focus = Tween::Float(*this, _startFocusSmoothness, _endFocusSmoothness, focusTime,
                              [this](float smoothness) { _fadeImage->SetSmoothness(smoothness); })
                     .Ease(Ease::Linear)
                     .Unscaled();
    }

    void HideFrom(const RectTransform& target) override {
        if (_currentTarget.Get() == &target) Hide();
    }

    void Hide() override {
        _focus.Stop();
        _currentTarget = nullptr;
        _isShowing = false;
        _fadeImage->SetEnabled(false);
        _fadeImage->SetHeld({});
        _tutorialHighlightTransform->GetObject().SetActive(false);
    }

    /// Of the canvas that draws the target: the nearest round it that is drawn by its own order.
    static Ref<Canvas> SortedCanvasOf(const RectTransform& target) {
        Ref<Canvas> canvas = target.GetCanvas();
        while (canvas && !canvas->IsSortedByItself()) {
            const Ref<SceneObject> above = canvas->GetObject().Parent();
            canvas = above ? above->GetComponentInParent<Canvas>() : nullptr;
        }
        return canvas;
    }

    static int OrderOf(const RectTransform& target) {
        const Ref<Canvas> canvas = SortedCanvasOf(target);
        return canvas ? canvas->Order() : 0;
    }

    /// The controls drawn with the target that would answer but for the fade: all but the target, what it holds
    /// and what holds it.
    static std::vector<Ref<RectTransform>> HeldAround(const RectTransform& target) {
        std::vector<Ref<RectTransform>> held;
        const Ref<Canvas> canvas = SortedCanvasOf(target);
        if (!canvas) return held;
        const SceneObject& taught = target.GetObject();
        for (const Ref<Control>& control : canvas->GetObject().GetComponentsInChildren<Control>()) {
            SceneObject& object = control->GetObject();
            if (!control->Answers() || object.IsWithin(taught) || taught.IsWithin(object)) continue;
            held.emplace_back(&RectTransform::Of(object));
        }
        return held;
    }

    void OnUpdate() override {
        if (_isShowing && _currentTarget) Follow();
    }

    /// The hole takes the target's size and stands over its middle. A popup may show or hide a control meanwhile.
    void Follow() {
        const std::array<Vec3, 4> corners = _currentTarget->WorldCorners();
        _tutorialHighlightTransform->SetSizeDelta(_currentTarget->Size());
        _tutorialHighlightTransform->GetObject().SetPosition((corners[0] + corners[2]) * 0.5f);
        _fadeImage->SetHeld(HeldAround(*_currentTarget));
    }
};

/// Lights itself while its step is current on its screen, and lets the fade go as it is clicked.
class TutorialFocusButtonView final : public ButtonView {
    KRInject<TutorialFadeService> _fade{*this};
    KRInject<TutorialService> _tutorial{*this};
    KRScreen _targetScreen;
    KRTag _targetTutorialTag;
    Ref<RectTransform> _focusTransform;
    float _focusTime = 0.3f;  ///< Seconds.
    KR_DERIVED_FIELDS(ButtonView, Required(_targetScreen), Required(_targetTutorialTag), Required(_focusTransform),
                      _focusTime);

    KRScreen _lastScreen;

    void PostInit() override {
        _tutorial->StepChanged.Subscribe(*this, [this](const KRTag&) { FocusIfDue(); });
        _uiService->OnScreenShown.Subscribe(*this, [this](const KRScreen& screen) {
            _lastScreen = screen;
            FocusIfDue();
        });
        // A step may begin in the very frame that another screen is called up over this one; the fade comes back
        // with this screen.
        _uiService->OnCloseScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) _fade->HideFrom(*_focusTransform);
        });
    }

    // A step that waits to start again elsewhere (a lobby step while a mission runs) lights nothing: the screen may
    // be up for another reason, as the offer screen is for every reward.
    bool IsStepCurrent() const {
        return _tutorial->IsCurrentTutorialStepStarted() &&
               _tutorial->GetCurrentTutorialStepData().stepTag == _targetTutorialTag;
    }

    // A popup may hold a second copy of a control for another layout, hidden: only the one shown takes the light.
    void FocusIfDue() {
        if (!IsInjected() || _lastScreen != _targetScreen || !IsStepCurrent()) return;
        if (_focusTransform->GetObject().IsActiveInHierarchy()) _fade->ShowFade(*_focusTransform, _focusTime);
    }

    void OnEnable() override { FocusIfDue(); }
    void OnDisable() override {
        if (IsInjected()) _fade->HideFrom(*_focusTransform);
    }

    void PreButtonClick() override {
        if (IsStepCurrent()) _fade->Hide();
    }
};

/// A hand that points at a button while its step is current, until the button is pressed.
class HandTutorialTargetElementView final : public KRView {
    KRInject<TutorialService> _tutorial{*this};
    KRTag _targetStepTag;
    Ref<SceneObject> _tutorialHand;
    Ref<Button> _targetButton;
    KR_FIELDS(Required(_targetStepTag), Required(_tutorialHand), _targetButton);

    void PostInit() override {
        _tutorial->StepChanged.Subscribe(
            *this, [this](const KRTag& step) { _tutorialHand->SetActive(step == _targetStepTag); });
        if (_targetButton) _targetButton->Clicked.Subscribe(*this, [this] { _tutorialHand->SetActive(false); });
    }
};

/// Calls up the vignette over its rectangle, once, when its event comes during its step. The hint goes as its key, so
/// that the vignette can write it anew in another language.
class TutorialVignetteTargetView final : public KRView {
    KRInject<TutorialService> _tutorial{*this};
    KRInject<IKREventsService> _events{*this};
    KRTag _tutorialStepTag;
    KREvent _targetEvent;
    Ref<RectTransform> _target;
    float _showTime = 3;  ///< Seconds.
    Vec2 _sizeMultiplier{1, 1};
    KRLocalizationKey _hintText;
    KR_FIELDS(Required(_tutorialStepTag), Required(_targetEvent), Required(_target), _showTime, _sizeMultiplier,
              _hintText);

    bool _isShowed = false;

    void PostInit() override {
        _events->AddListener(_targetEvent, *this, [this] { OnTargetEvent(); });
    }

    void OnTargetEvent() {
        if (_isShowed || _tutorial->GetCurrentTutorialStepData().stepTag != _tutorialStepTag) return;
        _events->Broadcast(KREvents::Tutorial__VignetteTargetShowed, _target, _showTime, _sizeMultiplier, _hintText);
        _isShowed = true;
    }
};

/// A rectangle that cuts itself out of the overlay that it lies on, fitted over a target.
class TutorialMaskElementView final : public KRView {
public:
    void SetFitTarget(Ref<RectTransform> target, float xSizeMultiplier, float ySizeMultiplier, bool isAnim) {
        _fitTarget = target;
        _xSizeMultiplier = xSizeMultiplier;
        _ySizeMultiplier = ySizeMultiplier;
        (void)isAnim;  // the hole jumps into place
        Fit();
    }

private:
    Ref<RectTransform> _fitTarget;
    bool _fitOnLateUpdate = true;
    float _edgeSmoothing = 0;  ///< From 0 to 1.
    Ref<Mask> _mask;
    KR_FIELDS(Optional(_fitTarget), _fitOnLateUpdate, _edgeSmoothing, Required(_mask));

    float _xSizeMultiplier = 1;
    float _ySizeMultiplier = 1;
    static constexpr float kSoftestEdge = 24;  // canvas units at an edge smoothing of 1

    RectTransform& Rect() { return RectTransform::Of(GetObject()); }

    void PostInit() override {
        _mask->SetShape(Rect());
        _mask->SetSoftness(kSoftestEdge * Clamp01(_edgeSmoothing));
        Fit();
    }

    void OnLateUpdate() override {
        if (_fitOnLateUpdate) Fit();
    }

    void Fit() {
        RectTransform& rect = Rect();
        Tween::StopAll(GetObject());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        if (!_fitTarget || !_fitTarget->GetObject().IsActiveInHierarchy()) return Close(rect);
        rect.SetPivot(_fitTarget->Pivot());
        GetObject().SetRotation(_fitTarget->GetObject().Rotation());
        GetObject().SetPosition(_fitTarget->GetObject().Position());
        rect.SetSizeDelta(_fitTarget->Size());
        GetObject().SetLocalScale({_xSizeMultiplier, _ySizeMultiplier, 1});
    }

    void Close(RectTransform& rect) {
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({0, 0});
        GetObject().SetLocalRotation(kIdentity);
        GetObject().SetLocalScale(kZero);
    }
};

/// Lets touches through the overlay inside the mask's hole.
class UnmaskRaycastFilter final : public KRView, public IHitFilter {
    Ref<RectTransform> _targetUnmask;
    KR_FIELDS(Required(_targetUnmask));

    bool AcceptsHit(Vec2 screenPoint) const override {
        const bool isCut = _targetUnmask->GetObject().IsActiveInHierarchy() && _targetUnmask->Size() != Vec2(0, 0);
        return !isCut || !_targetUnmask->ContainsScreenPoint(screenPoint);
    }
};

/// Where on its screen the tutorial's hint may stand without hiding what the steps listed need there; with no step
/// listed, during every step.
class TutorialHintPlaceView final : public KRView {
public:
    bool Suits(const KRTag& step) const {
        return _tutorialSteps.empty() || std::ranges::find(_tutorialSteps, step) != _tutorialSteps.end();
    }

    /// The places that are running, so that the hint, which looks for its place in every frame, need not search
    /// the screens' trees for them. A place takes itself off when it stops, so none outlives its scene.
    static const std::vector<Ref<TutorialHintPlaceView>>& Running() { return running; }
    /// Goes up whenever a place starts or stops running or moves: then the place that suits may be another.
    static int Changes() { return changes; }
    /// The screens that hold it, the nearest first.
    const std::vector<Ref<KRScreenView>>& Screens() const { return _screens; }

private:
    std::vector<KRTag> _tutorialSteps;
    KR_FIELDS(_tutorialSteps);

    inline static std::vector<Ref<TutorialHintPlaceView>> running;
    inline static int changes = 0;
    std::vector<Ref<KRScreenView>> _screens;

    void OnEnable() override {
        FindScreens();
        running.emplace_back(this);
    }

    void OnDisable() override {
        std::erase_if(running, [this](const auto& place) { return !place || place.Get() == this; });
        ++changes;
    }

    void OnParentChanged() override { FindScreens(); }

    void FindScreens() {
        _screens.clear();
        for (Ref<SceneObject> object = &GetObject(); object; object = object->Parent()) {
            if (const Ref<KRScreenView> screen = object->GetComponent<KRScreenView>()) _screens.push_back(screen);
        }
        ++changes;
    }
};

/// Darkens all but one target with a hint, for a while and at most as long as the step during which it was called
/// up. The hint stands where the screen in front offers a place for it, and not at all on a screen that offers
/// none, which has nothing that the hint could speak of; nor over a popup or a screen opened in front of its place,
/// as it speaks of what that one covers.
class TutorialVignetteView final : public KRView {
    static constexpr float kShowTime = 0.3f;  // seconds of each fade
    static constexpr float kFirstAlpha = 0.2f;

    KRInject<IKREventsService> _events{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<TutorialService> _tutorial{*this};
    KRInject<IKRUIService> _uiService{*this};
    KRInject<IKRWorldsService> _worlds{*this};
    Ref<SceneObject> _vignetteRoot;
    Ref<CanvasGroup> _vignetteCanvasGroup;
    Ref<TutorialMaskElementView> _tutorialMaskElementView;
    Ref<Text> _hintText;
    Ref<RectTransform> _hintBox;
    KR_FIELDS(Required(_vignetteRoot), Required(_vignetteCanvasGroup), Required(_tutorialMaskElementView),
              Required(_hintText), Required(_hintBox));

    /// A step is over once it is done or taken back.
    struct StepState {
        int index = TutorialService::kFinished;
        bool isStarted = false;
        bool operator==(const StepState&) const = default;
    };

    bool _vignetteDisabled = true;
    bool _isFadingOut = false;
    float _showTime = 0;
    float _currentShowTime = 0;
    StepState _step;          ///< The one during which the vignette was called up.
    KRLocalizationKey _hint;  ///< Not set for a vignette without a hint.
    Tween _fade;
    Ref<RectTransform> _place;  ///< Where the hint stood last.

    /// What decided the hint's place when it was last worked out.
    struct PlaceChoice {
        const KRScreenView* screen = nullptr;
        KRTag step;
        int placeChanges = -1;
        int screenChanges = 0;
        bool operator==(const PlaceChoice&) const = default;
    };
    PlaceChoice _placeChoice;
    std::vector<Ref<RectTransform>> _suiting;  ///< The places of that screen that suit that step, in its order.
    int _screenChanges = 0;                    ///< Goes up whenever a screen starts or ends opening or closing.
    std::vector<Rect> _leaveClear;  ///< What the hint should not cover, kept so that a frame allocates nothing.

    void PostInit() override {
        Disable();
        _events->AddListener<Ref<RectTransform>, float, Vec2, KRLocalizationKey>(
            KREvents::Tutorial__VignetteTargetShowed, *this, &TutorialVignetteView::OnShowed);
        _localization->OnSwitchLanguage.Subscribe(*this, [this](KRLanguage) { WriteHint(); });
        for (Signal<KRScreen>* change : {&_uiService->OnShowScreen, &_uiService->OnScreenShown,
                                         &_uiService->OnCloseScreen, &_uiService->OnScreenClosed}) {
            change->Subscribe(*this, [this](const KRScreen&) { ++_screenChanges; });
        }
    }

    StepState CurrentStep() const {
        return {_tutorial->GetCurrentTutorialStepIndex(), _tutorial->IsCurrentTutorialStepStarted()};
    }

    void OnShowed(const KREvent&, Ref<RectTransform> target, float showTime, Vec2 size, KRLocalizationKey hint) {
        _showTime = showTime;
        _currentShowTime = 0;
        _hint = hint;
        WriteHint();
        // One that is going, or that belongs to a step now over, gives way to the new one, hole and all.
        if (!_vignetteDisabled && !_isFadingOut && _step == CurrentStep()) return;
        _step = CurrentStep();
        _vignetteRoot->SetActive(true);
        _fade.Stop();
        _isFadingOut = false;
        _vignetteCanvasGroup->SetAlpha(kFirstAlpha);
        _fade = Tween::Float(*this, kFirstAlpha, 1, kShowTime,
                             [this](float alpha) { _vignetteCanvasGroup->SetAlpha(alpha); })
                    .Ease(Ease::OutCubic)
                    .Unscaled();
        _tutorialMaskElementView->SetFitTarget(target, size.x, size.y, false);
        _vignetteDisabled = false;
        PlaceHint();
    }

    void WriteHint() { _hintText->SetText(_hint.IsSet() ? _localization->GetTextByKey(_hint) : std::string()); }

    void OnUpdate() override {
        if (_vignetteDisabled || _isFadingOut) return;
        _currentShowTime += Time::UnscaledDelta();
        if (_currentShowTime < _showTime && _step == CurrentStep()) return;
        _isFadingOut = true;
        _fade = Tween::Float(*this, _vignetteCanvasGroup->Alpha(), 0, kShowTime,
                             [this](float alpha) { _vignetteCanvasGroup->SetAlpha(alpha); })
                    .Ease(Ease::Linear)
                    .Unscaled()
                    .OnComplete(*this, [this] { Disable(); });
    }

    void OnLateUpdate() override {
        if (!_vignetteDisabled) PlaceHint();
    }

    /// The shown screen furthest in front that offers places decides. Of its places that suit the step and that no
    /// screen in front of it covers, the hint takes the one that covers least of what guides the player in the world
    /// and of the joystick. Which places suit is worked out again only when a screen, the step or the places change.
    void PlaceHint() {
        const PlaceChoice choice{FrontScreenWithPlaces().Get(),
                                 _tutorial->IsRunning() ? _tutorial->GetCurrentTutorialStepData().stepTag : KRTag(),
                                 TutorialHintPlaceView::Changes(), _screenChanges};
        if (choice != _placeChoice) {
            _placeChoice = choice;
            _suiting = choice.screen ? PlacesSuiting(*choice.screen, choice.step) : std::vector<Ref<RectTransform>>();
            if (choice.screen) {
                std::erase_if(_suiting, [&](const auto& place) { return IsCoveredInFront(*choice.screen, *place); });
            }
        }
        if (_suiting.empty()) {
            _place = nullptr;
            _hintBox->GetObject().SetActive(false);
            return;
        }
        _place = _suiting.size() == 1 ? _suiting.front() : ClearestPlace(_suiting, WhatToLeaveClear(), _place);
        StandAt(*_place);
    }

    Ref<KRScreenView> FrontScreenWithPlaces() const {
        Ref<KRScreenView> front;
        for (const Ref<TutorialHintPlaceView>& place : TutorialHintPlaceView::Running()) {
            if (!place) continue;
            for (const Ref<KRScreenView>& screen : place->Screens()) {
                const Ref<Canvas> canvas = screen ? screen->GetCanvas() : nullptr;
                if (!canvas || !canvas->IsRunning() || !canvas->IsSortedByItself()) continue;
                if (_uiService->GetScreenState(screen->Screen()) != KRScreenState::Shown) continue;
                if (!front || Ui::IsBehind(*front->GetCanvas(), *canvas)) front = screen;
            }
        }
        return front;
    }

    static std::vector<Ref<RectTransform>> PlacesSuiting(const KRScreenView& screen, const KRTag& step) {
        std::vector<Ref<RectTransform>> suiting;
        for (const Ref<TutorialHintPlaceView>& place :
             screen.GetObject().GetComponentsInChildren<TutorialHintPlaceView>()) {
            if (place->Suits(step)) suiting.emplace_back(&RectTransform::Of(place->GetObject()));
        }
        return suiting;
    }

    /// Whether a screen that opens or stands in front of the place's own, such as a popup with its shade, catches
    /// pointers at the place's middle. Its fade-in does not count, so the hint gives way as soon as it starts.
    bool IsCoveredInFront(const KRScreenView& screen, const RectTransform& place) const {
        const Vec2 middle = place.ScreenRect().Center();
        for (const Canvas* canvas : Ui::Get().CanvasesBackToFront()) {
            if (!canvas->IsRunning() || !canvas->IsHitTesting() || !Ui::IsBehind(*screen.GetCanvas(), *canvas)) {
                continue;
            }
            const Ref<KRScreenView> front = canvas->GetObject().GetComponent<KRScreenView>();
            if (!front || _hintBox->GetObject().IsWithin(front->GetObject())) continue;
            const KRScreenState state = _uiService->GetScreenState(front->Screen());
            if (state != KRScreenState::Showing && state != KRScreenState::Shown) continue;
            const auto catches = [&](const Ref<Element>& element) {
                return element->IsRunning() && element->CatchesPointers() &&
                       element->GetRect().ContainsScreenPoint(middle);
            };
            if (std::ranges::any_of(canvas->GetObject().GetComponentsInChildren<Element>(), catches)) return true;
        }
        return false;
    }

    const std::vector<Rect>& WhatToLeaveClear() {
        _leaveClear.clear();
        if (const Ref<World> world = _worlds->Default()) GuidanceOnScreen(*world, _leaveClear);
        if (_uiService->GetScreenState(KRScreens::Screens__Joystick) == KRScreenState::Shown) {
            const Ref<SceneObject> stick = _uiService->GetScreenRootGO(KRScreens::Screens__Joystick)->Find("Area/Base");
            if (stick && stick->IsActiveInHierarchy()) _leaveClear.push_back(RectTransform::Of(*stick).ScreenRect());
        }
        return _leaveClear;
    }

    /// Over the place, at its size, whatever the scale of its screen.
    void StandAt(const RectTransform& place) {
        const Ref<Canvas> theirs = place.GetCanvas();
        const Ref<Canvas> ours = _hintBox->GetCanvas();
        const float scale = theirs && ours ? theirs->ScaleFactor() / ours->ScaleFactor() : 1;
        const std::array<Vec3, 4> corners = place.WorldCorners();
        _hintBox->GetObject().SetActive(true);
        _hintBox->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _hintBox->SetPivot({0.5f, 0.5f});
        _hintBox->SetSizeDelta(place.Size() * scale);
        _hintBox->GetObject().SetPosition((corners[0] + corners[2]) * 0.5f);
    }

    void Disable() {
        _vignetteRoot->SetActive(false);
        _tutorialMaskElementView->SetFitTarget(nullptr, 1, 1, false);
        _vignetteDisabled = true;
        _isFadingOut = false;
    }
};

}  // namespace

void RegisterTutorialViews(TypeRegistry& types) {
    types.Add<TutorialFadeElementView, TutorialFocusButtonView, HandTutorialTargetElementView,
              TutorialVignetteTargetView, TutorialMaskElementView, UnmaskRaycastFilter, TutorialHintPlaceView,
              TutorialVignetteView>();
}

}  // namespace game
