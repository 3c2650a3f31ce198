#pragma once
// Reading the motion board's answers to the commands of BoardCommands.h. A failure text of the
// link is never read as an answer.
#include <QString>
#include <optional>

namespace board {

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

// The "M121" answer: every move has ended when its second field, split at every blank (empty
// fields count) and trimmed, is "F". Anything else, a failure text included, means moves are
// under way.
bool motionFinished(const QString& reply);

// The "M113" answer: filament present when its second blank-separated word, trimmed, is "T", or
// when the answer holds "Fail" (case-sensitive; none of the link's failure texts does).
bool filamentPresent(const QString& reply);

// The "M130" answer names a probe: its second blank-separated word is "T".
bool probeInAnswer(const QString& reply);

// The board's firmware version in its "M901" answer: the second field of the answer split at
// single blanks, trimmed, without its first two characters (a one-character field stays whole).
QString boardVersion(const QString& reply);

}  // namespace board
