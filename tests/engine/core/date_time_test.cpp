/*
 * Checks DateTime as text and as arithmetic: what is read is written in one full form that reads
 * back the same, and what names no real moment is refused. Parse gives an empty result for bad
 * text, while the constructor and FromSeconds throw.
 */
#include "engine/core/date_time.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

TEST(DateTime, ReadsShortFormsAndWritesWhatReadsBackTheSame) {
    const std::pair<const char*, const char*> cases[] = {
        {"2030-01-31", "2030-01-31T00:00:00"},
        {"2030-01-31T09:00", "2030-01-31T09:00:00"},
        {"2028-02-29T23:59:59.25", "2028-02-29T23:59:59.250000"},
        {"0001-01-01T00:00:00.000001", "0001-01-01T00:00:00.000001"},
    };
    for (const auto& [given, written] : cases) {
        EXPECT_EQ(DateTime::Parse(given).value().ToString(), written);
        EXPECT_EQ(DateTime::Parse(written), DateTime::Parse(given));
    }
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime());
}

TEST(DateTime, RefusesWhatIsNoMoment) {
    for (const char* text : {"", "tomorrow", "2030-02-29", "2030-13-01", "0000-01-01", "2030-01-31T24:00", "2030-1-31",
                             "2030-01-31T09", "2030-01-31T09:00:00.", "2030-01-31T09:00:00.000000Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // 257 is 1 in eight bits, so a month narrowed before its check would pass as January.
    EXPECT_THROW(DateTime(2030, 257, 1), Error);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), Error);
}

TEST(DateTime, CountsAcrossMonthsAndBackwards) {
    const DateTime evening(2028, 2, 20, 21, 30, 15);
    // 2028 is a leap year: nine days lead to 29 February and five more to 5 March.
    EXPECT_EQ(evening.AddDays(14), DateTime(2028, 3, 5, 21, 30, 15));
    EXPECT_EQ((evening.Date().AddDays(1) - evening).TotalSeconds(), 2 * 3600 + 29 * 60 + 45);

    const TimeSpan overdue = DateTime(2028, 2, 18) - evening;
    // The span is 2 days and 21:30:15 backwards, and each part carries the minus sign.
    EXPECT_EQ(std::tuple(overdue.Days(), overdue.Hours(), overdue.Minutes(), overdue.Seconds()),
              std::tuple(-2, -21, -30, -15));
}

}  // namespace
}  // namespace engine
