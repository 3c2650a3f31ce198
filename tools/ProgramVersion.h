#pragma once
// The program's own version text: version, blank, build date. The slicer's "M115" answer and the
// update check report its first word.
#include <string>

namespace program {

constexpr char kVersionText[] = "1.1.3 20220218";

// The first blank-separated word of kVersionText: "1.1.3".
std::string version();

}  // namespace program
