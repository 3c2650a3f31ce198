#pragma once
// The tunes the pages play, on the one buzzer.
#include "buzzer/BuzzerPlay.h"

// Plays tune while the buzzer setting is on.
void playTune(buzzerPlay::TuneId tune);
// Plays tune whatever the setting (the levelling page's points).
void playTuneWhateverTheSetting(buzzerPlay::TuneId tune);
