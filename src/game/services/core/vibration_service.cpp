/*
 * Plays a tag's haptic preset, with one last time shared by all tags; a call that is held back
 * leaves that time unchanged.
 */
#include "game/services/core/vibration_service.h"

#include "engine/core/time.h"
#include "engine/device/haptics.h"

namespace game {

void VibrationService::PlayVibro(const KRTag& tag, float delay) {
    if (!_settings->IsVibrations() || (_lastTime && Time::Real() - *_lastTime <= delay)) return;
    Haptics::Get().Play(_database->GetVibrationData(tag).presetType);
    _lastTime = Time::Real();
}

}  // namespace game
