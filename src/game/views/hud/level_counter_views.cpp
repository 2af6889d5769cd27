/*
 * Drives the mission's counters from events and services: a timer's slider, the squad's count with
 * its death notice, the final wave's kills and the cash picked up. Each view subscribes in
 * PostInit and then redraws from its handlers; only the slider timer also works on every update,
 * while its timer runs. Texts are set at once, while most movement goes through tweens. A tween
 * still running on the same object is usually stopped before the next begins, because events can
 * come faster than the animations end.
 */
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/squad/squad.h"
#include "game/services/core/trackable_timers_service.h"
#include "game/services/core/vibration_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/views/common/counter_punch.h"
#include "game/views/common/element_view.h"
#include "game/views/hud/hud_views.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/worlds_service.h"
#include "korvane/events/events_service.h"
#include "korvane/localization/localization_service.h"

namespace game {
namespace {

using SquadLeaders = With<Squad, korvane::Init>;

/// A countdown that has a screen of its own, which closes when the countdown ends.
class SliderTimerElementView final : public ElementView {
    KRInject<TrackableTimersService> _timers{*this};
    KRTag _targetTimerTag;
    Ref<Slider> _progressSlider;
    Ref<Text> _timerText;
    KR_DERIVED_FIELDS(ElementView, Required(_targetTimerTag), _progressSlider, _timerText);

    // Set and cleared by the service's events rather than by the screen, so a timer that starts
    // before the screen shows is still followed.
    bool _timerActivated = false;

    void PostInit() override {
        ElementView::PostInit();
        _timers->TimerStarted.Subscribe(*this, [this](const KRTag& tag, const LiveTimer&) {
            // The service reports its timers through one event, so the others are told apart by
            // tag here and again on removal.
            if (tag == _targetTimerTag) _timerActivated = true;
        });
        _timers->TimerRemoved.Subscribe(*this, [this](const KRTag& tag, PackedEntity) {
            if (tag != _targetTimerTag) return;
            _timerActivated = false;
            _uiService->CloseScreen(_targetScreen);
        });
    }

    void ShowScreenCallback() override {
        // These zeros stand only until an update finds the timer running and writes real values
        // over them.
        _progressSlider->SetValue(0);
        _timerText->SetText("0");
    }

    void OnUpdate() override {
        if (!_timerActivated) return;
        const LiveTimer timer = _timers->GetTimer(_targetTimerTag);
        // The flag alone is not enough: the lookup can come back empty, and reading the timer's
        // fields would then fail.
        if (!timer) return;
        // The last frame can carry the remaining time below zero, which would give a negative
        // share and negative digits.
        const float left = std::max(timer->RemainingTime, 0.0f);
        // The slider empties as time passes: 5 seconds left of 20 give 0.25. A timer started with
        // no length gives 0 instead of a division by zero.
        _progressSlider->SetValue(timer->StartTime > 0 ? left / timer->StartTime : 0);
        const int tenths = static_cast<int>(std::floor(left * 10));
        // Only tenths are counted, and the last digit is a fixed 0. With 3.27 seconds left,
        // floor(32.7) is 32, which reads as "3,20".
        _timerText->SetText(Format("{0},{1}0", tenths / 10, tenths % 10));
    }
};

/// The squad's count, which comes up only when a comrade falls, beside a notice that names the fallen.
class ComradesInfoElementView final : public KRView {
    static constexpr float kCounterPop = 0.15f;   // seconds
    static constexpr float kCounterStay = 2;      // seconds
    static constexpr float kNoticePop = 0.4f;     // seconds
    static constexpr float kShrinkAfter = 1.7f;   // times the notice's showing time
    static constexpr float kShrinkLength = 0.7f;  // times the move's length

    KRInject<KRComradeService> _comrades{*this};
    KRInject<IKREventsService> _events{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<IKRWorldsService> _worlds{*this};
    KRLocalizationKey _deadLocalizationKey;
    Ref<SceneObject> _comradeCountPanel;
    Ref<Text> _comradeCountText;
    Ref<SceneObject> _deadComradeInfoPanel;
    float _showInfoDuration = 1;  ///< Seconds.
    float _moveDuration = 0.5f;   ///< Seconds.
    Ref<Text> _deadComradeText;
    KR_FIELDS(Required(_deadLocalizationKey), _comradeCountPanel, _comradeCountText, _deadComradeInfoPanel,
              _showInfoDuration, _moveDuration, _deadComradeText);

    Vec3 _deadInfoPanelStartPosition;  ///< Local, so that it holds in a resized window.
    Tween _animationSequence;

    void PostInit() override {
        // Taken before any notice has played, since PlayNotice moves the panel away and
        // OnComradeDied needs this place to bring it back.
        _deadInfoPanelStartPosition = _deadComradeInfoPanel->LocalPosition();
        _events->AddListener(KREvents::Game__StartMission, *this, [this] { OnMissionStarted(); });
        _comrades->ComradeDied.Subscribe(*this, [this](const KRComrade& comrade) { OnComradeDied(comrade); });
        _comrades->SquadInGameUpdated.Subscribe(*this, [this] { RefreshCount(); });
    }

    void OnMissionStarted() {
        // A mission without comrades turns the counter's panel off altogether. Otherwise it is
        // active but scaled to zero, so that the first death has only to scale it up.
        _comradeCountPanel->SetActive(_comrades->GetCountInCurrentSquad() > 0);
        _deadComradeInfoPanel->SetLocalScale(kZero);
        _comradeCountPanel->SetLocalScale(kZero);
        RefreshCount();
    }

    /// Without a squad's leader the text stays as it was.
    void RefreshCount() {
        for (Entity leader : _worlds->Default()->Query<SquadLeaders>()) {
            // The first number is the size of the leader's Squad and the second the count from the
            // comrade service: 3 of 4 reads "3/4".
            _comradeCountText->SetText(
                Format("{0}/{1}", leader.Get<Squad>().Instance.size(), _comrades->GetCountInCurrentSquad()));
        }
    }

    void OnComradeDied(const KRComrade& comrade) {
        // A second death during the stay would otherwise leave the earlier delayed shrink running,
        // and it would hide the counter too soon.
        Tween::StopAll(_comradeCountPanel);
        // The shrink is started from the completion of the pop, so the two never scale the panel
        // together. The counter takes 0.15 seconds to grow, stays for 2 and takes 0.15 to go, 2.3
        // in all.
        Tween::Scale(_comradeCountPanel, kOne, kCounterPop).From(kZero).Ease(Ease::Linear).OnComplete(*this, [this] {
            Tween::Scale(_comradeCountPanel, kZero, kCounterPop).Delay(kCounterStay).Ease(Ease::Linear);
        });
        // The localized sentence holds the placeholder {NAME}, so each language can put the name
        // where its grammar wants it.
        _deadComradeText->SetText(
            ReplaceAll(_localization->GetTextByKey(_deadLocalizationKey), "{NAME}", _comrades->GetName(comrade)));
        // The order matters: a notice still flying would overwrite the restored position on its
        // next step, so it is stopped before the panel goes back.
        _animationSequence.Stop();
        _deadComradeInfoPanel->SetLocalPosition(_deadInfoPanelStartPosition);
        PlayNotice();
    }

    void PlayNotice() {
        // Read anew for each notice and not stored, so the flight ends where the counter is now,
        // even after the layout has changed.
        const Vec3 counterPlace = _comradeCountPanel->Position();
        // Both times count from the start of the sequence. With the default durations the move
        // begins at 0.4 + 1 = 1.4 seconds and the shrink at 0.4 + 1.7 = 2.1.
        const float moveAt = kNoticePop + _showInfoDuration;
        const float shrinkAt = kNoticePop + kShrinkAfter * _showInfoDuration;
        // Join starts the shrink's clock together with the move, so its delay is the difference of
        // the two times: 2.1 - 1.4 = 0.7 seconds. The move takes 0.5, so by default the notice
        // arrives at 1.9, rests, and shrinks from 2.1 to 2.45. A longer move would overlap the
        // shrink.
        _animationSequence =
            Tween::Sequence(*this)
                .Append(Tween::Scale(_deadComradeInfoPanel, kOne, kNoticePop).From(kZero).Ease(Ease::OutBounce))
                .AppendInterval(_showInfoDuration)
                .Append(Tween::Move(_deadComradeInfoPanel, counterPlace, _moveDuration).Ease(Ease::Linear))
                .Join(
                    Tween::Scale(_deadComradeInfoPanel, kZero, kShrinkLength * _moveDuration).Delay(shrinkAt - moveAt))
                .OnComplete(*this, [this] {
                    Tween::PunchScale(_comradeCountPanel,
                                      {.strength = kOne * 0.2f, .duration = 0.4f, .oscillations = 3});
                    RefreshCount();
                });
    }
};

/// How many of the final wave have fallen.
class FinalWaveProgressionElementView final : public KRView {
    static constexpr float kPop = 0.4f;   // seconds
    static constexpr float kStep = 0.1f;  // seconds

    KRInject<IKREventsService> _events{*this};
    KRInject<IVibrationService> _vibration{*this};
    Ref<SceneObject> _panelHolder;
    Ref<Slider> _progressSlider;
    Ref<Text> _progressionText;
    KR_FIELDS(_panelHolder, _progressSlider, _progressionText);

    void PostInit() override {
        _panelHolder->SetActive(false);
        // A mission started after one that reached its final wave must not open with the old panel
        // still up.
        _events->AddListener(KREvents::Game__StartMission, *this, [this] { _panelHolder->SetActive(false); });
        _events->AddListener(KREvents::Game__FinalWaveStarted, *this, [this] { OnFinalWaveStarted(); });
        _events->AddListener(KREvents::Game__FinalWaveUnitKilled, *this, &FinalWaveProgressionElementView::OnKill);
    }

    void OnFinalWaveStarted() {
        _panelHolder->SetActive(true);
        Tween::Scale(_panelHolder, kOne, kPop).From(kZero).Ease(Ease::OutBounce);
        _progressSlider->SetValue(0);
        _vibration->PlayVibro(KRTags::Vibration__SurviveWarning);
    }

    /// A final wave of nobody stays at 0, where the share would be no number.
    void OnKill(KREvent, int killed, int needed) {
        // Kills can follow each other within the step's 0.1 seconds. Only the newest tween may
        // run, or an older one would pull the slider back towards a smaller share.
        Tween::StopAll(_progressSlider);
        // The cast comes before the division, as two ints would divide to 0 until the last kill: 3
        // of 12 must give 0.25.
        Tween::Value(_progressSlider, needed > 0 ? static_cast<float>(killed) / needed : 0, kStep);
        _progressionText->SetText(Format("{0}/{1}", killed, needed));
    }
};

/// The cash picked up in the mission.
class TemporaryCashElementView final : public KRView {
    KRInject<TemporaryItemService> _temporaryItems{*this};
    Ref<SceneObject> _viewHolder;
    Ref<Text> _countText;
    KR_FIELDS(_viewHolder, _countText);

    void PostInit() override {
        // The event's tag and amount are ignored; Refresh asks the service for the cash itself, so
        // the text shows its total and not a change.
        _temporaryItems->TempItemChanged.Subscribe(*this, [this](const KRTag&, int) { Refresh(); });
        Refresh();
    }

    void Refresh() {
        _countText->SetText(ToText(_temporaryItems->GetCount(KRTags::Items__Cash)));
        PunchCounter(_viewHolder);
    }
};

}  // namespace

void RegisterLevelCounterViews(TypeRegistry& types) {
    types.Add<SliderTimerElementView, ComradesInfoElementView, FinalWaveProgressionElementView,
              TemporaryCashElementView>();
}

}  // namespace game
