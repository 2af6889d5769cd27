/*
 * Keeps four on/off settings in one saved value and tells listeners when one changes. The public
 * setters all end in one private method, which drops a state that is already set unless forced,
 * saves the new one and then raises that switch's signal. A listener therefore finds the new state
 * both in memory and in the store.
 */
#pragma once

#include "engine/core/signal.h"
#include "game/services/core/saved.h"

namespace game {

/// The player's four switches. All are on at first.
class SettingsService final : public IKRService {
public:
    Signal<bool> MusicStateChanged;
    Signal<bool> SFXStateChanged;
    Signal<bool> VibrationStateChanged;
    Signal<bool> HdStateChanged;

    bool IsMusic() const { return _settings->Music; }
    bool IsSFX() const { return _settings->SFX; }
    bool IsVibrations() const { return _settings->Vibrations; }
    bool IsHD() const { return _settings->HD; }

    // `force` announces and saves even a state that stays the same.
    void SetMusicState(bool state, bool force = false) { Set(&Switches::Music, MusicStateChanged, state, force); }
    void SetSFXState(bool state, bool force = false) { Set(&Switches::SFX, SFXStateChanged, state, force); }
    void SetVibrationState(bool state, bool force = false) {
        Set(&Switches::Vibrations, VibrationStateChanged, state, force);
    }
    void SetHdState(bool state, bool force = false) { Set(&Switches::HD, HdStateChanged, state, force); }

private:
    // These defaults are also the fallback when the store has no readable value.
    struct Switches {
        bool Music = true;
        bool SFX = true;
        bool Vibrations = true;
        bool HD = true;
        KR_FIELDS(Music, SFX, Vibrations, HD);
    };

    // Must run before a switch is changed, since saving fails until the value is loaded.
    void Init() override;
    void Set(bool Switches::*setting, const Signal<bool>& changed, bool state, bool force);

    KRInject<ISaveService> _saves{*this};
    Saved<Switches> _settings{"Settings"};
};

}  // namespace game
