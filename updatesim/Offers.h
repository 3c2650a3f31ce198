#pragma once
// The update servers' side of the exchanges: check answers that offer packages, feedback answers.
#include <json/json.h>

#include <string>
#include <vector>

namespace updatesim {

// One offered package as the check answer lists it under its kind's key.
struct Offer {
    std::string key;  // "KernelPackage", "ControlPackage", "LibraryPackage" or "SoftwarePackage"
    std::string version;
    std::string url;
    std::string md5;  // lower-case hex
    std::string buildTime = "2024-05-06 07:08:09";
};

// 32 lower-case hexadecimal digits.
std::string md5Hex(const std::string& data);

// {"ErrorCode":code,"SessionID":session,<key>:{...}...}; a message is added when not empty.
std::string checkAnswer(int errorCode, const std::string& sessionId, const std::vector<Offer>& offers,
                        const std::string& message = std::string());

// {"ErrorCode":code,"Message":"ok"}.
std::string feedbackAnswer(int errorCode = 200);

// A successful answer whose member "Nested" holds arrays nested depth levels deep.
std::string nestedAnswer(int depth);

// A recorded request body read as JSON; null when it is not JSON.
Json::Value parseJson(const std::string& text);

}  // namespace updatesim
