/*
 * Checks FileStamp without files or a Config: parsing text, stepping to the next second and
 * turning a stamp into a moment. Stepping works on calendar fields, while the moment depends on
 * the process's time zone, so tests that need a certain zone hold a TimeZone object for as long as
 * it matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Config/FileStamp.h"

namespace {

// Runs the test in the given time zone.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // Copies the old value before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv("TZ")) saved_ = old, hadTz_ = true;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // An unset TZ and an empty one mean different things, so a variable that was missing is
    // removed again.
    ~TimeZone() {
        if (hadTz_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string saved_;
    bool hadTz_ = false;
};

// A full rule instead of a zone name, so no time zone database is needed. In this notation the
// sign is reversed: CET-1 is one hour ahead of UTC.
const char* const centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace

TEST(FileStamp, NextStampCarriesEveryField) {
    const struct {
        const char* stored;
        const char* next;
    } cases[] = {
        {"202001010101.01", "202001010101.02"},
        {"202001010101.58", "202001010101.59"},
        {"202001010101.59", "202001010102.00"},
        {"202001010159.59", "202001010200.00"},
        {"202001012359.59", "202001020000.00"},
        {"202001312359.59", "202002010000.00"},
        {"202004302359.59", "202005010000.00"},
        {"202002282359.59", "202002290000.00"},  // leap year
        {"202002292359.59", "202003010000.00"},
        {"202102282359.59", "202103010000.00"},
        {"210002282359.59", "210003010000.00"},  // no leap day in 2100
        {"200002282359.59", "200002290000.00"},  // but in 2000
        {"202012312359.59", "202101010000.00"},
        // Stamps of older releases: no leading zero, or seconds past 59 without carry.
        {"202001010101.2", "202001010101.03"},
        {"202001010101.60", "202001010102.01"},
        {"202001010101.099", "202001010102.40"},
        {"202001010101.", "202001010101.01"},
        {"202001010101.xy", "202001010101.01"},
    };
    TimeZone utc("UTC0");
    for (const auto& c : cases) {
        const auto stamp = FileStamp::parse(c.stored);
        ASSERT_TRUE(stamp) << c.stored;
        EXPECT_EQ(stamp->successor().text(), c.next) << c.stored;
    }
}

TEST(FileStamp, UnusableStampsAreRejected) {
    // Date, hour and minute must be in range, such as no 30 February, whereas seconds past 59 are
    // accepted in the test above.
    for (const char* text :
         {"", "202001010101", "2020010101.01", "20200101010101.01", "2020a1010101.01", "202013010101.01",
          "202000010101.01", "202002300101.01", "202001012401.01", "202001010160.01", "-20001010101.01"})
        EXPECT_FALSE(FileStamp::parse(text)) << text;
}

TEST(FileStamp, FirstStampIsTheStartingValue) {
    EXPECT_EQ(FileStamp::first().text(), "202001010101.01");
}

TEST(FileStamp, AStampIsReadAsLocalTime) {
    const auto stamp = FileStamp::parse("202001010101.02");
    ASSERT_TRUE(stamp);
    {
        TimeZone utc("UTC0");
        // Midnight UTC on 1 January 2020 is 1577836800; adding 3600 + 60 + 2 gives this number.
        EXPECT_EQ(stamp->moment(), std::time_t(1577840462));
    }
    {
        // The same stamp gives another moment here, so the zone is applied when moment() is called
        // and not when parsing.
        TimeZone cet(centralEurope);
        EXPECT_EQ(stamp->moment(), std::time_t(1577840462 - 3600));
    }
}

TEST(FileStamp, TimesKeepRisingAcrossClockChanges) {
    TimeZone cet(centralEurope);
    // Both start an hour before a clock change and run second by second through it. In October
    // local times repeat, so the text alone does not settle the moment.
    for (const char* start : {"202003290100.00", "202010250100.00"}) {
        auto stamp = *FileStamp::parse(start);
        for (int i = 0; i < 3 * 3600; ++i) {
            const auto next = stamp.successor();
            ASSERT_TRUE(next.moment() && stamp.moment());
            ASSERT_GT(*next.moment(), *stamp.moment()) << stamp.text() << " -> " << next.text();
            ASSERT_GT(next.text(), stamp.text());
            stamp = next;
        }
    }
}
