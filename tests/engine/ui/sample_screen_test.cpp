/*
 * Shows the sample screen at three sizes, with and without its popup, and checks that the right
 * button can be reached and that drawing stays cheap. The same screen object is kept throughout,
 * so each size also tests a change of layout from the one before.
 */
#include "support/sample_screen.h"
#include "engine/render/offscreen_painter.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

/// The game's widgets in a screen of the fixtures.
class SampleScreen : public test::EngineTest {
protected:
    SampleScreen() : EngineTest({.contentFolder = "content"}) { test::ProvideSampleScreen(); }
};

// It leaves its pictures in the temporary folder, to be looked at.
TEST_F(SampleScreen, IsUsableAtEverySize) {
    SceneObject& screen = Build(R"({"extends": "ui/sample_screen"})");
    const auto reaches = [&](std::string_view name) {
        return FindReachablePoint(screen.FindDescendant(name)->Require<RectTransform>()).has_value();
    };
    OffscreenPainter painter;
    for (const auto& [width, height] : {std::pair(540, 960), {768, 1024}, {1280, 720}}) {
        Screen::SetSize(width, height);
        for (const bool withPopup : {false, true}) {
            // The popup covers the screen, so exactly one of Play and Done can be reached. The
            // frame that follows lets the new size and state take effect before the checks.
            screen.Find("Popup")->SetActive(withPopup);
            RunFrames();
            EXPECT_EQ(reaches("Play"), !withPopup);
            EXPECT_EQ(reaches("Done"), withPopup);
            painter.Shoot().SavePng(fmt::format("{}sample_{}_{}x{}.png", testing::TempDir(),
                                                withPopup ? "popup" : "screen", width, height));
            EXPECT_LT(painter.Stats().drawCalls, 30);
        }
    }
}

}  // namespace
}  // namespace engine
