#include "updatesim/Offers.h"

#include <json/json.h>
#include <openssl/evp.h>

#include <cstdio>

#include "tools/JsonText.h"

namespace updatesim {
namespace {

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

}  // namespace

std::string md5Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The size is passed explicitly, so zero bytes inside a package are hashed like others.
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits per byte keep leading zeros: 0x0a becomes "0a".
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string checkAnswer(int errorCode, const std::string& sessionId, const std::vector<Offer>& offers,
                        const std::string& message) {
    Json::Value answer(Json::objectValue);
    answer["ErrorCode"] = errorCode;
    answer["SessionID"] = sessionId;
    if (!message.empty()) answer["Message"] = message;
    for (const Offer& o : offers) {
        Json::Value p(Json::objectValue);
        p["Version"] = o.version;
        p["BuildTime"] = o.buildTime;
        p["MD5"] = o.md5;
        p["URL"] = o.url;
        // The kind's key is the member name, so of two offers with the same key only the later one
        // stays.
        answer[o.key] = p;
    }
    return compact(answer);
}

std::string feedbackAnswer(int errorCode) {
    Json::Value answer(Json::objectValue);
    answer["ErrorCode"] = errorCode;
    answer["Message"] = "ok";
    return compact(answer);
}

std::string nestedAnswer(int depth) {
    return "{\"ErrorCode\":200,\"SessionID\":\"deep\",\"Nested\":" + std::string(depth, '[') +
           std::string(depth, ']') + "}";
}

Json::Value parseJson(const std::string& text) {
    Json::Value value;
    return tools::parseJson(text, value) ? value : Json::Value();
}

}  // namespace updatesim
