/*
 * Runs a short on-screen countdown each time one particular screen is shown. The show event starts
 * a coroutine that redraws a fill image and a localized text once a frame, and both are computed
 * from the same remaining time.
 */
#include "game/views/shell/ad_timer_view.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "korvane/core/view.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// Counts three seconds down from every show of its screen. An earlier countdown that still runs goes on beside it.
class AdTimerElementView final : public KRView {
    static constexpr float kSeconds = 3;

    KRInject<IKRUIService> _uiService{*this};
    KRInject<IKRLocalizationService> _localizationService{*this};
    KRScreen _targetScreen;
    Ref<Image> _fillTimerImage;
    Ref<Text> _timerText;
    KRLocalizationKey _adKey;
    KRLocalizationKey _secKey;
    KR_FIELDS(Required(_targetScreen), _fillTimerImage, _timerText, Required(_adKey), Required(_secKey));

    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) CountDown();
        });
    }

    Task<> CountDown() {
        for (float left = kSeconds; left > 0; left -= Time::Delta()) {
            // The first pass draws the full 3 seconds before any time is taken off. The loop ends
            // without drawing 0, so the last fill stays slightly above empty.
            Show(left);
            co_await EndOfFrame();
        }
    }

    void Show(float secondsLeft) const {
        _fillTimerImage->SetFillAmount(secondsLeft / kSeconds);
        // Rounds to the nearest whole number, by default with ties to even: 2.6 reads 3, 2.5 reads
        // 2 and 0.4 reads 0.
        _timerText->SetText(fmt::format("{} {} {}", _localizationService->GetTextByKey(_adKey),
                                        std::nearbyint(secondsLeft), _localizationService->GetTextByKey(_secKey)));
    }
};

}  // namespace

void RegisterAdTimerView(TypeRegistry& types) { types.Add<AdTimerElementView>(); }

}  // namespace game
