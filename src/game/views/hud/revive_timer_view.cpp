#include "game/views/hud/revive_timer_view.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/reward_service.h"
#include "game/views/common/element_view.h"

namespace game {
namespace {

/// Counts the offer down in game time, and closes its screen when the player has let it run out. It shows a clock
/// after the alarm ran out and a heart after a death, and points the screen's claim at its offer.
class ReviveTimerElementView final : public ElementView {
    KRInject<IKRLevelStatsService> _levelStats{*this};
    KRInject<RewardService> _rewardService{*this};
    KRTag _offerTag;
    float _timeToClose = 10;  ///< Seconds.
    Ref<Image> _backgroundImage;
    Ref<Image> _fillImage;
    Ref<Text> _timerText;
    Sprite _healthBackgroundSprite;
    Sprite _healthFillSprite;
    Sprite _timeBackgroundSprite;
    Sprite _timeFillSprite;
    KR_DERIVED_FIELDS(ElementView, Required(_offerTag), _timeToClose, Required(_backgroundImage), Required(_fillImage),
                      Required(_timerText), _healthBackgroundSprite, _healthFillSprite, _timeBackgroundSprite,
                      _timeFillSprite);

    float _currentTimeToClose = 0;
    Tween _animationTween;

    void ShowScreenCallback() override {
        const bool isAlarm = _levelStats->IsAlarmExpired();
        _backgroundImage->SetSprite(isAlarm ? _timeBackgroundSprite : _healthBackgroundSprite);
        _fillImage->SetSprite(isAlarm ? _timeFillSprite : _healthFillSprite);
        _fillImage->SetFillAmount(1);
        _timerText->SetText(ToText(_timeToClose));
        _currentTimeToClose = _timeToClose;
        _animationTween.Stop();
        _animationTween = Tween::Float(*this, _timeToClose, 0, _timeToClose, [this](float left) {
                              Show(left);
                          }).OnComplete(*this, [this] { _uiService->CloseScreen(_targetScreen); });
        _rewardService->SelectOffer(_offerTag);
    }

    void CloseScreenCallback() override { _animationTween.Stop(); }

    void Show(float secondsLeft) {
        _currentTimeToClose = secondsLeft;
        _fillImage->SetFillAmount(secondsLeft / _timeToClose);
        _timerText->SetText(ToText(static_cast<int>(std::ceil(secondsLeft))));
    }
};

}  // namespace

void RegisterReviveTimerView(TypeRegistry& types) { types.Add<ReviveTimerElementView>(); }

}  // namespace game
