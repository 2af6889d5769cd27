/*
 * Checks text from its markup to its mesh: which tags are worked in, how lines wrap, shrink and
 * are measured, and how listeners may edit the result. Most tests show one text component and read
 * it back through its own methods. The layout, icon and font tests call those types directly and
 * need no canvas.
 */
#include "engine/ui/text.h"

#include "engine/assets/reader.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

class Texts : public UiFixture {
protected:
    // Both arguments are JSON objects put in as they are; the doubled braces are what the
    // formatter turns into single ones.
    Text& ShowText(std::string_view fields, std::string_view rect = "{}") {
        Show(fmt::format(R"({{"T": {{"components": {{"RectTransform": {}, "Text": {}}}}}}})", rect, fields));
        return The<Text>("T");
    }
};

// A tag with an unknown name or a bad value stays in the text as written, and so does the closing
// tag of a refused one. Each invalid byte becomes one replacement character.
TEST_F(Texts, TagsAreWorkedInAndAnythingBrokenIsShown) {
    const std::pair<std::string, std::string> cases[] = {
        {"<font-weight=900>x<color=yellow>5</color></font-weight>", "x5"},
        {"<font-weight=\"500\">a<color=#00FF00>b", "ab"},
        {"<uppercase>aé</uppercase>b", "AÉb"},
        {"1 < 2 <b>> <color=nope>a</color>", "1 < 2 <b>> <color=nope>a</color>"},
        {"<font-weight=>a<font-weight=0><color", "<font-weight=>a<font-weight=0><color"},
        {"a\xFF\xC3", "a\uFFFD\uFFFD"},
    };
    Text& text = ShowText("{}");
    for (const auto& [written, shown] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.PlainText(), shown);
    }

    // Colour and weight close independently, even when their tags overlap: after the inner colour
    // ends, "c" is yellow again but keeps 900, and "d" is back at the 400 passed in.
    const auto glyphs = ParseRichText("<color=yellow>a<color=#FF0000><font-weight=900>b</color>c</font-weight>d", 400);
    EXPECT_EQ(glyphs[1].color, kRed);
    EXPECT_EQ(glyphs[2].color, kYellow);
    EXPECT_EQ(glyphs[2].weight, 900);
    EXPECT_EQ(glyphs[3].weight, 400);
}

TEST_F(Texts, BoundsFollowTextSizeAndAlignmentAtOnce) {
    Text& text = ShowText(R"({"text": "Mill", "size": 20, "align": "top-right"})", R"({"size": [200, 100]})");
    // No frame runs between the setters and the reads. The rectangle of 200 by 100 is centred on
    // its origin, so top-right is (100, 50). Lines are 1.2 times the font size: 24 at 20, and two
    // of 48 make 96 at 40. Trailing spaces add no width.
    const Rect bounds = text.Bounds();
    EXPECT_THAT(bounds.Max(), IsNear(Vec2(100, 50)));
    EXPECT_NEAR(bounds.width, 35, 2);
    EXPECT_FLOAT_EQ(bounds.height, 24);

    text.SetFontSize(40);
    text.SetText("Mill  \nill");
    EXPECT_THAT(text.Bounds().Size(), IsNear(Vec2(bounds.width * 2, 96)));
    text.SetText("");
    EXPECT_EQ(text.Bounds().Size(), Vec2());
}

TEST_F(Texts, WrapAtSpacesAndShrinkWhenThatIsNotEnough) {
    const TextMesh& wrapped = ShowText(R"({"text": "save the hostages", "size": 20})", R"({"width": 110})").Mesh();
    EXPECT_EQ(wrapped.size, 20);
    // Character 7 ends "the" and character 9 starts "hostages", so the break falls at the space
    // between them.
    EXPECT_EQ(wrapped.characters[7].line, 0);
    EXPECT_EQ(wrapped.characters[9].line, 1);

    // A single word offers no space to break at, so the font size gives way instead.
    const TextMesh& shrunk = ShowText(R"({"text": "Achievements", "size": 20})", R"({"size": [110, 20]})").Mesh();
    EXPECT_THAT(shrunk.size, testing::AllOf(testing::Lt(20), testing::Gt(14)));
    EXPECT_LE(shrunk.bounds.width, 110.5f);
}

TEST_F(Texts, PairsAreKerned) {
    const auto widthOf = [](std::string_view text) { return TextLayout(text, 700, 1).Measure(100).x; };
    EXPECT_LT(widthOf("To"), widthOf("T") + widthOf("o") - 4);
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 4);
    EXPECT_FLOAT_EQ(widthOf("HH"), 2 * widthOf("H"));
}

TEST_F(Texts, AListenerEditsEachNewMeshOnce) {
    Text& text = ShowText(R"({"text": "a"})");
    const float left = text.Mesh().characters[0].corners[0].x;
    // Adds to the corner rather than setting it, so a second call on the same mesh would show as
    // left + 10.
    text.MeshBuilt.Subscribe(text, [](TextMesh& mesh) { mesh.characters[0].corners[0].x += 5; });
    text.ForceUpdate();
    RunFrames(2);
    EXPECT_FLOAT_EQ(text.Mesh().characters[0].corners[0].x, left + 5);
}

TEST_F(Texts, IconsGoByName) {
    EXPECT_EQ(Sprite::Icon("zoom_in").Layers()[0].glyph, U'\uE8FF');
    EXPECT_THROW(Sprite::Icon("no_such_icon"), ContentError);
}

TEST(Fonts, AMissingOneNamesItsPackage) {
    // Construction succeeds even with a folder that does not exist; the error comes with the check
    // or the first measurement.
    Fonts fonts("/nowhere");
    const auto namesPackage = testing::ThrowsMessage<Error>(testing::HasSubstr("install the package fonts-"));
    EXPECT_THAT([&] { fonts.CheckInstalled(); }, namesPackage);
    EXPECT_THAT([&] { fonts.Advance({'a'}); }, namesPackage);
}

}  // namespace
}  // namespace engine
