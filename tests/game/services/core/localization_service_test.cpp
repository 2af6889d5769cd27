/*
 * Checks how the game picks its language, keeps it over a restart and looks up texts. A saved
 * choice comes first, then the device's language, and English when the game does not have that
 * one.
 */
#include "game/services/core/localization_service.h"

#include "engine/device/device.h"
#include "game/game_test.h"
#include "game/services/core/views_service.h"

namespace game {
namespace {

using LocalizationServiceTest = GameTest;

TEST_F(LocalizationServiceTest, AChosenLanguageIsInPlaceWhenAnnouncedAndIsKept) {
    Scope listener;
    std::string heard;
    LocalizationService& localization = Get<LocalizationService>();
    // The text is looked up inside the callback, so the test fails if the announcement comes
    // before the new language's texts are in place.
    localization.OnSwitchLanguage.Subscribe(listener, [&] { heard = Get<ViewsService>().GetRarityText(Rarity::Epic); });

    localization.PrevLanguage();
    EXPECT_EQ(heard, "Épico");
    EXPECT_EQ(Preferences::Get().GetText("CurrentLanguage"), "Spanish");

    Restart();
    EXPECT_EQ(Get<LocalizationService>().GetCurrentLanguage(), KRLanguage::Spanish);
    Get<LocalizationService>().NextLanguage();
    EXPECT_EQ(Get<LocalizationService>().GetCurrentLanguage(), KRLanguage::English);
}

TEST_F(LocalizationServiceTest, WithoutAUsableChoiceItFollowsTheDeviceIfItCan) {
    // The function given to Restart prepares the device and the store before the new start reads
    // them.
    Restart([] { Device::Get().SimulateLanguage(SystemLanguage::Thai); });
    EXPECT_EQ(Get<LocalizationService>().GetCurrentLanguage(), KRLanguage::English);

    const test::ExpectedErrors errors;
    Restart([] {
        Device::Get().SimulateLanguage(SystemLanguage::Spanish);
        // A saved name that matches no language is reported once and passed over, so the device's
        // Spanish wins.
        Preferences::Get().SetText("CurrentLanguage", "Gibberish");
    });
    EXPECT_EQ(Get<LocalizationService>().GetCurrentLanguage(), KRLanguage::Spanish);
    EXPECT_EQ(errors.Messages().size(), 1u);
}

TEST_F(LocalizationServiceTest, TextsBreakTheirLinesAndAMissingOneSaysSo) {
    // The text needs a real line break between the two words, not a written-out backslash and n.
    EXPECT_THAT(Get<ViewsService>().GetGuaranteeLocalizationText(), testing::ContainsRegex("RARITY.*\n.*COUNT"));
    EXPECT_EQ(Get<LocalizationService>().GetTextByKey(KRLocalizationKey()), "UNKNOWN KEY");
}

}  // namespace
}  // namespace game
