/*
 * Checks how numbers become text, how numbered placeholders are filled and how whole texts are
 * read back as numbers.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

TEST(Format, PrintsFloatsShortestWithoutExponent) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {12, "12"}, {-2.5f, "-2.5"}, {1e6f, "1000000"}, {1e-5f, "0.00001"}, {-0.0f, "0"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(ToText(number), text);
}

TEST(Format, StylesRoundHalvesAwayFromZero) {
    // The float 0.35f lies just below 0.35, so rounding its exact value would give 0.3; the
    // expected 0.4 follows from its shortest decimal form. A result that rounds to zero loses its
    // minus sign.
    const std::tuple<float, const char*, const char*> cases[] = {
        {2.5f, "0", "3"},      {-2.5f, "0", "-3"},    {5, "00", "05"},      {-5, "00", "-05"},
        {99.5f, "00", "100"},  {0.25f, "F1", "0.3"},  {0.35f, "F1", "0.4"}, {12, "F2", "12.00"},
        {9.96f, "F1", "10.0"}, {-0.04f, "F1", "0.0"}, {1.49f, "F0", "1"},   {kInfinity, "F1", "Infinity"},
    };
    for (const auto& [number, style, text] : cases) EXPECT_EQ(ToText(number, style), text);
    EXPECT_THROW(ToText(1, "F"), Error);
}

TEST(Format, FillsEveryOccurrenceOnce) {
    EXPECT_EQ(Format("{0:00}:{1:00}", 1, 15), "01:15");
    // The inserted "{1}" stays as it is, since filled-in text is not searched again.
    EXPECT_EQ(Format("{1} {0} {1}", std::string("{1}"), 1.5f), "1.5 {1} 1.5");
}

TEST(Format, LeavesWhatIsNoPlaceholder) {
    // A placeholder without an argument or a closing brace stays, and doubled braces come out
    // single.
    EXPECT_EQ(Format("{RARITY} {1} {} {{0}} {0} {0", "x"), "{RARITY} {1} {} {0} x {0");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Format, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt("-12"), -12);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    // The last text has only digits but is too large for an int.
    for (const char* bad : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "1,5", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

}  // namespace
}  // namespace engine
