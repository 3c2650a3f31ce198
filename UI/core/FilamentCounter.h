#pragma once
// Filament used by a running print, from the board's E position once a second. The board's E
// position wraps, so small steps are held back and a large drop from near the top counts as a wrap.

class FilamentCounter {
public:
    // A printing page exists: takes the board's current E position into account.
    void countPosition(float e);

    // No printing page: the first call after a print returns the whole amount used (truncated),
    // to be added to the configuration total; later calls return 0 and clear the counters.
    int settle();

    float used() const { return filamentUsed; }

private:
    float filamentUsed = 0;
    float eWrapOffset = 0;
    float lastE = 0;
    bool filamentSaved = true;
};
