#pragma once

#include "engine/ui/sprite.h"
#include "korvane/core/database.h"
#include "korvane/localization/language.h"
#include "korvane/localization/localization_key.h"

namespace korvane {

enum class KRLocalizationKeyType { Text, Sprite };

template <class T>
struct KRLocalizationData {
    KRLanguage language;
    T value;
};

struct KRActiveLanguage {
    KRLanguage language = KRLanguage::English;
    bool active = false;  ///< Offered to the player, so every text must exist in it.
    KR_FIELDS(Required(language), active);
};

/// No save holds a key, so its id is simply its path.
struct KRLocalizationKeyContainer : KRTypeContainer {
    KRLocalizationKeyType type = KRLocalizationKeyType::Text;
    std::vector<KRLocalizationData<std::string>> textData;
    std::vector<KRLocalizationData<Sprite>> spriteData;

    /// Null when it has none in that language.
    const std::string* TextIn(KRLanguage language) const;
};

struct KRLocalizationKeyGroupContainer : KRTypeContainer {
    std::vector<KRLocalizationKeyContainer> keys;
};

/// Content writes "groups" as {"Group": {"Key": {"English": "...", "Spanish": "..."}}}; a key of pictures has them,
/// by language, under "sprites". Loading it lets content name the keys, as "Group/Key", so it is loaded first.
class KRLocalizationDatabase : public KRDatabase {
public:
    std::vector<KRActiveLanguage> activeLanguages;

    std::string Title() const override { return "Localization"; }
    const std::vector<KRLocalizationKeyGroupContainer>& Groups() const { return _groups.records; }

private:
    struct GroupList {
        std::vector<KRLocalizationKeyGroupContainer> records;
        void ReadJson(const Json& json, Reader& reader);
    };

    void OnLoaded(const Json& source) const;

    GroupList _groups;
    KR_FIELDS(activeLanguages, _groups);
};

class KRLocalizationParsingDatabase final : public KRLocalizationDatabase {};

}  // namespace korvane
