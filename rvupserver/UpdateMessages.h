#pragma once
// The JSON of the three exchanges with the update servers, written and read.
#include <string>

#include "rvupserver/UpdateTypes.h"

namespace rvupserver {

// 200..299.
bool isResponseCodeSuccess(int code);

// The check request: one compact object and a line feed.
std::string checkRequestJson(const CheckParam& param);

// One feedback request for a downloaded archive of the given kind and version.
std::string feedbackJson(const DownloadParam& download, const CheckParam& check, PackageType type,
                         const std::string& version, int result);

// A server's answer as far as the client reads it. parsed is false when the body is not a JSON
// object whose members have the expected types.
struct ServerAnswer {
    bool parsed = false;
    int errorCode = 0;  // 0 when the member is missing
    std::string message;
    std::string sessionID;              // empty unless it is a valid cookie value
    std::vector<PackageInfo> packages;  // the valid package objects, kernel to software
};

ServerAnswer parseServerAnswer(const std::string& body);

}  // namespace rvupserver
