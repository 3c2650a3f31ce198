/*
 * Yields the part of the version text before its first blank.
 */
#include "tools/ProgramVersion.h"

namespace program {

std::string version() {
    const std::string text = kVersionText;
    return text.substr(0, text.find(' '));
}

}  // namespace program
