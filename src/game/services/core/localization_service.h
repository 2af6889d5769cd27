#pragma once

#include "game/services/core/saved.h"
#include "korvane/localization/default_localization_service.h"

namespace game {

/// Speaks the language that the player chose, or else the device's, or else English. "{DROP}" in a text breaks the
/// line.
class LocalizationService final : public KRLocalizationService, public IKRInitializable {
public:
    bool IsInitialized() const override { return _isInitialized; }

    std::string GetTextByKey(const KRLocalizationKey& key) const override;
    std::string GetTextByKey(std::string_view key) const override;
    std::string GetTextByKey(const KRLocalizationKey& key, KRLanguage language) const override;

    /// For this run only.
    void SwitchLanguage(KRLanguage language);
    // These go round the offered languages and save the choice.
    void NextLanguage() { StepLanguage(1); }
    void PrevLanguage() { StepLanguage(-1); }

private:
    void Init() override;
    KRLanguage PreferredLanguage() const;
    void StepLanguage(int step);

    KRInject<ISaveService> _saves{*this};
    Saved<std::string> _language{"CurrentLanguage"};  ///< The name of the language that the player chose.
    std::vector<KRLanguage> _offered;
    bool _isInitialized = false;
};

}  // namespace game
