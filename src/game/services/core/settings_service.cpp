#include "game/services/core/settings_service.h"

namespace game {

void SettingsService::Init() { _settings.Load(*_saves); }

void SettingsService::Set(bool Switches::*setting, const Signal<bool>& changed, bool state, bool force) {
    if ((*_settings).*setting == state && !force) return;
    _settings.Edit().*setting = state;
    _settings.Save();  // before the notice, whose failure reads every saved value again
    _saves->Announce("A listener of the settings", [&] { changed.Raise(state); });
}

}  // namespace game
