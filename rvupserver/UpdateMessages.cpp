#include "rvupserver/UpdateMessages.h"

#include <json/json.h>

#include <cstdio>
#include <map>

#include "tools/JsonText.h"

namespace rvupserver {
namespace {

constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";

// The empty indentation makes the writer put the whole object on one line.
std::string compactLine(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

std::string versionText(const PkgVersionInfo& v) {
    // Three ints of at most 11 characters, two dots and the end byte need 36 bytes.
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d", v.major, v.minor, v.patch);
    return text;
}

// Time 0 gives "1970-01-01 00:00:00".
std::string utcText(time_t t) {
    struct tm parts {};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, kTimeFormat, &parts);
    return text;
}

time_t localTime(const std::string& text) {
    struct tm parts {};
    const char* end = strptime(text.c_str(), kTimeFormat, &parts);
    // Text left over after the seconds, such as a trailing "Z", makes the whole time invalid,
    // which gives 0.
    if (!end || *end) return 0;
    // Leaves it to mktime to find out whether daylight saving time applied at that date.
    parts.tm_isdst = -1;
    const time_t t = mktime(&parts);
    return t < 0 ? 0 : t;
}

Json::Value versionObject(const PkgVersionInfo& v) {
    Json::Value o(Json::objectValue);
    o["Version"] = versionText(v);
    o["BuildTime"] = utcText(v.buildTime);
    return o;
}

// Only the characters a cookie value may hold: no control character, blank, '"', ',', ';' or '\\'
// that would end the value or add a second cookie to the header.
bool isCookieValue(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == ',' || c == ';' || c == '\\') return false;
    return true;
}

// A non-empty string member, or empty.
std::string text(const Json::Value& object, const char* key) {
    // The const operator[] gives a null value for a missing member instead of adding one. It needs
    // an object, which both callers check first.
    const Json::Value& v = object[key];
    return v.isString() ? v.asString() : std::string();
}

// All four texts must be present and not empty. A BuildTime that is present but unreadable keeps
// the package, with time 0. On false, out may be partly filled and is to be dropped.
bool readPackage(const Json::Value& object, PackageType type, PackageInfo& out) {
    if (!object.isObject()) return false;
    out.type = type;
    out.version = text(object, "Version");
    out.md5 = text(object, "MD5");
    out.url = text(object, "URL");
    const std::string buildTime = text(object, "BuildTime");
    if (out.version.empty() || out.md5.empty() || out.url.empty() || buildTime.empty()) return false;
    out.buildTime = localTime(buildTime);
    return true;
}

}  // namespace

// The type is the index into the table, so it must be one of the four package kinds.
const char* answerKey(PackageType type) {
    static const char* const keys[] = {"KernelPackage", "ControlPackage", "LibraryPackage",
                                       "SoftwarePackage"};
    return keys[type];
}

const char* requestKey(PackageType type) {
    static const char* const keys[] = {"KernelVersion", "ControlVersion", "LibraryVersion",
                                       "SoftwareVersion"};
    return keys[type];
}

bool isResponseCodeSuccess(int code) {
    return code >= 200 && code < 300;
}

std::string checkRequestJson(const CheckParam& param) {
    Json::Value body(Json::objectValue);
    body["SN"] = param.sn;
    body["VID"] = param.vid;
    body["PID"] = param.pid;
    body["Name"] = param.name;
    body["OEMName"] = param.oemName;
    body["HardwareVersion"] = versionObject(param.hardware);
    // Entries of another kind are left out, which keeps the index in requestKey within its table.
    // When a kind occurs twice, the later entry wins.
    for (const PkgVersionInfo& v : param.packageVersions)
        if (v.type >= KernelPackage && v.type <= SoftwarePackage) body[requestKey(v.type)] = versionObject(v);
    return compactLine(body);
}

std::string feedbackJson(const DownloadParam& download, const CheckParam& check, PackageType type,
                         const std::string& version, int result) {
    Json::Value body(Json::objectValue);
    body["VID"] = download.vid;
    body["PID"] = download.pid;
    body["Type"] = static_cast<int>(type);
    body["Version"] = version;
    body["ClientSN"] = check.sn;
    body["ClientName"] = check.name;
    body["ClientOEM"] = check.oemName;
    // The first entry of the kind counts. Without one, the body has neither ClientVersion nor
    // ClientBuildTime.
    for (const PkgVersionInfo& v : check.packageVersions) {
        if (v.type != type) continue;
        body["ClientVersion"] = versionText(v);
        body["ClientBuildTime"] = utcText(v.buildTime);
        break;
    }
    body["ClientHardware"] = versionText(check.hardware);
    body["Result"] = result;
    return compactLine(body);
}

ServerAnswer parseServerAnswer(const std::string& body) {
    ServerAnswer answer;
    Json::Value root;
    if (!tools::parseJson(body, root) || !root.isObject()) return answer;
    const Json::Value& code = root["ErrorCode"];
    if (!code.isNull() && !code.isInt()) return answer;
    answer.parsed = true;
    answer.errorCode = code.isNull() ? 0 : code.asInt();
    answer.message = text(root, "Message");
    answer.sessionID = text(root, "SessionID");
    if (!isCookieValue(answer.sessionID)) answer.sessionID.clear();
    for (int t = KernelPackage; t <= SoftwarePackage; ++t) {
        PackageInfo p;
        if (readPackage(root[answerKey(static_cast<PackageType>(t))], static_cast<PackageType>(t), p))
            answer.packages.push_back(p);
    }
    return answer;
}

}  // namespace rvupserver
