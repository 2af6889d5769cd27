/*
 * Finds the texts for localization keys. Init picks the device's language and copies its texts
 * from the database into a map, which serves the lookups that name no language; the lookup that
 * names one reads the database itself. A missing key or text gives kUnknownKey.
 */
#include "korvane/localization/default_localization_service.h"

#include "engine/core/list.h"
#include "engine/device/device.h"

namespace korvane {

void KRLocalizationService::Init() {
    _currentLanguage = GetDeviceLanguage();
    // Reads _currentLanguage, so the language has to be picked first.
    InitMapping();
}

void KRLocalizationService::InitMapping() {
    // Clearing lets a derived service run this again after a change of language without keeping
    // old texts.
    _keyToTextMapping.Clear();
    for (const KRLocalizationKeyGroupContainer& group : _database->Groups()) {
        for (const KRLocalizationKeyContainer& key : group.keys) {
            const std::string* text = key.TextIn(_currentLanguage);
            if (text) _keyToTextMapping[KRLocalizationKey::FromContainer(key)] = *text;
        }
    }
}

KRLanguage KRLocalizationService::GetDeviceLanguage() {
    // The cases cover names that differ between the two enums. The rest are matched by name: a
    // system language called French gives KRLanguage::French, and one without a namesake gives
    // English.
    switch (const SystemLanguage language = Device::Get().Language()) {
        case SystemLanguage::Arabic: return KRLanguage::Arabian;
        case SystemLanguage::Ukrainian: return KRLanguage::Ukranian;
        case SystemLanguage::ChineseTraditional: return KRLanguage::Chinese;
        default: return ParseEnum<KRLanguage>(EnumName(language)).value_or(KRLanguage::English);
    }
}

std::string KRLocalizationService::GetTextByKey(const KRLocalizationKey& key) const {
    return _keyToTextMapping.GetOr(key, kUnknownKey);
}

std::string KRLocalizationService::GetTextByKey(std::string_view key) const {
    // Compares names one by one, and the first match wins.
    const auto* entry = FindFirst(_keyToTextMapping, [&](const auto& text) { return text.first.Name() == key; });
    return entry ? entry->second : kUnknownKey;
}

std::string KRLocalizationService::GetTextByKey(const KRLocalizationKey& key, KRLanguage language) const {
    for (const KRLocalizationKeyGroupContainer& group : _database->Groups()) {
        const auto* record = FindFirst(group.keys, [&](const KRTypeContainer& r) { return r.Id() == key.Id(); });
        // The first record with this id decides, even when it lacks the language; later groups are
        // not searched.
        if (record) return record->TextIn(language) ? *record->TextIn(language) : kUnknownKey;
    }
    return kUnknownKey;
}

}  // namespace korvane
