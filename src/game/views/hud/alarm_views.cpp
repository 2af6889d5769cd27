#include "engine/assets/type_registry.h"
#include "engine/core/wait.h"
#include "engine/device/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/levels/alarm.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/services/core/audio_service.h"
#include "game/services/core/time_service.h"
#include "game/services/level/level_service.h"
#include "game/views/common/element_view.h"
#include "game/views/hud/hud_views.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/worlds_service.h"
#include "korvane/events/events_service.h"

namespace game {
namespace {

/// One that nobody has picked up.
bool IsBombLying(World& world) { return !world.Query<With<Bomb, Spawned>, Without<Pickupped>>().IsEmpty(); }

/// The time left before the bomb goes off. It is shown large at first and then settles in its place; near the end
/// it comes back to the middle, pulses and ticks. A revive that buys time makes it flash.
class AlarmTimerElementView final : public ElementView {
    static constexpr Vec2 kCentre{0.5f, 0.72f};  // of the screen
    static constexpr float kPresentedScale = 1.7f;
    static constexpr float kPresentTime = 0.5f;  // seconds
    static constexpr float kPresentStay = 3;     // seconds
    static constexpr float kMoveTime = 0.7f;     // seconds
    static constexpr float kPopTime = 0.3f;      // seconds
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseTime = 0.45f;  // seconds, each way
    static constexpr float kFlashDelay = 0.3f;  // seconds

    KRInject<IAudioService> _audioService{*this};
    KRInject<IKREventsService> _eventsService{*this};
    KRInject<IKRWorldsService> _worldsService{*this};
    Ref<SceneObject> _elementHolder;
    Ref<Text> _remainingText;
    float _minTimeToWarning = 30;  ///< Seconds.
    Color _baseColor = kWhite;
    Color _warningColor{1, 0.32f, 0.34f, 1};
    Color _effectColor{0.3f, 0.82f, 0.32f, 1};
    KR_DERIVED_FIELDS(ElementView, _elementHolder, _remainingText, _minTimeToWarning, _baseColor, _warningColor,
                      _effectColor);

    bool _alarmActivated = false;
    bool _warningActivated = false;
    /// Hiding or hidden: the level announces the stop in every frame without a lying bomb.
    bool _hidden = true;
    Vec3 _startPosition;  ///< Local, so that it holds in a resized window.
    Tween _showingAnimation;
    Tween _warningAnimation;
    SoundHandle _ticking;

    void PostInit() override {
        ElementView::PostInit();
        _startPosition = GetObject().LocalPosition();
        _eventsService->AddListener(KREvents::Game__AlarmStart, *this, [this] { StartAlarm(); });
        _eventsService->AddListener(KREvents::Game__AlarmStop, *this, [this] { HideAlarm(); });
        _eventsService->AddListener(KREvents::Game__AlarmExpired, *this, [this] { HideAlarm(); });
        _eventsService->AddListener(KREvents::Game__PlayerRevived, *this, [this] { FlashOnRevive(); });
    }

    World& GetWorld() const { return *_worldsService->Default(); }

    /// Where the middle of the screen is, in the space in which the view stands.
    Vec3 CentrePosition() const {
        const Vec3 onScreen{Screen::Width() * kCentre.x, Screen::Height() * kCentre.y, 0};
        const Ref<SceneObject> parent = GetObject().Parent();
        return parent ? parent->InverseTransformPoint(onScreen) : onScreen;
    }

    void ScreenShownCallback() override {
        GetObject().SetLocalPosition(CentrePosition());
        _showingAnimation =
            Tween::Sequence(*this)
                .Append(Tween::Scale(GetObject(), kPresentedScale, kPresentTime).Ease(Ease::InOutBounce))
                .AppendInterval(kPresentStay)
                .Append(Tween::LocalMove(GetObject(), _startPosition, kMoveTime))
                .Join(Tween::Scale(GetObject(), 1, kMoveTime));
    }

    /// The level's end takes the alarm away before its bombs, which would read as no time left.
    void CloseScreenCallback() override {
        HideAlarm();
        WarningOff();
    }

    Task<> StartAlarm() {
        co_await EndOfFrame();
        if (!IsBombLying(GetWorld())) co_return;
        Tween::StopAll(_elementHolder);
        Tween::Scale(_elementHolder, 1, kPopTime).Ease(Ease::OutBounce);
        _remainingText->SetColor(_baseColor);
        _alarmActivated = true;
        _hidden = false;
    }

    void HideAlarm() {
        if (_hidden) return;
        _hidden = true;
        _warningAnimation.Stop();
        Tween::StopAll(GetObject());
        Tween::StopAll(_elementHolder);
        Tween::Scale(_elementHolder, 0, kPopTime).Ease(Ease::OutBounce);
        _alarmActivated = false;
    }

    void OnUpdate() override {
        if (!_alarmActivated) return;
        const auto alarm = GetWorld().Query<With<AlarmTimer>>().First();
        const float left = alarm ? alarm->Get<AlarmTimer>().Timer : 0;
        if (left <= _minTimeToWarning) {
            WarningOn();
        } else {
            WarningOff();
        }
        _remainingText->SetText(FormatTimeToMinutesAndSeconds(static_cast<int>(std::max(left, 0.0f))));
    }

    void WarningOn() {
        if (_warningActivated) return;
        Tween::StopAll(GetObject());
        _warningActivated = true;
        _warningAnimation = Tween::Sequence(*this)
                                .Append(Tween::Scale(_elementHolder, kPulseScale, kPulseTime))
                                .Append(Tween::Scale(_elementHolder, 1, kPulseTime))
                                .Loop();
        Tween::LocalMove(GetObject(), CentrePosition(), kMoveTime).Ease(Ease::Flash);
        _remainingText->SetColor(_warningColor);
        _ticking = _audioService->PlaySound(KRTags::Audio__Timer);
    }

    void WarningOff() {
        if (!_warningActivated) return;
        _warningActivated = false;
        _warningAnimation.Stop();
        _warningAnimation = {};
        _elementHolder->SetLocalScale(kOne);
        Tween::StopAll(GetObject());
        Tween::LocalMove(GetObject(), _startPosition, kMoveTime).Ease(Ease::Flash);
        _remainingText->SetColor(_baseColor);
        _ticking.Stop();
    }

    /// Only while the timer is still, so that the flash never cuts into a show, a hide or a pulse.
    Task<> FlashOnRevive() {
        co_await EndOfFrame();
        if (GetWorld().Query<With<AlarmTimer>>().IsEmpty() || !IsBombLying(GetWorld()) ||
            Tween::IsTweening(_elementHolder)) {
            co_return;
        }
        StartAlarm();
        co_await Delay(kFlashDelay);
        _remainingText->SetColor(_effectColor);
        Tween::PunchScale(_elementHolder, {.strength = kOne * 0.3f, .duration = 1, .oscillations = 4})
            .OnComplete(*this, [this] { _remainingText->SetColor(_baseColor); });
    }
};

/// The time that a revive has added to the alarm. Revives in quick succession add up.
class AdditionalAlarmTimeElementView final : public ElementView {
    KRInject<IKRWorldsService> _worldsService{*this};
    KRInject<IKREventsService> _eventsService{*this};
    KRInject<IKRLevelService> _levelService{*this};
    Ref<SceneObject> _elementHolder;
    Ref<Text> _timeValueText;
    float _showSpeedTime = 0.3f;  ///< Seconds, of the scale-in and of the scale-out.
    float _showingTime = 2;       ///< Seconds.
    KR_DERIVED_FIELDS(ElementView, _elementHolder, _timeValueText, _showSpeedTime, _showingTime);

    int _currentAdditionalTime = 0;  ///< Seconds.

    void PostInit() override {
        ElementView::PostInit();
        _eventsService->AddListener(KREvents::Game__PlayerRevived, *this, [this] { OnRevived(); });
    }

    void ScreenShownCallback() override {
        Tween::StopAll(_elementHolder);
        _elementHolder->SetLocalScale(kZero);
    }

    /// Not once the mission items are all in: the alarm is over by then.
    Task<> OnRevived() {
        co_await EndOfFrame();
        World& world = *_worldsService->Default();
        if (world.Query<With<AlarmTimer>>().IsEmpty() || !world.Query<With<MissionItemCompleted>>().IsEmpty()) {
            co_return;
        }
        ShowBonus(static_cast<int>(_levelService->GetReviveBonusAlarmTimer()));
    }

    void ShowBonus(int seconds) {
        Tween scaleIn;
        if (Tween::IsTweening(_elementHolder)) {
            _currentAdditionalTime += seconds;
            Tween::StopAll(_elementHolder);
            scaleIn = Tween::Scale(_elementHolder, 1, _showSpeedTime);
        } else {
            _currentAdditionalTime = seconds;
            Tween::StopAll(_elementHolder);
            scaleIn = Tween::Scale(_elementHolder, kOne, _showSpeedTime).From(kZero).Ease(Ease::OutCubic);
        }
        scaleIn.OnComplete(*this, [this] {
            _elementHolder->SetLocalScale(kOne);
            Tween::Scale(_elementHolder, 0, _showSpeedTime).Delay(_showingTime).Ease(Ease::InCubic);
        });
        _timeValueText->SetText("+" + FormatTimeToMinutesAndSeconds(_currentAdditionalTime));
    }
};

}  // namespace

void RegisterAlarmViews(TypeRegistry& types) { types.Add<AlarmTimerElementView, AdditionalAlarmTimeElementView>(); }

}  // namespace game
