#pragma once
// A configuration key's JSON value and its C++ type, both ways.
#include <json/json.h>

#include <optional>
#include <string>

namespace configvalue {

// The value as jsoncpp converts it to the key's type (asBool, asInt, asDouble, asFloat, asString):
// 0 or 1 for a switch, a number for a text, 30.0 or 1.5 for an int (1.5 gives 1). Nothing when
// there is no value to keep: null, a value jsoncpp cannot convert (a text for a number or a switch,
// an int out of range, an array or an object), or a number that is not finite or that a float
// cannot hold. A text comes back as the bytes toJson was given (see tools/ByteText.h).
template <typename T>
std::optional<T> fromJson(const Json::Value& value);
template <>
std::optional<bool> fromJson<bool>(const Json::Value& value);
template <>
std::optional<int> fromJson<int>(const Json::Value& value);
template <>
std::optional<double> fromJson<double>(const Json::Value& value);
template <>
std::optional<float> fromJson<float>(const Json::Value& value);
template <>
std::optional<std::string> fromJson<std::string>(const Json::Value& value);

// The JSON form a key is stored in: booleans, integers, reals (a float widened to double) and
// strings; a text that is not UTF-8 is carried so that its bytes come back.
Json::Value toJson(bool value);
Json::Value toJson(int value);
Json::Value toJson(double value);
Json::Value toJson(float value);
Json::Value toJson(const std::string& value);

}  // namespace configvalue
