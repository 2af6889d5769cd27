#include "engine/device/local/ad_panel.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {

Task<bool> AdPanel::Play(bool isRewarded) {
    _rewardNote->SetActive(isRewarded);
    _close->Clicked.Subscribe(*this, [this] { _isClosedEarly = true; });
    // When _seconds is not positive the loop is skipped, so ShowTimeLeft never divides by zero.
    for (float left = _seconds; left > 0 && !_isClosedEarly; left -= Time::UnscaledDelta()) {
        ShowTimeLeft(left);
        co_await NextFrame();
    }
    GetObject().SetActive(false);
    GetObject().Destroy();
    co_return !_isClosedEarly;
}

void AdPanel::ShowTimeLeft(float seconds) {
    // Rounded up: 1.2 seconds left shows as 2.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    _progress->SetValue(seconds / _seconds);
}

void AdPanel::OnEnable() { Time::SetFrozen(true); }

void AdPanel::OnDisable() { Time::SetFrozen(false); }

}  // namespace engine
