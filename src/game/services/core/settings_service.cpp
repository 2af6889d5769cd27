#include "game/services/core/settings_service.h"

namespace game {
namespace {

constexpr std::string_view kSaveKey = "Settings";

}  // namespace

void SettingsService::Init() { _settings = _saves->Load<Switches>(kSaveKey); }

void SettingsService::Set(bool& setting, const Signal<bool>& changed, bool state, bool force) {
    if (setting == state && !force) return;
    setting = state;
    changed.Raise(state);
    _saves->Save(kSaveKey, _settings);
}

}  // namespace game
