/*
 * Reads localization keys from JSON groups and checks that their texts are complete. Each key
 * becomes a record of texts or sprites by language, and is entered in the identifier catalog as it
 * is read. OnLoaded goes over the finished records and reports the texts that active languages
 * lack.
 */
#include "korvane/localization/localization_database.h"

#include "engine/assets/identifier_catalog.h"
#include "engine/assets/type_of.h"
#include "engine/core/list.h"

namespace korvane {
namespace {

// Reading through a map leaves at most one entry for a language.
template <class T>
std::vector<KRLocalizationData<T>> ReadByLanguage(const Json& json) {
    std::vector<KRLocalizationData<T>> entries;
    for (auto& [language, value] : FromJson<OrderedMap<KRLanguage, T>>(json)) entries.push_back({language, value});
    return entries;
}

KRLocalizationKeyContainer ReadKey(const std::string& group, const Json::Member& member) {
    // The id carries the group: key "play" in group "menu" has the name "play" and the id
    // "menu/play", so another group may use "play" too.
    KRLocalizationKeyContainer key{KRTypeContainer(member.key, group + '/' + member.key)};
    IdentifierCatalog::Get().Add(KRLocalizationKey(key.Id(), key.Id()));
    // A member called "sprites" makes this a sprite key; without it, the members themselves are
    // taken as languages with their texts.
    if (const Json* sprites = member.value.Find("sprites")) {
        key.type = KRLocalizationKeyType::Sprite;
        key.spriteData = ReadByLanguage<Sprite>(*sprites);
    } else {
        key.textData = ReadByLanguage<std::string>(member.value);
    }
    return key;
}

}  // namespace

// The result points into textData, so it lasts only until that list changes. It is null for a
// missing language, and for sprite keys as read here, but not for an empty text.
const std::string* KRLocalizationKeyContainer::TextIn(KRLanguage language) const {
    const auto* entry = FindFirst(textData, [&](const auto& text) { return text.language == language; });
    return entry ? &entry->value : nullptr;
}

void KRLocalizationDatabase::GroupList::ReadJson(const Json& json, Reader& reader) {
    // A text is named after what it describes, such as a level's scene, and so is never taken for it.
    IdentifierCatalog::Get().NameApart(typeid(KRLocalizationKey), "text");
    records.clear();
    for (const auto& [name, keys] : json.Members()) {
        auto& group = records.emplace_back(KRLocalizationKeyGroupContainer{KRTypeContainer(name, name)});
        for (const Json::Member& key : keys.Members()) {
            // ReadKey throws before the push, so a key that fails to read adds no record.
            reader.Attempt(key.value, [&] { group.keys.push_back(ReadKey(group.Name(), key)); });
        }
    }
}

void KRLocalizationDatabase::OnLoaded(const Json& source) const {
    // The places reported below are looked up under "groups", so a source without that member is
    // not checked.
    if (!source.Find("groups")) return;
    std::vector<std::string> faults;
    for (const KRLocalizationKeyGroupContainer& group : Groups()) {
        for (const KRLocalizationKeyContainer& key : group.keys) {
            for (const auto& [language, active] : activeLanguages) {
                if (!active || key.type != KRLocalizationKeyType::Text || key.TextIn(language)) continue;
                const std::string place = source.At("groups").At(group.Name()).At(key.Name()).Place();
                faults.push_back(fmt::format("{}: '{}' has no text in {}", place, key.Id(), EnumName(language)));
            }
        }
    }
    // Gathers first and throws once: two text keys that each lack three active languages give six
    // faults in one error.
    if (!faults.empty()) throw ContentError(faults);
}

}  // namespace korvane
