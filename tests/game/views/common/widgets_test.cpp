/*
 * Covers small interface widgets one by one: revealed text, a stat with its next value, a button
 * that jolts when clicked, a panel fitted to the safe area, text on a circle and a number made of
 * pictures. Each test builds its widget from JSON, drives it directly and reads the resulting
 * text, scale, anchors or mesh. Apart from the stat layout, which two tests share, they have
 * nothing in common.
 */
#include "engine/device/screen.h"
#include "engine/ui/button.h"
#include "game/game_test.h"
#include "game/views/common/curved_text.h"
#include "game/views/common/custom_number_view.h"
#include "game/views/common/text_animation.h"

namespace game {
namespace {

using WidgetsTest = GameTest;

constexpr std::string_view kStat = R"({
  "components": {"StatElement": {"currentText": "Now", "targetText": "Next", "arrowObject": "Arrow", "symbol": "%"}},
  "children": {"Now": {"components": {"Text": {}}}, "Next": {"components": {"Text": {}}}, "Arrow": {}}})";

TEST_F(WidgetsTest, ANewRevealEndsTheOneBefore) {
    auto& reveal = Build(kStat).Require<StatElement>();
    const auto text = reveal.GetObject().GetComponentInChildren<Text>();
    const Task<> first = reveal.PlayTextAnimationBySpeed(text, "¡Sí!", 0.5f);
    // The first character takes two bytes in UTF-8, so the reveal has to advance by characters,
    // not bytes.
    EXPECT_EQ(text->GetText(), "¡");

    const Task<> second = reveal.PlayDigitsTextAnimationByDuration(text, 5, 1);
    // Starting the second reveal finishes the first task at once, so whoever awaits it is not left
    // hanging and two reveals never write to the same text.
    EXPECT_TRUE(first.IsDone());
    RunSeconds(0.55f);
    // After 0.55 of one second the count is at 5 * 0.55 = 2.75, shown as 3.
    EXPECT_EQ(text->GetText(), "3");
    RunSeconds(0.7f);
    EXPECT_EQ(text->GetText(), "5");
    EXPECT_TRUE(second.IsDone());

    // With nothing to reveal the task is done on return, and the text goes straight to its closing
    // value.
    EXPECT_TRUE(reveal.PlayTextAnimationByDuration(text, "", 1, "start", "end").IsDone());
    EXPECT_EQ(text->GetText(), "end");
}

TEST_F(WidgetsTest, AStatShowsItsNextValueOnlyWhenThatDiffers) {
    SceneObject& stat = Build(kStat);
    stat.Require<StatElement>().SetStatData(10, 10);
    EXPECT_EQ(stat.Find("Now")->Require<Text>().GetText(), "10%");
    EXPECT_FALSE(stat.Find("Arrow")->IsActive() || stat.Find("Next")->IsActive());
    // A fraction is kept when there is one: 10 reads "10%" but 12.5 reads "12.5%".
    stat.Require<StatElement>().SetStatData(10, 12.5f);
    EXPECT_EQ(stat.Find("Next")->Require<Text>().GetText(), "12.5%");
    EXPECT_TRUE(stat.Find("Arrow")->IsActive() && stat.Find("Next")->IsActive());
}

TEST_F(WidgetsTest, QuickClicksLeaveAJoltingButtonAtItsSize) {
    SceneObject& button = Build(R"({"scale": 2, "components": {"Button": {}, "ScaleImpactButtonView": {}}})");
    for (int click = 0; click < 4; ++click) {
        // Two frames between clicks leave the previous jolt unfinished. If a jolt took the current
        // scale as its base, the errors would add up and the button would not return to 2.
        RunFrames(2);
        button.Require<Button>().Click();
    }
    RunFrames();
    EXPECT_NE(button.LocalScale(), kOne * 2.0f);
    RunSeconds(1);
    EXPECT_EQ(button.LocalScale(), kOne * 2.0f);
}

TEST_F(WidgetsTest, APanelFollowsTheSafeAreaAlongTheAxesItConformsTo) {
    const auto& panel =
        Build(R"({"components": {"RectTransform": {}, "SafeAreaView": {"conformX": false}}})").Require<RectTransform>();
    Screen::SetSafeArea(Rect{54, 96, 432, 624});
    RunFrames(2);
    // An area with a NaN must be ignored, so the anchors below still come from the one before.
    Screen::SetSafeArea(Rect{0, std::nanf(""), 540, 960});
    RunFrames();
    // On a height of 960 the area runs from 96 / 960 = 0.1 to (96 + 624) / 960 = 0.75. The x axis
    // keeps 0 to 1 because conformX is off.
    EXPECT_EQ(panel.AnchorMin(), Vec2(0, 0.1f));
    EXPECT_EQ(panel.AnchorMax(), Vec2(1, 0.75f));
}

TEST_F(WidgetsTest, CurvedLettersStandOnTheirCircle) {
    auto& text = Build(R"({"components": {"RectTransform": {"size": [400, 40]}, "Text": {"text": "ROUND"},
                                          "CurvedText": {}}})")
                     .Require<Text>();
    text.GetObject().Require<CurvedText>().SetRadius(60);
    const TextMesh& mesh = text.Mesh();
    for (const TextCharacter& letter : mesh.characters) {
        // Sums of two corners stand for the lower and the upper edge, and the halving at the end
        // turns them into midpoints. Going up by the descent gives the point where the letter
        // meets its baseline.
        const Vec2 foot = Lerp(letter.corners[0] + letter.corners[3], letter.corners[1] + letter.corners[2],
                               TextCharacter::kDescent) /
                          2.0f;
        // Lengths are taken from the mesh's origin, so that is the centre of the circle.
        EXPECT_NEAR(Length(foot), 60 + mesh.lineBaselines[0], 0.01f);
    }
    EXPECT_GT(mesh.characters.back().corners[1].x, mesh.characters.back().corners[0].x);  // It leans outwards.
}

TEST_F(WidgetsTest, APictureNumberFillsItsPlacesFromTheRight) {
    // The template must be provided before the number is built, as its three places extend it.
    Provide("digit", R"({"active": false, "components": {
        "Image": {}, "CustomDigitView": {"digitImage": ".", "digitOutlineImage": "."}, "RectTransform": {"size": 40}}})");
    SceneObject& number = Build(R"({
      "components": {"CustomNumberControllerView": {"customDigitViews": ["A", "B", "C"], "customPointObject": "Dot"}},
      "children": {"A": {"extends": "digit"}, "B": {"extends": "digit"}, "C": {"extends": "digit"}, "Dot": {}}})");
    number.Require<CustomNumberControllerView>().Setup(10);
    // Two digits fill B and C, so A stays hidden, and no point is needed.
    EXPECT_FALSE(number.Find("A")->IsActive() || number.Find("Dot")->IsActive());
    // B holds the 1, and the width depends on the digit.
    EXPECT_EQ(number.Find("B")->Require<RectTransform>().Width(),
              40 * Get<ViewsService>().GetCustomDigitWidthMultiplier(1));
    number.Require<CustomNumberControllerView>().Setup(1234);
    // Four digits do not fit three places, so every place is in use and the point appears.
    EXPECT_TRUE(number.Find("A")->IsActive() && number.Find("Dot")->IsActive());
}

}  // namespace
}  // namespace game
