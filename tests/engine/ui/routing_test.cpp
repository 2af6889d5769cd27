/*
 * Drives pointer events through small screens built from JSON and checks which object hears them,
 * from plain hit testing up to buttons, toggles, sliders and scrolling lists. A test shows a
 * canvas first, since the lookups by name search the canvas shown last. Each pushed event runs a
 * frame, so its effect can be read straight after. Clicks go into one counter that is not reset
 * within a test, so expectations on it are running totals.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using enum PointerPhase;

// Half of the 540 by 960 screen, where a sized rectangle without an anchor is centred.
constexpr Vec2 kCenter{270, 480};

/// Writes down the events that it hears.
struct Listener final : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
    void OnPointerDown(PointerEvent&) override { heard += "down "; }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnPotentialDrag(PointerEvent&) override { heard += "potential "; }
    void OnDragStart(PointerEvent&) override { heard += "start "; }
    void OnDragEnd(PointerEvent&) override { heard += "end "; }
    // The delta counts from the previous move, not from the press: steps of 6 are heard as drag6
    // drag6, not drag6 drag12.
    void OnDrag(PointerEvent& event) override {
        heard += fmt::format("drag{} ", event.delta.x);
        if (!cancels) return;
        // Sent to its own object before the cancel, so the one "up" in the list comes from here;
        // the real release adds none.
        Send(GetObject(), &IPointerUpHandler::OnPointerUp, event);
        event.Cancel();
    }

    std::string heard;
    bool cancels = false;
};

class Routing : public UiFixture {
protected:
    // Needs the canvas and its button in place, so it comes after Show, and again for each new
    // canvas.
    void CountClicks() {
        The<Button>("Button").Clicked.Subscribe(*_canvas, [this] { ++_clicks; });
    }

    void ShowButton() {
        Show(R"({"Screen": {"components": {"Canvas": {}, "CanvasGroup": {}}, "children": {
            "Button": {"components": {"RectTransform": {"size": 100}, "Button": {}},
                       "children": {"Icon": {"components": {"Image": {}}}}}}}})");
        CountClicks();
    }

    /// A viewport from 280 to 680 up the screen, with a button at the top of 1000 units of content.
    ScrollView& ShowList() {
        // The list is centred at 480 and reaches 200 each way, which gives 280 to 680. Content of
        // 1000 in a viewport of 400 leaves 600 units to scroll.
        Show(
            R"({"List": {"components": {"RectTransform": {"size": 400}, "Mask": {},
                                       "ScrollView": {"content": "Content"}},
            "children": {"Content": {"components": {"RectTransform": {"anchor": "top", "height": 1000}},
                "children": {"Button": {"components": {"RectTransform": {"anchor": "top", "height": 300},
                                                       "Button": {}}}}}}}})");
        CountClicks();
        return The<ScrollView>("List");
    }

    // Positions are counted from the centre, so each frame moves by exactly one step. The release
    // repeats the last position and adds no movement.
    void DragBy(Vec2 step, int frames) {
        Pointer(Down, kCenter);
        for (int i = 1; i <= frames; ++i) Pointer(Move, kCenter + step * static_cast<float>(i));
        Pointer(Up, kCenter + step * static_cast<float>(frames));
    }

    int _clicks = 0;
};

TEST_F(Routing, AClickIsADownAndAnUpOnTheSameButton) {
    ShowButton();
    Tap(kCenter);
    EXPECT_EQ(_clicks, 1);

    // The press is held for 0.2 seconds before the tint is compared. Releasing outside, pressing
    // outside and cancelling must then all leave the count at 1.
    Pointer(Down, kCenter);
    RunSeconds(0.2f);
    EXPECT_EQ(The<Button>("Button").Tint(), ControlColors().pressed);
    Pointer(Up, {10, 10});
    Pointer(Down, {10, 10});
    Pointer(Up, kCenter);
    Pointer(Down, kCenter);
    Pointer(Cancel, kCenter);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(Routing, ManyThingsSilenceAButton) {
    // Each entry looks its object up when it is called, because every round shows a new canvas.
    // The last one lays a fully transparent image over the button, which still takes the touch.
    const std::function<void()> silencers[] = {
        [&] { The<Button>("Button").SetInteractable(false); },
        [&] { The<CanvasGroup>("Screen").SetInteractable(false); },
        [&] { The<CanvasGroup>("Screen").SetBlocksHits(false); },
        [&] { The<Canvas>("Screen").SetHitTesting(false); },
        [&] { Named("Button").SetLocalScale(kZero); },
        [&] { Named("Screen").SetActive(false); },
        [&] { Build(R"({"components": {"Image": {"color": "#00000000"}}})", _canvas); },
    };
    for (const auto& silence : silencers) {
        ShowButton();
        silence();
        Tap(kCenter);
        EXPECT_EQ(_clicks, 0) << &silence - silencers;
        // Without this the old canvas would stay on screen and take part in the next round's hit
        // tests.
        _canvas->Destroy();
    }
}

TEST_F(Routing, OrderDecidesBetweenCanvasesAndAHoleLetsTouchesThrough) {
    Show(R"({"Fade": {"components": {"Canvas": {"order": 5}, "Dimmer": {"hole": "Hole"}},
                      "children": {"Hole": {"components": {"RectTransform": {"size": 20}}}}},
             "Button": {"components": {"Button": {}}}, "Label": {"components": {"Text": {"text": "over it"}}}})");
    // The order of 5 puts the fade above the button, except in the 20 unit hole at the centre, the
    // only place where the button can be reached. The label over the button takes no touches.
    EXPECT_EQ(HitTest({10, 10})->Name(), "Fade");
    EXPECT_EQ(FindReachablePoint(The("Button")), kCenter);
    Named("Hole").SetActive(false);
    EXPECT_EQ(FindReachablePoint(The("Button")), std::nullopt);
    The<Canvas>("Fade").SetOrder(-1);
    EXPECT_EQ(HitTest({10, 10})->Name(), "Button");
}

TEST_F(Routing, AGestureReachesAnAncestorInOrderUntilItIsCancelled) {
    Show(R"({"Pad": {"children": {"Face": {"components": {"Image": {}}}}}})");
    auto& listener = Named("Pad").AddComponent<Listener>();
    // The first step of 6 is too short to start a drag and the second, at 12, starts it, so three
    // moves give two drags.
    DragBy({6, 0}, 3);
    EXPECT_EQ(listener.heard, "down potential start drag6 drag6 up end ");

    listener.heard = "";
    listener.cancels = true;
    // A first step of 20 starts the drag at once. The cancel in that same drag keeps the two later
    // moves and the end from being heard.
    DragBy({20, 0}, 3);
    EXPECT_EQ(listener.heard, "down potential start drag20 up ");
}

TEST_F(Routing, SurvivesAThrowingListenerAndATargetThatGoes) {
    ShowButton();
    // Subscribed after the counter, so the click is counted although this listener throws.
    The<Button>("Button").Clicked.Subscribe(*_canvas, [] { Fail("broken"); });
    {
        const test::ExpectedErrors expected;
        // Pointer 1 stays down on the button while another pointer taps it. Its release comes only
        // after the button is gone, and must not count as a click.
        Pointer(Down, kCenter, 1);
        Tap(kCenter);
    }
    Named("Button").Destroy();
    RunFrames();
    Pointer(Up, kCenter, 1);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(Routing, TogglesAndSlidersReportChanges) {
    Show(R"({"Toggle": {"components": {"Toggle": {"whenOn": "Tick"}}, "children": {"Tick": {}}},
             "Slider": {"components": {"RectTransform": {"anchor": "bottom", "height": 50}, "Image": {},
                                       "Slider": {"fill": "."}, "SliderGrip": {}}}})");
    std::vector<bool> reported;
    The<Toggle>("Toggle").ValueChanged.Subscribe(*_canvas, [&](bool isOn) { reported.push_back(isOn); });
    EXPECT_FALSE(Named("Tick").IsActive());
    Tap(kCenter);
    // The tap has already turned it on, so setting the same value reports nothing and the list
    // keeps its single entry.
    The<Toggle>("Toggle").SetOn(true);
    EXPECT_EQ(reported, std::vector{true});
    EXPECT_TRUE(Named("Tick").IsActive());

    // The slider spans the width of 540, so a tap at 135 sets 135 / 540 = 0.25. Values beyond the
    // range are held to it: 1.2 becomes 1.
    Tap({135, 20});
    EXPECT_FLOAT_EQ(The<Image>("Slider").FillAmount(), 0.25f);
    The<Slider>("Slider").SetValue(1.2f);
    EXPECT_EQ(The<Slider>("Slider").Value(), 1);
}

TEST_F(Routing, ADragOnAButtonScrollsItsListAndGlidesOn) {
    ScrollView& list = ShowList();
    // Six steps of 12 pull the content up by about 72. The drag takes the press over from the
    // button, hence no click.
    DragBy({0, 12}, 6);
    EXPECT_EQ(_clicks, 0);
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 70, 15);

    RunSeconds(4);
    EXPECT_GT(list.Content().AnchoredPosition().y, 200);
    EXPECT_EQ(list.Velocity(), Vec2());
}

TEST_F(Routing, AListSpringsBackFromItsEndUnlessItIsClamped) {
    ScrollView& list = ShowList();
    // A position of 1 is the top, so pulling down by 150 there overshoots it until the list
    // springs back. A clamped list does not leave 1 at all.
    DragBy({0, -30}, 5);
    EXPECT_GT(list.NormalizedPosition().y, 1);
    RunSeconds(2);
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    list.SetMovement(ScrollMovement::Clamped);
    DragBy({0, -30}, 5);
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(Routing, AListReportsMovesByCodeAndWheelAndMasksWhatLeavesIt) {
    ScrollView& list = ShowList();
    std::vector<float> reported;
    list.ValueChanged.Subscribe(list, [&](Vec2 position) { reported.push_back(position.y); });
    // A quarter of the 600 units is 150, so the button spans 530 to 830, of which the viewport's
    // top at 680 leaves 150 visible. The point at 700 lies on the hidden part and hits nothing.
    list.SetVerticalPosition(0.75f);
    RunFrames(3);
    EXPECT_THAT(reported, testing::ElementsAre(0.75f));
    EXPECT_THAT(VisibleRect(The("Button")), IsRect(70, 530, 400, 150));
    EXPECT_FALSE(HitTest({270, 700}));

    // The wheel takes the list to its end, 600 units on, where the button starts at 980, above the
    // viewport.
    InputDevice::Push({.phase = Wheel, .position = kCenter, .wheel = -100});
    RunFrames();
    EXPECT_THAT(reported, testing::ElementsAre(0.75f, 0));
    EXPECT_FALSE(IsVisible(The("Button")));
}

}  // namespace
}  // namespace engine
