// The JSON of the check, its answer and the feedback.
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>

#include "rvupserver/UpdateMessages.h"
#include "updatesim/Offers.h"

using namespace rvupserver;

namespace {

// LibraryPackage appears twice with different versions so that tests can tell which entry was
// used: the check request takes the later 3.1.4, the feedback the first 9.9.9. SoftwarePackage is
// absent on purpose, to show what happens to a kind without an entry.
CheckParam sampleCheck() {
    CheckParam p;
    p.sn = "SN1";
    p.vid = "2E3C";
    p.pid = "1001";
    p.name = "Vimor";
    p.oemName = "None";
    p.hardware = {KernelPackage, 1, 0, 0, 0};
    p.packageVersions = {{KernelPackage, 1, 2, 3, 0},
                         {ControlPackage, 2, 0, 1, 86400},
                         {LibraryPackage, 9, 9, 9, 0},
                         {LibraryPackage, 3, 1, 4, 0}};
    return p;
}

}  // namespace

TEST(UpdateMessages, CheckRequestIsOneCompactObjectAndALineFeed) {
    const std::string text = checkRequestJson(sampleCheck());
    ASSERT_EQ(text.back(), '\n');
    // These searches work only while no sample value contains a colon or comma followed by a
    // space.
    EXPECT_EQ(text.find(": "), std::string::npos);
    EXPECT_EQ(text.find(", "), std::string::npos);
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    const Json::Value v = updatesim::parseJson(text);
    EXPECT_EQ(v["SN"], "SN1");
    EXPECT_EQ(v["VID"], "2E3C");
    EXPECT_EQ(v["PID"], "1001");
    EXPECT_EQ(v["Name"], "Vimor");
    EXPECT_EQ(v["OEMName"], "None");
    EXPECT_EQ(v["HardwareVersion"]["Version"], "1.0.0");
    EXPECT_EQ(v["HardwareVersion"]["BuildTime"], "1970-01-01 00:00:00");
    EXPECT_EQ(v["KernelVersion"]["Version"], "1.2.3");
    // The sample's 86400 seconds are 24 * 3600, exactly one day after the epoch, while 0 gives the
    // epoch itself.
    EXPECT_EQ(v["ControlVersion"]["BuildTime"], "1970-01-02 00:00:00");
    EXPECT_EQ(v["LibraryVersion"]["Version"], "3.1.4");  // the later entry of a kind counts
    // A kind the client does not list gets no key at all, rather than an empty value.
    EXPECT_FALSE(v.isMember("SoftwareVersion"));
}

TEST(UpdateMessages, FeedbackNamesTheClientAndTheFirstEntryOfTheKind) {
    DownloadParam d;
    d.vid = "2E3C";
    d.pid = "1001";
    // Version is the offered one, 3.2.0, while ClientVersion is what the client has installed,
    // looked up by kind in the check parameters.
    const Json::Value v = updatesim::parseJson(feedbackJson(d, sampleCheck(), LibraryPackage, "3.2.0", -1));
    EXPECT_EQ(v["VID"], "2E3C");
    EXPECT_EQ(v["PID"], "1001");
    EXPECT_EQ(v["Type"], 2);
    EXPECT_EQ(v["Version"], "3.2.0");
    EXPECT_EQ(v["ClientSN"], "SN1");
    EXPECT_EQ(v["ClientName"], "Vimor");
    EXPECT_EQ(v["ClientOEM"], "None");
    EXPECT_EQ(v["ClientVersion"], "9.9.9");
    EXPECT_EQ(v["ClientBuildTime"], "1970-01-01 00:00:00");
    EXPECT_EQ(v["ClientHardware"], "1.0.0");
    EXPECT_EQ(v["Result"], -1);

    // The sample has no SoftwarePackage entry, so there is no installed version to name and both
    // keys are left out.
    const Json::Value none =
        updatesim::parseJson(feedbackJson(d, sampleCheck(), SoftwarePackage, "1.0.1", 0));
    EXPECT_FALSE(none.isMember("ClientVersion"));
    EXPECT_FALSE(none.isMember("ClientBuildTime"));
}

// The text must be a JSON object, and ErrorCode, if present, must be an integer: a quoted number,
// a fraction and a boolean are all turned down.
TEST(UpdateMessages, AnswersOfTheWrongShapeCountAsUnparsable) {
    for (const char* body : {"", "not json", "[1,2]", "\"text\"", "{\"ErrorCode\":\"200\"}",
                             "{\"ErrorCode\":2.5}", "{\"ErrorCode\":true}"})
        EXPECT_FALSE(parseServerAnswer(body).parsed) << body;
    // A missing ErrorCode is no shape error. It reads as 0, which the client then treats as an
    // error code.
    const ServerAnswer missing = parseServerAnswer("{\"Message\":\"m\"}");
    EXPECT_TRUE(missing.parsed);
    EXPECT_EQ(missing.errorCode, 0);
    EXPECT_EQ(missing.message, "m");
}

TEST(UpdateMessages, OnlyCompletePackageObjectsAreOfferedInKindOrder) {
    // ControlPackage has no MD5 and LibraryPackage an empty one, so two of the four remain.
    // SoftwarePackage stands first in the text but comes after KernelPackage in the result.
    const std::string body = R"({"ErrorCode":200,"SessionID":"s1",
        "SoftwarePackage":{"Version":"1.1.4","BuildTime":"2024-02-03 04:05:06","MD5":"ab","URL":"https://h/s.tgz"},
        "ControlPackage":{"Version":"2.0.0","BuildTime":"2024-02-03 04:05:06","URL":"https://h/c.tgz"},
        "LibraryPackage":{"Version":"3.0.0","BuildTime":"2024-02-03 04:05:06","MD5":"","URL":"https://h/l.tgz"},
        "KernelPackage":{"Version":"4.0.0","BuildTime":"2024-02-03 04:05:06","MD5":"cd","URL":"https://h/k.tgz"},
        "Extra":null})";
    const ServerAnswer a = parseServerAnswer(body);
    ASSERT_TRUE(a.parsed);
    EXPECT_EQ(a.sessionID, "s1");
    ASSERT_EQ(a.packages.size(), 2u);
    EXPECT_EQ(a.packages[0].type, KernelPackage);
    EXPECT_EQ(a.packages[0].version, "4.0.0");
    EXPECT_EQ(a.packages[0].md5, "cd");
    EXPECT_EQ(a.packages[0].url, "https://h/k.tgz");
    EXPECT_EQ(a.packages[1].type, SoftwarePackage);
    struct tm local {};
    const time_t t = a.packages[1].buildTime;
    // BuildTime is read as local time, so converting back with localtime_r gives the same hour in
    // whatever time zone the test runs. tm_year counts from 1900, hence 124 for 2024.
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_hour, 4);
    EXPECT_EQ(local.tm_sec, 6);

    // A package that is a string or null, or whose Version is a number, is skipped without making
    // the whole answer unparsable.
    for (const char* odd :
         {R"({"ErrorCode":200,"KernelPackage":"x"})", R"({"ErrorCode":200,"KernelPackage":null})",
          R"({"ErrorCode":200,"KernelPackage":{"Version":1,"BuildTime":"b","MD5":"m","URL":"u"}})"})
        EXPECT_TRUE(parseServerAnswer(odd).packages.empty()) << odd;
}

// On the board's 32-bit ARM too, where a time_t of 32 bits would end in January 2038.
TEST(UpdateMessages, ABuildTimeAfter2038IsKept) {
    const ServerAnswer a = parseServerAnswer(R"({"ErrorCode":200,"SessionID":"s1",
        "ControlPackage":{"Version":"2.0.0","BuildTime":"2040-01-02 03:04:05","MD5":"ab","URL":"https://h/c.tgz"}})");
    ASSERT_EQ(a.packages.size(), 1u);
    struct tm local {};
    const time_t t = a.packages[0].buildTime;
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year, 140);
    EXPECT_EQ(local.tm_mday, 2);
    EXPECT_EQ(local.tm_hour, 3);
}

TEST(UpdateMessages, ASessionIdThatIsNoCookieValueIsTakenAsEmpty) {
    // Control characters would split the header; a blank, ';' or ',' would add a cookie of its own.
    for (const char* id : {"abc\\r\\nX-Injected: 1", "a\\nb", "a\\u0001b", "a\\tb", "a\\u007fb", "a;b=c d",
                           "a b", "a;b", "a,b", "a\\\"b", "a\\\\b", "caf\\u00e9"})
        EXPECT_EQ(
            parseServerAnswer(std::string("{\"ErrorCode\":200,\"SessionID\":\"") + id + "\"}").sessionID, "")
            << id;
    EXPECT_EQ(parseServerAnswer("{\"ErrorCode\":200,\"SessionID\":\"a-b_c=1\"}").sessionID, "a-b_c=1");
    EXPECT_EQ(
        parseServerAnswer("{\"ErrorCode\":200,\"SessionID\":\"Zx9!#$%&'()*+-./:<=>?@[]^_`{|}~\"}").sessionID,
        "Zx9!#$%&'()*+-./:<=>?@[]^_`{|}~");
}

// Deeper than the reader's nesting limit, where it throws: unparsable, like any text that is not
// JSON, and nothing of it taken.
TEST(UpdateMessages, AnswersNestedDeeperThanTheReaderTakesCountAsUnparsable) {
    for (int depth : {1001, 5000}) {
        const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
        const std::string objects = [depth] {
            std::string s;
            for (int i = 0; i < depth; ++i) s += "{\"a\":";
            return s + "1" + std::string(depth, '}');
        }();
        for (const std::string& body :
             {arrays, objects, "{\"ErrorCode\":200,\"SessionID\":\"s\",\"x\":" + arrays + "}"}) {
            const ServerAnswer a = parseServerAnswer(body);
            EXPECT_FALSE(a.parsed) << depth;
            EXPECT_TRUE(a.sessionID.empty());
        }
    }
    // Within the limit it is an answer like any other.
    const std::string within = std::string(900, '[') + std::string(900, ']');
    EXPECT_TRUE(parseServerAnswer("{\"ErrorCode\":200,\"x\":" + within + "}").parsed);
}

// A recorded body cut off on the way reads as no document, not as the part before the cut.
TEST(UpdateMessages, ACutOffRecordedBodyReadsAsNull) {
    const std::string text = checkRequestJson(sampleCheck());
    for (const size_t cut : {text.size() / 2, text.size() - 3, size_t(1)})
        EXPECT_TRUE(updatesim::parseJson(text.substr(0, cut)).isNull()) << text.substr(0, cut);
    EXPECT_TRUE(updatesim::parseJson("").isNull());
}
