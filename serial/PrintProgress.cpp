/*
 * Computes row over total as a fraction: row 50 of 200 gives 0.25.
 */
#include "serial/PrintProgress.h"

std::optional<float> PrintProgress::advance(int row) {
    if (total_ == 0) return std::nullopt;
    percent_ = static_cast<float>(row) / static_cast<float>(total_);
    if (percent_ - reported_ <= 0.01f) return std::nullopt;
    reported_ = percent_;
    return percent_;
}
