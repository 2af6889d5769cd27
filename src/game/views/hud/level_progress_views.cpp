#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/services/level/level_service.h"
#include "game/views/common/element_view.h"
#include "game/views/hud/hud_views.h"
#include "korvane/events/events_service.h"

namespace game {
namespace {

/// The share of the mission items collected. A level without any, such as a boss's, shows none collected.
class LevelProgressFillElementView final : public KRView {
    KRInject<IKREventsService> _events{*this};
    Ref<Image> _levelProgressImage;
    float _changeValueTime = 0.3f;  ///< Seconds, whatever the game's time scale.
    KR_FIELDS(_levelProgressImage, _changeValueTime);

    void PostInit() override {
        _events->AddListener(KREvents::Game__MissionItemChanged, *this, &LevelProgressFillElementView::Fill);
    }

    void Fill(KREvent, int collected, int needed) {
        Tween::StopAll(_levelProgressImage);
        const float share = needed > 0 ? static_cast<float>(collected) / needed : 0;
        Tween::Fill(_levelProgressImage, share, _changeValueTime).Ease(Ease::Linear).Unscaled();
    }
};

class LevelProgressTextElementView final : public KRView {
    KRInject<IKREventsService> _events{*this};
    Ref<Text> _levelProgressText;
    KR_FIELDS(_levelProgressText);

    void PostInit() override {
        _events->AddListener(KREvents::Game__MissionItemChanged, *this, [this](KREvent, int collected, int needed) {
            _levelProgressText->SetText(Format("{0}/{1}", collected, needed));
        });
    }
};

/// The icon of the selected level's mode; none for a level without one.
class MissionTargetItemElementView final : public ElementView {
    KRInject<IKRLevelService> _levels{*this};
    Ref<Image> _targetItemImage;
    KR_DERIVED_FIELDS(ElementView, _targetItemImage);

    void ShowScreenCallback() override {
        _targetItemImage->SetSprite(_levels->GetLevelModeIcon(_levels->GetLevelMode(_levels->GetSelectedKRLevel())));
    }
};

/// The objective's panel, which a boss's health replaces.
class ToggleLevelProgressionElementView final : public KRView {
    KRInject<IKREventsService> _events{*this};
    Ref<SceneObject> _target;
    KR_FIELDS(_target);

    void PostInit() override {
        _events->AddListener(KREvents::Game__StartMission, *this, [this] { _target->SetActive(true); });
        _events->AddListener(KREvents::MissionModes__BossModeStarted, *this, [this] { _target->SetActive(false); });
    }
};

/// Unfolds the boss's bar sideways while the boss fights, and folds it away while it hides and once it has died.
/// The later of a fold and an unfold wins, so a boss that comes back at once keeps its bar.
class BossHealthToggleElementView final : public ElementView {
    static constexpr float kFold = 0.5f;  // seconds

    KRInject<IKREventsService> _events{*this};
    Ref<SceneObject> _healthObject;
    KR_DERIVED_FIELDS(ElementView, _healthObject);

    void PostInit() override {
        ElementView::PostInit();
        for (const KREvent& shown : {KREvents::Boss__BossActivated, KREvents::Boss__BossReturned}) {
            _events->AddListener(shown, *this, [this] { Unfold(); });
        }
        for (const KREvent& gone : {KREvents::Boss__BossDied, KREvents::Boss__BossHidden}) {
            _events->AddListener(gone, *this, [this] { Fold(); });
        }
    }

    void ShowScreenCallback() override { _healthObject->SetActive(false); }

    void Unfold() {
        Tween::StopAll(_healthObject);
        _healthObject->SetActive(true);
        Tween::Scale(_healthObject, kOne, kFold).From({0, 1, 1}).Ease(Ease::OutBack);
    }

    void Fold() {
        Tween::StopAll(_healthObject);
        Tween::Scale(_healthObject, kZero, kFold).Ease(Ease::InBack).OnComplete(*this, [this] {
            _healthObject->SetActive(false);
        });
    }
};

class BossHealthValueElementView final : public KRView {
    static constexpr float kDrop = 0.1f;  // seconds

    KRInject<IKREventsService> _events{*this};
    Ref<Image> _healthImage;
    KR_FIELDS(_healthImage);

    void PostInit() override {
        _events->AddListener(KREvents::Boss__BossActivated, *this, [this] {
            Tween::StopAll(_healthImage);
            _healthImage->SetFillAmount(1);
        });
        _events->AddListener(KREvents::Boss__BossGotDamage, *this, [this](KREvent, float health) {
            Tween::StopAll(_healthImage);
            Tween::Fill(_healthImage, health, kDrop).Ease(Ease::Linear);
        });
    }
};

}  // namespace

void RegisterLevelProgressViews(TypeRegistry& types) {
    types.Add<LevelProgressFillElementView, LevelProgressTextElementView, MissionTargetItemElementView,
              ToggleLevelProgressionElementView, BossHealthToggleElementView, BossHealthValueElementView>();
}

}  // namespace game
