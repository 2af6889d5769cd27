/*
 * Tests the settings popup, the tutorial's hint and fade when they meet that popup, and the popup
 * that asks for a rating. The fixture opens the settings and waits half a second, so each test
 * starts with that popup on screen. Controls are found by their path below the popup and clicked
 * directly, without a touch; what follows is read from the services, the sent events and the parts
 * on screen.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/sent_events.h"
#include "game/services/core/localization_service.h"
#include "game/services/core/review_service.h"
#include "game/services/core/save_service.h"
#include "game/services/core/settings_service.h"
#include "game/services/core/tutorial_fade_service.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using testing::ElementsAre;

class SettingsViewsTest : public GameTest {
protected:
    SettingsViewsTest() {
        Get<IKRUIService>().ShowScreen(KRScreens::Popups__Settings);
        RunSeconds(0.5f);
    }

    // The result is dereferenced unchecked, so the popup must be there and the path must exist.
    static SceneObject& Part(std::string_view path) {
        return *Get<IKRUIService>().GetScreenRootGO(KRScreens::Popups__Settings)->Find(path);
    }

    static void Click(std::string_view path) { Part(path).Require<Button>().Click(); }
};

TEST_F(SettingsViewsTest, QuickClicksOnAPausedGameLeaveTheSwitchAsTheSettingIs) {
    // At a time scale of zero, a switch animated in game time would never reach its end.
    Time::SetScale(0);
    Click("Window/HD/Switch");
    RunFrames(2);
    // The first click has had two frames to start moving the switch; these two come in the same
    // frame, with the move still under way.
    Click("Window/HD/Switch");
    Click("Window/HD/Switch");
    RunSeconds(0.2f);

    EXPECT_FALSE(Get<SettingsService>().IsHD());
    EXPECT_EQ(Part("Window/HD/Switch").Require<Slider>().Value(), 0);
    EXPECT_TRUE(Part("Window/HD/Switch/Off").IsActive());
    EXPECT_FALSE(Part("Window/HD/Switch/On").IsActive());
    // HD starts switched on, so three clicks turn it off, on and off: one enable event and two
    // disable events, none lost or merged.
    EXPECT_THAT(SentEvents("enable_setting"), ElementsAre(R"(enable_setting {"setting":"hd"})"));
    EXPECT_THAT(SentEvents("disable_setting"),
                ElementsAre(R"(disable_setting {"setting":"hd"})", R"(disable_setting {"setting":"hd"})"));
}

TEST_F(SettingsViewsTest, TheLanguageButtonsGoRoundAndTheFlagFollows) {
    // Kept by value, to compare with the sprite that the same image shows after the change.
    const Sprite english = Part("Window/Language/Flag").Require<Image>().GetSprite();
    Click("Window/Language/Next");
    RunFrames();
    EXPECT_EQ(Get<IKRLocalizationService>().GetCurrentLanguage(), KRLanguage::Spanish);
    EXPECT_NE(Part("Window/Language/Flag").Require<Image>().GetSprite(), english);
    Click("Window/Language/Back");
    RunFrames();
    EXPECT_EQ(Get<IKRLocalizationService>().GetCurrentLanguage(), KRLanguage::English);
}

TEST_F(SettingsViewsTest, TheTutorialsHintOnScreenIsWrittenAnewInTheLanguageChosen) {
    Ref<SceneObject> hint;
    // The tutorial screen may be under any of the top objects; the first match is kept.
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        if (!hint) hint = top->Find("Screens/Tutorial/Vignette/Root/Hint/Text");
    }
    ASSERT_TRUE(hint);
    // The hint needs something to point at, and the popup's window serves, as the test looks only
    // at the text.
    const Ref<RectTransform> target = &RectTransform::Of(Part("Window"));
    Get<IKREventsService>().Broadcast(KREvents::Tutorial__VignetteTargetShowed, target, 10.0f, Vec2(1, 1),
                                      KRLocalizationKey("Tutorial/Play", "Tutorial/Play"));
    RunFrames();
    EXPECT_EQ(hint->Require<Text>().GetText(), "Tap Play to start your first mission");
    // The event is not sent again, so the new wording can only come from the hint keeping its key
    // and following the language.
    Click("Window/Language/Next");
    RunFrames();
    EXPECT_EQ(hint->Require<Text>().GetText(), "Toca Jugar para empezar tu primera misión");
}

/// A control that the fade holds looks held: over a popup, which is not painted over, it is darkened by itself.
TEST_F(SettingsViewsTest, TheTutorialsFadeLeavesAPopupBrightAndStillHoldsTouchesToTheControlTaught) {
    Ref<SceneObject> fade;
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        if (!fade) fade = top->Find("Screens/Tutorial/Fade");
    }
    ASSERT_TRUE(fade);
    const Dimmer& dimmer = fade->Require<Dimmer>();
    auto& taught = RectTransform::Of(Part("Window/Language/Next"));
    Get<TutorialFadeService>().ShowFade(taught, 0.1f);
    RunSeconds(0.2f);
    EXPECT_TRUE(dimmer.IsEnabled());
    EXPECT_FALSE(dimmer.IsPainted());  // The popup's own shade dims the rest.
    // Touches are held back by the fade even though it is not painted: the taught button can be
    // reached, the close button cannot.
    EXPECT_TRUE(FindReachablePoint(taught));
    EXPECT_FALSE(FindReachablePoint(RectTransform::Of(Part("Window/Close"))));
    const auto isHeld = [&](std::string_view path) {
        // Exactly one, so a control listed twice fails as well as one left out.
        return std::ranges::count(dimmer.Held(), Ref<RectTransform>(&RectTransform::Of(Part(path)))) == 1;
    };
    EXPECT_TRUE(isHeld("Window/Close"));
    EXPECT_FALSE(isHeld("Window/Language/Next"));

    // Over a screen, which does not shade what lies behind it, the fade is painted.
    Get<IKRUIService>().CloseScreen(KRScreens::Popups__Settings);
    RunSeconds(0.5f);
    const SceneObject& lobby = *Get<IKRUIService>().GetScreenRootGO(KRScreens::Screens__Lobby);
    Get<TutorialFadeService>().ShowFade(RectTransform::Of(*lobby.Find("Content/Map")), 0.1f);
    RunSeconds(0.2f);
    EXPECT_TRUE(dimmer.IsPainted());
    // The painted fade darkens everything but its target at once, so no control has to be darkened
    // by itself.
    EXPECT_THAT(dimmer.Held(), testing::IsEmpty());
    Get<TutorialFadeService>().Hide();
}

TEST_F(SettingsViewsTest, TheRateUsScreenCountsAsSeenOnceItShowsAndADeclineSendsOnlyCancel) {
    auto& screens = Get<IKRUIService>();
    EXPECT_FALSE(Get<ISaveService>().Has(kRateUsSaveKey));
    screens.ShowScreen(KRScreens::Popups__RateUs);
    const SceneObject& popup = *screens.GetScreenRootGO(KRScreens::Popups__RateUs);
    // No frame has run since ShowScreen, so the key is written as the popup is shown, before the
    // player answers.
    EXPECT_TRUE(Get<ISaveService>().Has(kRateUsSaveKey));
    // The button cannot be pressed at first and opens up within the next half second, so a tap
    // meant for what was there before does not count.
    EXPECT_FALSE(popup.Find("Window/Rate")->Require<Button>().IsInteractable());
    RunSeconds(0.5f);
    EXPECT_TRUE(popup.Find("Window/Rate")->Require<Button>().IsInteractable());

    popup.Find("Window/Close")->Require<Button>().Click();
    // The list is exact: closing the popup sends this one event and nothing else under that name.
    EXPECT_THAT(SentEvents("rate_us"), ElementsAre(R"(rate_us {"show_reason":"new_player","result":"cancel"})"));
}

}  // namespace
}  // namespace game
