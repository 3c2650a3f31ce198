/*
 * Converts a key's value between JSON and C++. Reading goes through converted(), which turns null
 * and jsoncpp's exceptions into an empty result, with further checks for reals and texts; writing
 * picks the JSON type by overload.
 */
#include "Config/ConfigValue.h"

#include <cfloat>
#include <cmath>
#include <exception>

#include "tools/ByteText.h"

namespace configvalue {
namespace {

// jsoncpp's conversion, or nothing where it throws.
template <typename Convert>
auto converted(const Json::Value& value, Convert convert) -> std::optional<decltype(convert())> {
    // jsoncpp would turn null into 0, false or an empty text, which could not be told from a
    // stored value.
    if (value.isNull()) return std::nullopt;
    try {
        return convert();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

template <>
std::optional<bool> fromJson<bool>(const Json::Value& value) {
    return converted(value, [&] { return value.asBool(); });
}

template <>
std::optional<int> fromJson<int>(const Json::Value& value) {
    return converted(value, [&] { return value.asInt(); });
}

template <>
std::optional<double> fromJson<double>(const Json::Value& value) {
    const auto number = converted(value, [&] { return value.asDouble(); });
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

template <>
std::optional<float> fromJson<float>(const Json::Value& value) {
    // Read as a double so that the range is checked before narrowing: 1e39 is beyond FLT_MAX,
    // about 3.4e38, and gives nothing.
    const auto number = fromJson<double>(value);
    if (!number || std::fabs(*number) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*number);
}

template <>
std::optional<std::string> fromJson<std::string>(const Json::Value& value) {
    const auto text = converted(value, [&] { return value.asString(); });
    if (!text) return std::nullopt;
    return tools::bytesFromUtf8(*text);
}

Json::Value toJson(bool value) {
    return Json::Value(value);
}

Json::Value toJson(int value) {
    return Json::Value(value);
}

Json::Value toJson(double value) {
    return Json::Value(value);
}

Json::Value toJson(float value) {
    // Widening is exact, so narrowing the double again gives the same float.
    return Json::Value(static_cast<double>(value));
}

Json::Value toJson(const std::string& value) {
    return Json::Value(tools::bytesAsUtf8(value));
}

}  // namespace configvalue
