/*
 * Makes file stamps that advance in time and puts them on files. A stamp is held as a count of
 * calendar seconds: parse() builds it from text with daysFromCivil(), and text() splits it again
 * with civilTime(). moment() turns it into real time through the local zone, and successor()
 * compares those moments because the count knows nothing of clock changes.
 */
#include "Config/FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>

namespace {

constexpr long long secondsPerDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year.
    y -= m <= 2;
    // The calendar repeats every 400 years, or 146097 days. The adjustment makes the division
    // round down for negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2020-01-01, y is 2019, era 5, yoe 19, doy 306 and doe 7245, so 730485 + 7245 - 719468
    // gives day 18262.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct CivilDate {
    long long year;
    unsigned month;
    unsigned day;
};

// The inverse of daysFromCivil(), with years that begin in March: mp 0 is March, and mp 10 is
// January of the next calendar year, hence the year added at the end.
CivilDate civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<long long>(yoe) + era * 400 + (m <= 2), m, d};
}

struct CivilTime {
    long long year;
    unsigned month;
    unsigned day;
    int hour;
    int minute;
    int second;
};

CivilTime civilTime(long long civilSeconds) {
    // Rounds down before 1970 too: -1 gives day -1 and second 86399, which is 23:59:59.
    const long long days =
        civilSeconds >= 0 ? civilSeconds / secondsPerDay : (civilSeconds - secondsPerDay + 1) / secondsPerDay;
    const int inDay = static_cast<int>(civilSeconds - days * secondsPerDay);
    const CivilDate date = civilFromDays(days);
    return {date.year, date.month, date.day, inDay / 3600, inDay / 60 % 60, inDay % 60};
}

bool isLeapYear(long long y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned daysInMonth(long long y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

bool readNumber(const std::string& text, size_t from, size_t length, long long& value) {
    if (text.size() < from + length) return false;
    // Checked digit by digit because std::from_chars would accept a minus sign. An empty field or
    // a number too large fails in the conversion below.
    for (size_t i = from; i < from + length; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const auto* begin = text.data() + from;
    return std::from_chars(begin, begin + length, value).ec == std::errc();
}

}  // namespace

FileStamp FileStamp::first() {
    return *parse("202001010101.01");
}

std::optional<FileStamp> FileStamp::parse(const std::string& text) {
    const auto point = text.find('.');
    // Twelve digits stand before the point; a missing point gives npos and is refused here as
    // well.
    if (point != 12) return std::nullopt;
    long long year, month, day, hour, minute;
    if (!readNumber(text, 0, 4, year) || !readNumber(text, 4, 2, month) || !readNumber(text, 6, 2, day) ||
        !readNumber(text, 8, 2, hour) || !readNumber(text, 10, 2, minute))
        return std::nullopt;
    // The month is tested before daysInMonth() uses it as an index, so this order must stay.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59)
        return std::nullopt;
    long long seconds = 0;
    // Takes however many digits follow: "202001010101.75" becomes the same moment as
    // "202001010102.15".
    if (!readNumber(text, point + 1, text.size() - point - 1, seconds)) seconds = 0;
    const long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return FileStamp(days * secondsPerDay + hour * 3600 + minute * 60 + seconds);
}

FileStamp FileStamp::successor() const {
    FileStamp next(civilSeconds_ + 1);
    // If this stamp has no moment, there is nothing to compare with and the plain next second is
    // returned.
    const auto now = moment();
    // Where summer time starts the local clock skips an hour; step over it, at most a few hours.
    for (int step = 0; now && step < 4 * 3600; ++step) {
        const auto then = next.moment();
        if (!then || *then > *now) break;
        ++next.civilSeconds_;
    }
    return next;
}

std::string FileStamp::text() const {
    const CivilTime t = civilTime(civilSeconds_);
    char out[40];
    std::snprintf(out, sizeof out, "%04lld%02u%02u%02d%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return out;
}

std::optional<std::time_t> FileStamp::moment() const {
    const CivilTime t = civilTime(civilSeconds_);
    std::tm local{};
    local.tm_year = static_cast<int>(t.year - 1900);
    local.tm_mon = static_cast<int>(t.month) - 1;
    local.tm_mday = static_cast<int>(t.day);
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    local.tm_isdst = -1;  // as touch -t: whatever the zone says for that day
    // -1 is also a valid result, one second before 1970 in UTC, so only errno tells it from a
    // failure and must be cleared first.
    errno = 0;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return when;
}

int setFileTimes(const std::string& path, std::time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) return errno;
    // The new times should survive a power cut like the stamp stored for them.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The times are already set, so a file that cannot be opened for reading still counts as a
    // success.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return 0;
}
