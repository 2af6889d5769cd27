/*
 * Finds rows of the views database by a key field and hands out copies, or a fallback row when no
 * entry has the key. The header's getters pick single fields from these rows and so need no check
 * of their own.
 */
#include "game/services/core/views_service.h"

#include "korvane/core/keyed_list.h"

namespace game {
namespace {

// Returns by value because `missing` is a parameter, and a reference to it would dangle after the
// call.
template <class Entry, class Key>
Entry EntryOf(const std::vector<Entry>& entries, Key Entry::*field, const Key& key, Entry missing = {}) {
    const Entry* found = FindBy(entries, field, key);
    return found ? *found : missing;
}

}  // namespace

Sprite ViewsService::GetLanguageIcon(KRLanguage language) const {
    return EntryOf(_database->languageViews, &LanguageViewData::language, language).icon;
}

RarityViewData ViewsService::RarityView(Rarity rarity) const {
    return EntryOf(_database->rarityViews, &RarityViewData::rarity, rarity);
}

LootBoxCardViewData ViewsService::CardView(Rarity rarity) const {
    return EntryOf(_database->lootBoxCardViewData, &LootBoxCardViewData::rarity, rarity);
}

LootBoxViewData ViewsService::LootBoxView(const KRTag& lootBox) const {
    return EntryOf(_database->lootBoxViewData, &LootBoxViewData::lootBoxTag, lootBox);
}

ParameterDataView ViewsService::ParameterView(const KRTag& parameter) const {
    // Hidden is stated here, so it does not depend on the default in the row's type.
    return EntryOf(_database->parameterViews, &ParameterDataView::parameterTag, parameter, {.isVisible = false});
}

CustomDigit ViewsService::DigitView(int digit) const {
    return EntryOf(_database->customDigits, &CustomDigit::digit, digit, {.widthMultiplier = 0});
}

}  // namespace game
