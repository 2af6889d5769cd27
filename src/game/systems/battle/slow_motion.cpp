#include "engine/tween/tween.h"
#include "game/model/effects/motion.h"
#include "game/systems/battle/effect_systems.h"
#include "game/systems/game_system.h"

namespace game {

/// Eases the time scale, for one request at a time. Only an even number of legs brings it back; a cancel leaves it to
/// whoever cancels.
class SlowMoSystem final : public GameSystem {
    Filter<With<SlowMoRequest>> _requests{*this};
    Filter<With<SlowMoCancelRequest>> _cancels{*this};
    Filter<With<SlowMoIgnoreTimer>> _bans{*this};
    Tween _slowMotion;

    void Tick() override {
        for (Entity request : _requests) {
            const auto source = TargetOf<SlowMoRequest>(request);
            if (source && source->Has<SlowMo>() && _bans.IsEmpty() && !_slowMotion.IsTweening())
                Start(source->Get<SlowMo>());
        }
        if (!_cancels.IsEmpty()) _slowMotion.Stop();
    }

    void Start(const SlowMo& settings) {
        if (settings.targetValue == Time::Scale()) return;
        _slowMotion = Tween::Float(*this, Time::Scale(), settings.targetValue, settings.duration, Time::SetScale)
                          .Ease(settings.ease)
                          .Yoyo(settings.loopCount)
                          .Unscaled(settings.isUnscaledTime);
    }
};
KR_SYSTEM(SlowMoSystem);

}  // namespace game
