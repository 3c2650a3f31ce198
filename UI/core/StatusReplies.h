#pragma once
// Reading the motion board's answers that the status refresh relies on.
#include <QString>
#include <optional>

struct Temperatures {
    int nozzle = 0;
    int nozzleTarget = 0;
    int platform = 0;
    int platformTarget = 0;
};

// The "M105" answer: fields split at blanks, colons and slashes, nozzle current and target in
// parts 1 and 2, platform in 4 and 5, each in whole degrees ("25.3" reads 25) and read on its
// own: a field that is missing or no number leaves its value in out (a nozzle target below 1
// counts as 0). False, with out untouched, when the text is not a temperature line ("T" first;
// the link's failure texts are none).
bool parseTemperatureReply(const QString& reply, Temperatures& out);

// The "M119" answer: the 32 characters from index 3 when the answer is longer than 34 characters.
// False, with text untouched, otherwise.
bool endstopTextFromReply(const QString& reply, QString& text);

// The "M114" answer ("ok" first) split at blanks and colons, empty parts skipped: X, Y and Z are
// parts 2, 4 and 6, the E position part 8.
constexpr int kXPart = 2;
constexpr int kYPart = 4;
constexpr int kZPart = 6;
constexpr int kEPart = 8;
// One part of the "M114" answer as a number. Nothing when the query failed or the part is missing
// or no finite number: a failed query is never position 0.
std::optional<float> positionFromReply(const QString& reply, int part);
// The E position.
std::optional<float> ePositionFromReply(const QString& reply);
