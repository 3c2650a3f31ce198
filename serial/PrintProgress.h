#pragma once
// Progress of a job: rows streamed over the lines of the file, reported in steps of more than
// 0.01 (about a hundred reports a job).
#include <optional>

class PrintProgress {
public:
    explicit PrintProgress(int total) : total_(total) {}

    // The progress at this row; a value to report when it grew by more than 0.01 since the last.
    std::optional<float> advance(int row);
    float percent() const { return percent_; }

private:
    int total_;
    float percent_ = 0;
    float reported_ = 0;
};
