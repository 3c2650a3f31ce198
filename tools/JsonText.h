#pragma once
// The one way this program reads JSON text (configuration, update-server answers): jsoncpp's
// reader, whose failures, thrown ones included, all come back as false.
#include <json/json.h>

#include <string>

namespace tools {

// Parses text into root. False when it is not JSON: root then holds what was read before the
// fault (a cut-off file keeps its beginning), and errors, when given, says why. Also false when
// the reader gives up on the text (it throws past its nesting limit of 1000 levels): root is then
// null.
bool parseJson(const std::string& text, Json::Value& root, std::string* errors = nullptr);

}  // namespace tools
