/*
 * Holds the tunes as constant note tables, plus the array through which the player thread finds a
 * table by tune number. The player walks a table note by note until it meets {0, 0}, so each table
 * must end with that pair or the walk would run past its end.
 */
#include "buzzer/BuzzerPlay.h"

namespace {

using Note = buzzerPlay::Note;

// {frequency Hz, duration ms}; a frequency of 0 is a rest.
constexpr Note tuneError[] = {{117, 200}, {466, 200}, {0, 200},    {117, 200},
                              {466, 200}, {0, 200},   {2217, 440}, {0, 0}};

constexpr Note tuneStartup[] = {{3520, 288}, {0, 188}, {4435, 188}, {0, 188}, {4699, 433}, {0, 0}};

constexpr Note tunePrintDone[] = {{880, 188},  {0, 188},    {1760, 188}, {0, 188},    {1976, 188}, {0, 188},
                                  {2093, 188}, {2217, 188}, {0, 188},    {3520, 333}, {0, 0}};

// The 20 ms rests keep neighbouring notes of equal pitch apart, so they are heard as two.
constexpr Note tuneJingle[] = {{3520, 200}, {0, 20},     {3520, 200}, {0, 20},     {3729, 400},
                               {0, 20},     {4186, 400}, {0, 20},     {3520, 800}, {0, 0}};

constexpr Note tuneMotif[] = {{1480, 200},  {0, 20}, {1480, 200},  {0, 20}, {1480, 200}, {0, 20},
                              {1245, 1200}, {0, 20}, {1397, 200},  {0, 20}, {1397, 200}, {0, 20},
                              {1397, 200},  {0, 20}, {1175, 1200}, {0, 0}};

constexpr Note tuneFilamentStart[] = {{880, 400},  {0, 20}, {1109, 200}, {0, 20},
                                      {1319, 200}, {0, 20}, {880, 400},  {0, 0}};

constexpr Note tunePause[] = {{3520, 200}, {0, 20}, {3520, 200}, {0, 20},
                              {4186, 200}, {0, 20}, {3520, 400}, {0, 0}};

constexpr Note tuneLongStartup[] = {{1047, 1000}, {1047, 200}, {0, 220}, {1319, 100}, {0, 120}, {1397, 200},
                                    {0, 220},     {1568, 100}, {0, 120}, {1760, 200}, {0, 220}, {1568, 200},
                                    {0, 220},     {1568, 200}, {0, 220}, {2093, 200}, {0, 0}};

}  // namespace

// The position is the tune number, so the order must match TuneId: tunePause stands at index 6.
// The null at index 8 passes play()'s range check, and the player thread skips it.
const buzzerPlay::Note* const buzzerPlay::voiceList[buzzerPlay::voiceListSize] = {
    tuneError,         tuneStartup, tunePrintDone,   tuneJingle, tuneMotif,
    tuneFilamentStart, tunePause,   tuneLongStartup, nullptr,
};
