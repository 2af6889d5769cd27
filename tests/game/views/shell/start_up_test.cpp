/*
 * Runs the game from its boot scene to the lobby and checks the gate of terms and consent, the
 * loading slider and the wait for the services. Start creates a fresh engine, lets the test
 * prepare it, starts the game and keeps a reference to the boot object, which turns false when the
 * boot scene is gone; the tests use that as the sign that loading is over. All starts within one
 * test share a save folder, so what one stores the next one finds. The last two tests use the
 * plain game fixture for the privacy link and the privacy options button.
 */
#include "engine/assets/content_files.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/local/local_kits.h"
#include "engine/device/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "game/root/start.h"
#include "game/services/ads/ads_service.h"
#include "game/services/core/performance_service.h"
#include "game/services/core/save_service.h"
#include "game/views/shell/terms_views.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using ConsentFailure = LocalConsentKit::Failure;

/// A start without any service that loads over several frames: only what the loading screen reports to.
struct BareRoot final : KRContextRoot {
    void PreInit() override {}
    void Setup(IKRContainer& container) override {
        container.Create<ISaveService, SaveService>();
        container.Create<SettingsService>();
        container.Create<IKRAnalyticsService, KRAnalyticsService>();
        container.Create<PerformanceService>();
    }
    void Init(IKRContainer&) override {}
};

/// The game from its boot scene on.
class StartUpTest : public test::EngineTest {
protected:
    ~StartUpTest() override { _engine.reset(); }  // Before its save folder goes.

    /// Runs the first frames, in which the gate decides.
    void Start(FunctionRef<void()> prepare) {
        // A second call in the same test replaces the engine before it, which is how a test plays
        // the next launch on the same saves.
        _engine.emplace(EngineSettings{.contentFolder = "content", .saveFolder = _save.Path()});
        // Here the engine exists but the game has not begun: kits, preferences and content can
        // still be changed before the gate looks at them.
        prepare();
        StartGame();
        _boot = Scenes::Get().RootOf(Scenes::Get().FindByKey(kBootScene));
        RunFrames(3);
    }

    // A boot scene without the terms counts the same as one that has them switched off.
    bool ShowsTerms() const { return _boot->Find("Terms") && _boot->Find("Terms")->IsActive(); }
    void Click(std::string_view name) const { _boot->FindDescendant(name)->Require<Button>().Click(); }

    void ExpectLobbyWithin(float seconds) {
        // Ends as soon as the boot object is gone; the time limit only stops a start that hangs.
        for (const float end = Time::Real() + seconds; _boot && Time::Real() < end;) RunFrames();
        // A failed ASSERT leaves this helper alone, and the test that called it goes on.
        ASSERT_FALSE(_boot);
        const auto& ui = KRContextRoot::Container().Require<IKRUIService>();
        EXPECT_EQ(ui.GetScreenState(KRScreens::Screens__Lobby), KRScreenState::Shown);
    }

    test::TemporaryFolder _save;
    Ref<SceneObject> _boot;
};

TEST_F(StartUpTest, TheTermsHoldUpTheFirstStartOnly) {
    Start([] {});
    RunSeconds(3);
    ASSERT_TRUE(ShowsTerms());
    // The game's services are not even set up until the terms are accepted.
    EXPECT_FALSE(KRContextRoot::HasContainer());
    Click("Accept");
    EXPECT_TRUE(LocalKits::Get().ads.GetRequests().consent);
    ExpectLobbyWithin(2.2f);

    // The acceptance is in the shared save folder, so this start needs no click.
    Start([] {});
    EXPECT_FALSE(ShowsTerms());
    ExpectLobbyWithin(2.2f);
}

TEST_F(StartUpTest, TheGateGoesByTheConsentAndTheStoredAcceptance) {
    // The stored acceptance is set against the expected result in every row: 0 where the terms
    // stay away, 1 where they show. So it is the outcome of the consent that decides here. A
    // refusal, a form that fails and an update that fails each bring up the terms although they
    // were accepted before.
    const struct {
        ConsentStatus status;
        bool playerConsents;
        ConsentFailure failure;
        int accepted;
        bool showsTerms;
    } cases[] = {
        {ConsentStatus::Obtained, false, ConsentFailure::None, 0, false},
        {ConsentStatus::Required, true, ConsentFailure::None, 0, false},
        {ConsentStatus::Required, false, ConsentFailure::None, 1, true},
        {ConsentStatus::Required, true, ConsentFailure::Form, 1, true},
        {ConsentStatus::NotRequired, false, ConsentFailure::Update, 1, true},
    };
    for (const auto& c : cases) {
        Start([&] {
            LocalKits::Get().consent.SimulateStatus(c.status, c.playerConsents);
            LocalKits::Get().consent.SimulateFailure(c.failure);
            // Written for each case, also when it is 0, because the save folder still holds the
            // value of the case before.
            Preferences::Get().SetInt(TermsAndATTView::TermsAcceptedKey, c.accepted);
        });
        EXPECT_EQ(ShowsTerms(), c.showsTerms) << "case " << &c - cases;
    }
}

TEST_F(StartUpTest, TheSliderFillsAThirdInASecondThenFollowsTheServicesAndIsFullHalfASecondBeforeTheLobby) {
    Start([] { Preferences::Get().SetInt(TermsAndATTView::TermsAcceptedKey, 1); });
    const Ref<Slider> slider = _boot->GetComponentInChildren<Slider>();
    std::vector<float> frames;  // The slider's value at the end of each frame.
    // The slider goes with the boot scene, so _boot is checked before each read. The limit of 600
    // frames is ten seconds at 60 frames a second.
    for (; _boot && frames.size() < 600; RunFrames()) frames.push_back(slider->Value());
    ASSERT_FALSE(_boot);

    // One second at 60 frames a second, with some room for the frames that Start has already run.
    EXPECT_NEAR(std::ranges::count_if(frames, [](float v) { return v < 0.3f; }), 60, 3);
    const auto full = std::ranges::count(frames, 1.0f);
    EXPECT_NEAR(full, 30, 2);
    // The last value before the full ones, which stand at the end: with 150 frames and 30 of them
    // full, this is frames[119]. The slider goes from 0.9 straight to 1.
    EXPECT_FLOAT_EQ(frames.end()[-full - 1], 0.9f);
    EXPECT_LT(frames.size(), 3 * 60);  // The waits take two seconds, and the rest of the start-up at most one more.
}

/// The context scene has loaded a frame before its services are first asked how far they are.
TEST_F(StartUpTest, TheSliderHoldsItsThirdForAFrameAndTheFirstSample) {
    Start([] { Preferences::Get().SetInt(TermsAndATTView::TermsAcceptedKey, 1); });
    const Ref<Slider> slider = _boot->GetComponentInChildren<Slider>();
    for (int frame = 0; slider->Value() < 0.3f && frame < 120; ++frame) RunFrames();
    const float third = slider->Value();
    int held = 0;
    // Compared exactly, so the slightest move of the slider ends the count.
    for (; slider->Value() == third && held < 120; RunFrames()) ++held;
    EXPECT_EQ(held, 33);  // The wait after the load adds one frame to those before the first sample, of 0.5 s.
}

TEST_F(StartUpTest, WithNothingToLoadTheSliderStillOnlyRisesAndTheBootEnds) {
    Start([] {
        Preferences::Get().SetInt(TermsAndATTView::TermsAcceptedKey, 1);
        // The scene below names the type in its JSON, so it must be registered before that scene
        // loads.
        TypeRegistry::Get().Add<BareRoot>();
        Provide("scenes/bare", R"({"components": {"BareRoot": {}}})");
        // The real boot scene with one field changed, put back under its own key, so that
        // everything but the context scene is as in the game.
        Json boot = ContentFiles::Get().Read(kBootScene);
        boot.Find("components")->Find("LoadingScreenView")->Set("contextScene", "scenes/bare");
        Provide(kBootScene, boot.Dump());
    });
    Scope listener;
    std::vector<float> values;
    _boot->GetComponentInChildren<Slider>()->ValueChanged.Subscribe(listener, [&](float v) { values.push_back(v); });
    for (int frame = 0; _boot && frame < 300; ++frame) RunFrames();
    EXPECT_FALSE(_boot);
    // Equal neighbours pass; only a step backwards fails.
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.back(), 1);
}

TEST_F(StartUpTest, TheSliderOnlyRisesAndAnAdKitThatFailsOrHasNoKeyDoesNotHoldItUp) {
    const auto failing = [] { LocalKits::Get().ads.SimulateFailure(LocalAdKit::Failure::Initialization); };
    // A settings database with nothing but its type, so the ad kit finds no key in it.
    const auto withoutKey = [] { Provide("databases/service_settings", R"({"type": "ServiceSettingsDatabase"})"); };
    // The plus turns each lambda into a plain function pointer; as two different lambda types they
    // could not share one list.
    for (const auto prepare : {+failing, +withoutKey}) {
        Start(prepare);
        Scope listener;
        std::vector<float> values;
        _boot->GetComponentInChildren<Slider>()->ValueChanged.Subscribe(listener,
                                                                        [&](float v) { values.push_back(v); });
        Click("Accept");
        ExpectLobbyWithin(3);
        EXPECT_TRUE(std::ranges::is_sorted(values));
        EXPECT_EQ(values.back(), 1);
        // The lobby has opened although the ads never became ready.
        EXPECT_FALSE(KRContextRoot::Container().Require<IAdsService>().IsInitialized());
    }
}

TEST_F(GameTest, ThePrivacyButtonOpensItsLinkIfThereIsOne) {
    for (const char* link : {"", "https://example.org/privacy"}) {
        const std::string popup = fmt::format(
            R"({{"extends": "screens/terms", "components": {{"TermsPopupView": {{"privacyLink": "{}"}}}}}})", link);
        SceneObject& terms = Build(popup);
        terms.SetActive(true);
        terms.FindDescendant("Privacy")->Require<Button>().Click();
    }
    // Checked once after both rounds, so the two clicks together must have opened one address
    // only.
    EXPECT_THAT(Device::Get().OpenedWebAddresses(), testing::ElementsAre("https://example.org/privacy"));
}

TEST_F(GameTest, ThePrivacyOptionsAreOfferedOnlyWhereRequiredAndWhileTheAdsWork) {
    // The return type is spelled out because the lambda would otherwise return by value. The
    // button belongs to the game just restarted, so each result is used before the next call.
    const auto buttonWith = [&](ConsentStatus status, LocalAdKit::Failure failure) -> SceneObject& {
        Restart([&] {
            LocalKits::Get().consent.SimulateStatus(status);
            LocalKits::Get().consent.RequestUpdate({});
            LocalKits::Get().ads.SimulateFailure(failure);
        });
        SceneObject& button = Build(R"({"extends": "widgets/button", "components": {"PrivacyOptionsButtonView": {}}})");
        RunFrames(5);
        return button;
    };
    // The first two cases each fail one condition: here the ads work but no consent is required,
    // and next the consent is there but the ads fail to start. Only the third meets both.
    EXPECT_FALSE(buttonWith(ConsentStatus::NotRequired, LocalAdKit::Failure::None).IsActive());
    EXPECT_FALSE(buttonWith(ConsentStatus::Obtained, LocalAdKit::Failure::Initialization).IsActive());
    buttonWith(ConsentStatus::Obtained, LocalAdKit::Failure::None).Require<Button>().Click();
    EXPECT_EQ(LocalKits::Get().consent.FormCount(), 1);
}

}  // namespace
}  // namespace game
