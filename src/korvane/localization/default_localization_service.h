#pragma once

#include "korvane/localization/localization_database.h"
#include "korvane/localization/localization_service.h"

namespace korvane {

/// Speaks the device's language for the whole run. A service that can switch starts from it.
class KRLocalizationService : public IKRLocalizationService {
public:
    KRLanguage GetCurrentLanguage() const override { return _currentLanguage; }
    std::string GetTextByKey(const KRLocalizationKey& key) const override;
    std::string GetTextByKey(std::string_view key) const override;
    std::string GetTextByKey(const KRLocalizationKey& key, KRLanguage language) const override;

    static KRLanguage GetDeviceLanguage();

protected:
    void Init() override;
    /// Takes the texts of the current language from the database.
    void InitMapping();

    KRInject<KRLocalizationDatabase> _database{*this};
    KRLanguage _currentLanguage = KRLanguage::English;
    OrderedMap<KRLocalizationKey, std::string> _keyToTextMapping;
};

}  // namespace korvane
