/*
 * Holds how things look and read on screen: texts, icons and colours for parameters, abilities,
 * tasks, rarities, loot boxes, languages and digits. Each of these has a small struct whose first
 * field is its key, marked Required, and ViewsDatabase gathers them in lists. OnLoaded then checks
 * that no key occurs twice in its list, so a search by key has at most one answer. The gradients,
 * the time unit texts and the hit glow have no key and stand outside that check.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/ui/sprite.h"
#include "game/model/rarity.h"
#include "korvane/core/database.h"
#include "korvane/localization/language.h"
#include "korvane/localization/localization_key.h"
#include "korvane/tags/tag.h"

namespace game {

struct ParameterDataView {
    KRTag parameterTag;
    KRLocalizationKey nameKey;
    Sprite icon;
    bool isVisible = true;  ///< Whether the cards of gear and comrades list it.
    KR_FIELDS(Required(parameterTag), nameKey, icon, isVisible);
};

struct AbilityDataView {
    std::string ability;  ///< The kind, as content names it.
    KRLocalizationKey titleKey;
    KRLocalizationKey descriptionKey;
    KR_FIELDS(Required(ability), titleKey, descriptionKey);
};

struct TaskDataView {
    std::string task;                  ///< The kind, as content names it.
    KRLocalizationKey descriptionKey;  ///< "[C]" in its text stands for the need.
    KR_FIELDS(Required(task), descriptionKey);
};

struct RarityViewData {
    Rarity rarity = Rarity::Common;
    KRLocalizationKey textKey;
    Color color;
    Color textColor;
    Color levelBackground;
    Color comradeBackgroundColor;
    Sprite cellBackground;
    Sprite borderBackground;
    Sprite textBackground;
    Sprite comradeBackground;
    KR_FIELDS(Required(rarity), textKey, color, textColor, levelBackground, comradeBackgroundColor, cellBackground,
              borderBackground, textBackground, comradeBackground);
};

struct LootBoxViewData {
    KRTag lootBoxTag;
    Sprite closeSprite;
    Sprite openSprite;
    KR_FIELDS(Required(lootBoxTag), closeSprite, openSprite);
};

// Keyed by rarity, unlike LootBoxViewData, which is keyed by the box's tag; one rarity can thus
// have only one entry here.
struct LootBoxCardViewData {
    Rarity rarity = Rarity::Common;
    Sprite icon;
    Color textColor;
    KR_FIELDS(Required(rarity), icon, textColor);
};

struct LanguageViewData {
    KRLanguage language = KRLanguage::English;
    Sprite icon;
    KR_FIELDS(Required(language), icon);
};

/// One of the large digits of the shop's cards.
struct CustomDigit {
    int digit = 0;
    Sprite sprite;
    Sprite outline;
    // A factor, so 1 leaves the width as it is.
    float widthMultiplier = 1;
    KR_FIELDS(Required(digit), sprite, outline, widthMultiplier);
};

struct GradientColor {
    Color top;
    Color bottom;
    KR_FIELDS(top, bottom);
};

/// The flash of a character that is hit.
struct DamageGlowEffectData {
    Curve curve;         ///< It must end at 0, or the glow stays.
    float duration = 0;  ///< Seconds.
    KR_FIELDS(curve, duration);
};

class ViewsDatabase final : public KRDatabase {
public:
    std::vector<ParameterDataView> parameterViews;
    std::vector<AbilityDataView> abilityViews;
    std::vector<TaskDataView> taskViews;
    std::vector<RarityViewData> rarityViews;
    KRLocalizationKey guaranteeLocalizationKey;
    std::vector<LootBoxViewData> lootBoxViewData;
    std::vector<LootBoxCardViewData> lootBoxCardViewData;
    KRLocalizationKey daysKey;
    KRLocalizationKey hoursKey;
    KRLocalizationKey minutesKey;
    KRLocalizationKey secondsKey;
    std::vector<LanguageViewData> languageViews;
    std::vector<CustomDigit> customDigits;
    // Without a key, entries can be told apart only by position, and equal ones are accepted.
    std::vector<GradientColor> gradientVariations;
    DamageGlowEffectData damageGlowEffectData;
    // A keyed list that is added here needs its own line in OnLoaded too, as the checks there are
    // written out by hand.
    KR_FIELDS(parameterViews, abilityViews, taskViews, rarityViews, guaranteeLocalizationKey, lootBoxViewData,
              lootBoxCardViewData, daysKey, hoursKey, minutesKey, secondsKey, languageViews, customDigits,
              gradientVariations, damageGlowEffectData);

    std::string Title() const override { return "Views"; }

private:
    // Being const, it can refuse what was loaded but not repair it.
    void OnLoaded(const Json& source) const;
};

}  // namespace game
