/*
 * Tests the UI service as the keeper of screen states, button data and button lists, and as the
 * place where clicks turn into signals. Screens are registered directly, while buttons and toggles
 * are built as objects and reach the service through injection. Several tests inject a second time
 * on purpose, since a view must neither be listed nor subscribed twice.
 */
#include "korvane/services_test.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/toggle_view.h"

namespace korvane {
namespace {

using enum KRScreenState;
using KRUIServiceTest = ServicesTest;

TEST_F(KRUIServiceTest, RequestsNeedARegisteredScreenButReportsDoNot) {
    // Notes the state as it is while the signal is raised, which shows that the state changes
    // before the listeners are called.
    _ui.OnShowScreen.Subscribe(_listener, [&](KRScreen screen) { _notes += EnumName(_ui.GetScreenState(screen)); });
    _ui.Register(KRScreen::None(), {});
    _ui.ShowScreen(KRScreen::None());
    _ui.ShowScreen(kShop);
    EXPECT_EQ(TakeNotes(), "");

    // A report makes an unregistered screen known, so the same request that was dropped above now
    // goes through. The screen still does not count as loaded, because no object has been
    // registered for it.
    _ui.ScreenClosedCallback(kShop);
    _ui.ShowScreen(kShop);
    EXPECT_EQ(TakeNotes(), "Showing");
    EXPECT_TRUE(_ui.IsLoaded() && !_ui.IsLoaded(kShop));

    _ui.Register(kShop, SceneObject::Create("Shop"));
    // Registering an object resets the state, which was Showing until now.
    EXPECT_EQ(_ui.GetScreenState(kShop), Closed);
    EXPECT_TRUE(_ui.IsLoaded(kShop));
}

TEST_F(KRUIServiceTest, ButtonDataIsNewOnlyForAButtonThatTheDatabaseLacks) {
    struct Sound final : KRButtonData {};
    // The database knows this button but holds no data of this type for it, so the answer is null.
    // A fresh identifier gets a new object instead.
    EXPECT_FALSE(_ui.GetButtonData<Sound>(kPlay));
    EXPECT_TRUE(_ui.GetButtonData<Sound>(KRButton::Fresh()));
}

TEST_F(KRUIServiceTest, ButtonsOfOneIdentifierAreListedInOrderUntilTheyAreDestroyed) {
    const auto* json = R"({"components": {"Button": {}, "ButtonView": {"button": "Screens/Lobby/Play"}}})";
    SceneObject& first = Build(json);
    SceneObject& second = Build(json);
    RunFrames();
    Container().Inject(first, true);
    // Had the second injection listed the first button again, it would stand at index 1 in place
    // of the second.
    EXPECT_EQ(_ui.GetButton(kPlay, 1).Get(), &second.Require<RectTransform>());
    EXPECT_THROW(_ui.GetButton(kPlay, 2), Error);

    first.Destroy();
    RunFrames();
    EXPECT_EQ(_ui.GetButton(kPlay).Get(), &second.Require<RectTransform>());
    second.Destroy();
    RunFrames();
    // With no button left, the default index gives an empty result, unlike the index past a filled
    // list, which throws.
    EXPECT_FALSE(_ui.GetButton(kPlay));
}

// Writes a word from each of the two click hooks, so that their place around the service's signal
// can be read from the notes.
class NotingButton final : public ButtonView {
public:
    // The identifier is set on construction, before the view is injected.
    NotingButton(KRButton id, std::string& notes) : _notes(notes) { button = id; }

private:
    void PreButtonClick() override { _notes += "before "; }
    void ButtonClick() override { _notes += "after "; }

    std::string& _notes;
};

TEST_F(KRUIServiceTest, AClickActsOnceHoweverOftenItsViewWasInjected) {
    Note(_ui.OnButtonClick, "click");
    _ui.OnToggleClick.Subscribe(_listener,
                                [&](KRToggle toggle, bool on) { _notes += fmt::format("{} {}", toggle, on); });
    SceneObject& controls = Build(R"({"children": {
        "Play": {"components": {"Button": {}}},
        "Nameless": {"components": {"Button": {}}},
        "Music": {"components": {"Toggle": {}, "ToggleView": {"toggle": "Screens/Lobby/Music"}}}}})");
    controls.Child(0).AddComponent<NotingButton>(kPlay, _notes);
    controls.Child(1).AddComponent<NotingButton>(KRButton::None(), _notes);
    RunFrames();
    // A view that subscribed again here would double its words below.
    Container().Inject(controls, true);

    controls.Child(0).Require<Button>().Click();
    EXPECT_EQ(TakeNotes(), "before click after ");
    controls.Child(1).Require<Button>().Click();
    // Without an identifier the view's own hooks still run, but the service raises no click.
    EXPECT_EQ(TakeNotes(), "before after ");
    // Changing the value from code is reported just like a click.
    controls.Child(2).Require<Toggle>().SetOn(true);
    EXPECT_EQ(TakeNotes(), "Screens/Lobby/Music true");
}

}  // namespace
}  // namespace korvane
