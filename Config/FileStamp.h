#pragma once
// The file time stamps the configuration hands out, stored as "YYYYMMDDhhmm.ss". A stamp names a
// local time, read the way `touch -t` reads it (the time zone of the process, summer time as the
// zone has it), so a stamped file shows that wall-clock time.
#include <ctime>
#include <optional>
#include <string>

class FileStamp {
public:
    // "202001010101.01", the first stamp ever handed out.
    static FileStamp first();

    // A stamp "YYYYMMDDhhmm.ss". Stamps of older releases may carry 60 or more seconds, or no leading
    // zero, after the point; those seconds are carried into the minutes. Seconds that are not a
    // number count as 0. Nothing when the point is missing or the date and time are not valid.
    static std::optional<FileStamp> parse(const std::string& text);

    // The stamp one second later, carried through minutes, hours, days, months and years; when a
    // clock change makes that local time no later than this one, the first one that is later.
    FileStamp successor() const;

    std::string text() const;

    // The moment this local time names; nothing when it lies outside what time_t can hold.
    std::optional<std::time_t> moment() const;

private:
    explicit FileStamp(long long civilSeconds) : civilSeconds_(civilSeconds) {}

    // Seconds since 1970-01-01 00:00 counted on the calendar, with no time zone.
    long long civilSeconds_;
};

// Sets the access and modification time of the file at path to when. 0 or the error number; a
// missing file stays missing.
int setFileTimes(const std::string& path, std::time_t when);
