/*
 * Pins the string helpers, UTF-8 coding, GUIDs and CRC-32 with small literals whose results can be
 * worked out by hand. The tests share no state, so they run in any order. The checksums are static
 * assertions, so a wrong one stops the build instead of failing a test.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

#include "engine/core/crc32.h"
#include "engine/core/guid.h"
#include "engine/core/utf8.h"
#include "engine/math/random.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplitKeepsEmptyPieces) {
    // The search goes left to right and resumes behind each match: of the three underscores the
    // first two separate, and the third stays in "_b".
    EXPECT_THAT(Split("__a___b__", "__"), ElementsAre("", "a", "_b", ""));
    EXPECT_THAT(Split("", "|"), ElementsAre(""));
    EXPECT_THAT(Split("ab", ""), ElementsAre("ab"));
}

// Searching the inserted "aa" again would find "a" without end.
TEST(Text, ReplaceAllDoesNotSearchWhatItPutIn) { EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa"); }

TEST(Text, TrimsAndFindsBlanks) {
    EXPECT_EQ(Trim(" \ta b\n"), "a b");
    EXPECT_TRUE(IsBlank(" \r\n"));
    EXPECT_FALSE(IsBlank(" . "));
}

TEST(Text, IgnoresCaseBeyondAscii) {
    // × and ÷ lie 32 apart, just like the upper and lower case of the letters around them, so a
    // plain offset would turn one into the other.
    EXPECT_EQ(ToUpper("größe ÷ ёж ω"), "GRÖßE ÷ ЁЖ Ω");
    EXPECT_EQ(ToLower("ÉTÉ × [Z]"), "été × [z]");
    EXPECT_TRUE(ContainsIgnoringCase("REWARDED", "rew"));
    EXPECT_LT(CompareIgnoringCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoringCase("é", "Z"), 0);
}

// A space becomes a plus, so a real plus has to be escaped; é is escaped byte by byte.
TEST(Text, EscapesUrls) { EXPECT_EQ(EscapeUrl("a b+c/é_1"), "a+b%2Bc%2F%C3%A9_1"); }

TEST(Utf8, CountsAndCutsByCodePoint) {
    // Code points of one, two, three and four bytes, so that counting bytes would give 10.
    const std::string text = "aé€😀";
    EXPECT_EQ(CountCodePoints(text), 4u);
    EXPECT_EQ(FirstCodePoints(text, 2), "aé");
    EXPECT_EQ(FirstCodePoints(text, 9), text);

    std::string encoded;
    for (const char32_t codePoint : DecodeUtf8(text)) AppendUtf8(encoded, codePoint);
    EXPECT_EQ(encoded, text);
}

TEST(Utf8, ReplacesEachInvalidByte) {
    // A stray continuation, a cut sequence, an overlong one, a surrogate, and a value past the last code point.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        const std::u32string replaced(bad.size(), kReplacementCharacter);
        EXPECT_EQ(DecodeUtf8(bad), replaced);
        // The x must survive, which shows that decoding resumes right behind the bad bytes.
        EXPECT_EQ(DecodeUtf8(bad + "x"), replaced + U"x");
    }
}

TEST(Guid, IsFreshOrRepeatable) {
    EXPECT_TRUE(IsGuid(NewGuid()));
    EXPECT_NE(NewGuid(), NewGuid());
    Random first(7), second(7);
    EXPECT_EQ(NewGuid(first), NewGuid(second));
    EXPECT_FALSE(IsGuid("0000000A-0000-0000-0000-000000000000"));
    EXPECT_FALSE(IsGuid(kEmptyGuid.substr(1)));
}

static_assert(Crc32("123456789") == 0xCBF43926);
// The same 32 bits read as signed: 3421780262 - 4294967296 = -873187034.
static_assert(SignedCrc32("123456789") == -873187034);

}  // namespace
}  // namespace engine
