/*
 * Once the view tables are loaded, this checks that no two entries of a keyed list share a key.
 */
#include "game/model/views/views_database.h"

#include "korvane/core/keyed_list.h"

namespace game {

void ViewsDatabase::OnLoaded(const Json& source) const {
    // Each string repeats the name of the list beside it, and the compiler does not tie the two,
    // so rename them together.
    RequireDistinctKeys(source, "parameterViews", parameterViews, &ParameterDataView::parameterTag);
    RequireDistinctKeys(source, "abilityViews", abilityViews, &AbilityDataView::ability);
    RequireDistinctKeys(source, "taskViews", taskViews, &TaskDataView::task);
    RequireDistinctKeys(source, "rarityViews", rarityViews, &RarityViewData::rarity);
    RequireDistinctKeys(source, "lootBoxViewData", lootBoxViewData, &LootBoxViewData::lootBoxTag);
    RequireDistinctKeys(source, "lootBoxCardViewData", lootBoxCardViewData, &LootBoxCardViewData::rarity);
    RequireDistinctKeys(source, "languageViews", languageViews, &LanguageViewData::language);
    // `gradientVariations` has no line here, as its entries carry no key.
    RequireDistinctKeys(source, "customDigits", customDigits, &CustomDigit::digit);
}

}  // namespace game
