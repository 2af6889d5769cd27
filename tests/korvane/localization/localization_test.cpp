/*
 * Checks how the localization service picks a language, how a view waits for it, and how
 * incomplete texts are refused on loading. The service used here has a readiness flag and a lookup
 * counter, so a test decides when the view may fill its label and can count how often it asks.
 */
#include "engine/device/device.h"
#include "korvane/korvane_test.h"
#include "korvane/localization/default_localization_service.h"
#include "korvane/localization/localization_view.h"

namespace korvane {
namespace {

// Quit has no Ukranian text on purpose, and it stands on the third line of the string, which the
// expected error position depends on.
constexpr const char* kTexts = R"({"type": "KRLocalizationDatabase", "groups": {"Menu": {
    "Play": {"English": "Play", "Ukranian": "Грати"},
    "Quit": {"English": "Quit"}}}})";

struct SlowLocalization : KRLocalizationService, IKRInitializable {
    bool ready = false;
    mutable int lookups = 0;

    bool IsInitialized() const override { return ready; }
    // Overriding one overload hides the others of that name, hence the using declaration that
    // follows.
    std::string GetTextByKey(const KRLocalizationKey& key) const override {
        ++lookups;
        return KRLocalizationService::GetTextByKey(key);
    }
    using KRLocalizationService::GetTextByKey;

    void Switch(KRLanguage language) {
        // Listeners look texts up while the event is raised, so language and mapping must be set
        // before.
        _currentLanguage = language;
        InitMapping();
        OnSwitchLanguage.Raise(language);
    }
};

class LocalizationTest : public KorvaneTest {
protected:
    SlowLocalization& StartService() {
        Start([](IKRContainer& container) {
            container.Bind(Database(kTexts));
            container.Create<SlowLocalization>();
        });
        return Container().Require<SlowLocalization>();
    }
};

TEST_F(LocalizationTest, SpeaksTheDevicesLanguageAndAdmitsWhatItLacks) {
    // Has to come before the service starts, which takes its language from the device.
    Device::Get().SimulateLanguage(SystemLanguage::Ukrainian);
    const IKRLocalizationService& texts = StartService();
    const auto quit = FromJson<KRLocalizationKey>("Menu/Quit");
    EXPECT_EQ(texts.GetTextByKey("Play"), "Грати");
    EXPECT_EQ(texts.GetTextByKey(quit), "UNKNOWN KEY");
    EXPECT_EQ(texts.GetTextByKey(quit, KRLanguage::English), "Quit");
    EXPECT_EQ(texts.GetTextByKey(KRLocalizationKey::None()), "UNKNOWN KEY");
}

TEST_F(LocalizationTest, AViewWaitsForTheServiceAndFollowsASwitchOnceHoweverOftenItWasInjected) {
    SlowLocalization& texts = StartService();
    SceneObject& label =
        Build(R"({"components": {"Text": {}, "KRLocalizationView": {"localizationKey": "Menu/Play"}}})");
    RunFrames(2);
    Container().Inject(label, false);
    EXPECT_EQ(label.Require<Text>().GetText(), "");
    texts.ready = true;
    RunFrames();
    EXPECT_EQ(label.Require<Text>().GetText(), "Play");

    texts.lookups = 0;
    texts.Switch(KRLanguage::Ukranian);
    EXPECT_EQ(label.Require<Text>().GetText(), "Грати");
    // One lookup after the switch shows a single subscription, despite the extra injection above.
    EXPECT_EQ(texts.lookups, 1);
}

TEST_F(LocalizationTest, AKeyWithoutATextInAnOfferedLanguageIsRefused) {
    Provide("texts", kTexts);
    // The offered language comes from this file, the missing text from the one it extends, and the
    // error names the latter.
    Provide("offered", R"({"extends": "texts", "activeLanguages": [{"language": "Ukranian", "active": true}]})");
    EXPECT_EQ(test::ThrownBy([] { Asset<KRDatabase>::Load("offered"); }),
              "texts.json:3: 'Menu/Quit' has no text in Ukranian");
}

}  // namespace
}  // namespace korvane
