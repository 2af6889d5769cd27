#pragma once

#include <optional>
#include "game/model/audio/vibrations_database.h"
#include "game/services/core/settings_service.h"

namespace game {

class IVibrationService : public IKRService {
public:
    /// Only while vibrations are on, and when more than `delay` seconds of real time have passed since the last one.
    virtual void PlayVibro(const KRTag& tag, float delay = 0) = 0;
};

class VibrationService final : public IVibrationService {
public:
    void PlayVibro(const KRTag& tag, float delay = 0) override;

private:
    KRInject<VibrationsDatabase> _database{*this};
    KRInject<SettingsService> _settings{*this};
    std::optional<float> _lastTime;
};

}  // namespace game
