/*
 * Picks the language at the start, keeps it in step with the saved choice, and turns the break
 * marks of each text into new lines. Stepping saves the choice and then switches, while switching
 * alone saves nothing.
 */
#include "game/services/core/localization_service.h"

#include "engine/core/list.h"
#include "engine/core/text.h"

namespace game {
namespace {

constexpr std::string_view kSaveKey = "CurrentLanguage";

std::string WithLineBreaks(std::string_view text) { return ReplaceAll(text, "{DROP}", "\n"); }

}  // namespace

void LocalizationService::Init() {
    for (const auto& [language, active] : _database->activeLanguages) {
        if (active) _offered.push_back(language);
    }
    _language.Load(*_saves);
    // A failed operation may take the saved choice back, and the language in use then follows it.
    _language.OnRestored([this] {
        if (const KRLanguage preferred = PreferredLanguage(); preferred != _currentLanguage) SwitchLanguage(preferred);
    });
    _currentLanguage = PreferredLanguage();
    InitMapping();
    _isInitialized = true;
}

KRLanguage LocalizationService::PreferredLanguage() const {
    const std::optional<KRLanguage> saved = ParseEnum<KRLanguage>(*_language);
    if (!saved) _saves->Reject(kSaveKey, "it names no language");
    if (saved && Contains(_offered, *saved)) return *saved;
    // English is the last resort even when it is not offered, so StepLanguage has to cope with a
    // current language outside the list.
    return Contains(_offered, GetDeviceLanguage()) ? GetDeviceLanguage() : KRLanguage::English;
}

std::string LocalizationService::GetTextByKey(const KRLocalizationKey& key) const {
    return WithLineBreaks(KRLocalizationService::GetTextByKey(key));
}

std::string LocalizationService::GetTextByKey(std::string_view key) const {
    return WithLineBreaks(KRLocalizationService::GetTextByKey(key));
}

std::string LocalizationService::GetTextByKey(const KRLocalizationKey& key, KRLanguage language) const {
    return WithLineBreaks(KRLocalizationService::GetTextByKey(key, language));
}

void LocalizationService::SwitchLanguage(KRLanguage language) {
    _currentLanguage = language;
    // The mapping is renewed before the signal, so that listeners fetch texts in the new language.
    InitMapping();
    OnSwitchLanguage.Raise(language);
}

void LocalizationService::StepLanguage(int step) {
    if (_offered.empty()) return;
    const int index = std::max(IndexOf(_offered, _currentLanguage), 0);
    // Adding the count keeps a step back from going negative: with three languages, from index 0,
    // (0 - 1 + 3) % 3 is 2.
    const KRLanguage language = _offered[(index + step + Count(_offered)) % Count(_offered)];
    _language.Set(std::string(EnumName(language)));
    SwitchLanguage(language);
}

}  // namespace game
