/*
 * Gives views one place to ask for shared looks and words. Most getters fetch a whole row by its
 * key and return one field of it; those for words pass a key on to the localization service. No
 * result is kept here, so each call searches again, and a text that a view holds has to be asked
 * for anew after the language changes.
 */
#pragma once

#include "game/model/views/views_database.h"
#include "korvane/localization/localization_service.h"

namespace game {

/// The pictures, colours and words that many views share. Texts are in the current language.
/// What has no entry gives an empty sprite, white, or the text of an unknown key.
class ViewsService final : public IKRService {
public:
    std::string GetRarityText(Rarity rarity) const { return TextOf(RarityView(rarity).textKey); }
    // Each of the rarity getters repeats the search and copies the row for a single field.
    Color GetRarityColor(Rarity rarity) const { return RarityView(rarity).color; }
    Color GetRarityTextColor(Rarity rarity) const { return RarityView(rarity).textColor; }
    Color GetRarityLevelBackground(Rarity rarity) const { return RarityView(rarity).levelBackground; }
    Color GetRarityComradeBackgroundColor(Rarity rarity) const { return RarityView(rarity).comradeBackgroundColor; }
    Sprite GetRarityCellBackground(Rarity rarity) const { return RarityView(rarity).cellBackground; }
    Sprite GetRarityBorderBackground(Rarity rarity) const { return RarityView(rarity).borderBackground; }
    Sprite GetRarityTextBackground(Rarity rarity) const { return RarityView(rarity).textBackground; }
    Sprite GetRarityComradeBackground(Rarity rarity) const { return RarityView(rarity).comradeBackground; }

    // Cards have rows of their own, apart from the rarity rows above, so one rarity can have a
    // different text colour on a card.
    Sprite GetCardIcon(Rarity rarity) const { return CardView(rarity).icon; }
    Color GetCardTextColor(Rarity rarity) const { return CardView(rarity).textColor; }
    // Loot boxes are found by their tag, not by a rarity.
    Sprite GetLootBoxCloseSprite(const KRTag& lootBox) const { return LootBoxView(lootBox).closeSprite; }
    Sprite GetLootBoxOpenSprite(const KRTag& lootBox) const { return LootBoxView(lootBox).openSprite; }
    /// It holds "{RARITY}" and "{COUNT}".
    std::string GetGuaranteeLocalizationText() const { return TextOf(_database->guaranteeLocalizationKey); }

    std::string GetParameterName(const KRTag& parameter) const { return TextOf(ParameterView(parameter).nameKey); }
    Sprite GetParameterIcon(const KRTag& parameter) const { return ParameterView(parameter).icon; }
    /// False for one without an entry.
    bool GetParameterVisibility(const KRTag& parameter) const { return ParameterView(parameter).isVisible; }

    Sprite GetLanguageIcon(KRLanguage language) const;

    // The number is a key and is not split: 12 is found only if the table has an entry for 12, so
    // a caller passes the digits 1 and 2 one by one.
    Sprite GetCustomDigitSprite(int digit) const { return DigitView(digit).sprite; }
    Sprite GetCustomDigitOutline(int digit) const { return DigitView(digit).outline; }
    /// 0 for one without an entry.
    float GetCustomDigitWidthMultiplier(int digit) const { return DigitView(digit).widthMultiplier; }

    // The keys of the time units sit directly in the database, so there is no row to search for.
    std::string GetDayLocalizationText() const { return TextOf(_database->daysKey); }
    std::string GetHourLocalizationText() const { return TextOf(_database->hoursKey); }
    std::string GetMinuteLocalizationText() const { return TextOf(_database->minutesKey); }
    std::string GetSecondLocalizationText() const { return TextOf(_database->secondsKey); }

    // A reference into the database and not a copy, so it must not outlive the database.
    const Curve& GetDamageGlowCurve() const { return _database->damageGlowEffectData.curve; }
    /// Seconds.
    float GetDamageGlowDuration() const { return _database->damageGlowEffectData.duration; }

private:
    // The key goes on unchecked, also the default one from a missing row.
    std::string TextOf(const KRLocalizationKey& key) const { return _localization->GetTextByKey(key); }

    // These lookups return temporaries, so a getter must return its field by value; a reference to
    // it would dangle.
    RarityViewData RarityView(Rarity rarity) const;
    LootBoxCardViewData CardView(Rarity rarity) const;
    LootBoxViewData LootBoxView(const KRTag& lootBox) const;
    ParameterDataView ParameterView(const KRTag& parameter) const;
    CustomDigit DigitView(int digit) const;

    KRInject<ViewsDatabase> _database{*this};
    KRInject<IKRLocalizationService> _localization{*this};
};

}  // namespace game
