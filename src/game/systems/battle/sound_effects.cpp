#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/services/core/settings_service.h"
#include "game/systems/battle/effect_systems.h"
#include "game/systems/game_system.h"

namespace game {

class AudioOnDamageSystem final : public GameSystem {
    Filter<With<DamageRequest>> _hits{*this};

    void Tick() override {
        for (Entity hit : _hits) {
            const auto victim = TargetOf<DamageRequest>(hit);
            if (victim && victim->Has<AudioOnDamage>()) PlayAll(victim->Get<AudioOnDamage>().audioTags);
        }
    }
};
KR_SYSTEM(AudioOnDamageSystem);

/// The death systems that follow give the body its DeathGraphicTimer, so this hears only the frame of death.
class AudioOnDieSystem final : public GameSystem {
    Filter<With<Init, Spawned, AudioOnDie, Die, DestroySelfRequest>,
           Without<DeathGraphicTimer, DestroyImmediateSelfRequest>>
        _dying{*this};

    void Tick() override {
        for (Entity body : _dying) PlayAll(body.Get<AudioOnDie>().audioTags);
    }
};
KR_SYSTEM(AudioOnDieSystem);

/// Objects with sound sources of their own follow the switch for sound effects.
class AudioObjectsToggleSystem final : public GameSystem {
    Filter<With<AudioObjectToggle, Spawned>> _sounding{*this};
    KRInject<SettingsService> _settings{*this};

    void Tick() override {
        for (Entity entity : _sounding) entity.Get<AudioObjectToggle>().AudioHolder->SetActive(_settings->IsSFX());
    }
};
KR_SYSTEM(AudioObjectsToggleSystem);

/// Runs the audio service's frame, and serves every request whose delay is over.
class PlaySoundSystem final : public GameSystem {
    Filter<With<PlaySoundRequest>, Without<ActionDelayTimer>> _requests{*this};
    KRInject<IAudioService> _audio{*this};

    void Tick() override {
        _audio->Update();
        for (Entity request : _requests) {
            const auto& sound = request.Get<PlaySoundRequest>();
            PlaySound(sound.soundTag, {sound.loop, sound.transformTarget, sound.spatialBlend, sound.rolloffMode,
                                       sound.minDistance, sound.maxDistance});
            request.Delete<PlaySoundRequest>();
        }
    }
};
KR_SYSTEM(PlaySoundSystem);

}  // namespace game
