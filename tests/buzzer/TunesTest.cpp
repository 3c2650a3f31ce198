/*
 * Compares tunes in the buzzer's voice list with tables of frequency and duration pairs written
 * out here. notesOf() turns a zero-terminated note array into a vector, so that one comparison
 * covers the length, order and content of a tune. A second test pins the size of the list and its
 * null last entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "buzzer/BuzzerPlay.h"

namespace {

struct Expected {
    buzzerPlay::TuneId id;
    std::vector<std::pair<int, int>> notes;  // {frequency, duration}; 0 is a rest
};

std::vector<std::pair<int, int>> notesOf(const buzzerPlay::Note* list) {
    std::vector<std::pair<int, int>> notes;
    // Only an entry with both fields zero ends the list; a rest such as {0, 200} has a duration
    // and is kept.
    for (; list->frequencyHz != 0 || list->durationMs != 0; ++list)
        notes.emplace_back(list->frequencyHz, list->durationMs);
    return notes;
}

}  // namespace

TEST(BuzzerTunes, EachTuneHasItsNotes) {
    const Expected tunes[] = {
        {buzzerPlay::TuneError,
         {{117, 200}, {466, 200}, {0, 200}, {117, 200}, {466, 200}, {0, 200}, {2217, 440}}},
        {buzzerPlay::TuneStartup, {{3520, 288}, {0, 188}, {4435, 188}, {0, 188}, {4699, 433}}},
        {buzzerPlay::TunePrintDone,
         {{880, 188},
          {0, 188},
          {1760, 188},
          {0, 188},
          {1976, 188},
          {0, 188},
          {2093, 188},
          {2217, 188},
          {0, 188},
          {3520, 333}}},
        {buzzerPlay::TuneJingle,
         {{3520, 200},
          {0, 20},
          {3520, 200},
          {0, 20},
          {3729, 400},
          {0, 20},
          {4186, 400},
          {0, 20},
          {3520, 800}}},
        {buzzerPlay::TuneMotif,
         {{1480, 200},
          {0, 20},
          {1480, 200},
          {0, 20},
          {1480, 200},
          {0, 20},
          {1245, 1200},
          {0, 20},
          {1397, 200},
          {0, 20},
          {1397, 200},
          {0, 20},
          {1397, 200},
          {0, 20},
          {1175, 1200}}},
        {buzzerPlay::TuneFilamentStart,
         {{880, 400}, {0, 20}, {1109, 200}, {0, 20}, {1319, 200}, {0, 20}, {880, 400}}},
        {buzzerPlay::TunePause,
         {{3520, 200}, {0, 20}, {3520, 200}, {0, 20}, {4186, 200}, {0, 20}, {3520, 400}}},
        {buzzerPlay::TuneLongStartup,
         {{1047, 1000},
          {1047, 200},
          {0, 220},
          {1319, 100},
          {0, 120},
          {1397, 200},
          {0, 220},
          {1568, 100},
          {0, 120},
          {1760, 200},
          {0, 220},
          {1568, 200},
          {0, 220},
          {1568, 200},
          {0, 220},
          {2093, 200}}},
    };
    for (const Expected& tune : tunes) {
        const buzzerPlay::Note* list = buzzerPlay::voiceList[tune.id];
        // notesOf() reads through the pointer, so a null entry must end the test here, which also
        // leaves the later tunes unchecked.
        ASSERT_NE(list, nullptr) << tune.id;
        EXPECT_EQ(notesOf(list), tune.notes) << "tune " << tune.id;
    }
}

TEST(BuzzerTunes, TheLastEntryIsEmpty) {
    // The size is asserted first so that index 8 is known to be within the list before it is read.
    ASSERT_EQ(buzzerPlay::voiceListSize, 9);
    EXPECT_EQ(buzzerPlay::voiceList[8], nullptr);
}
