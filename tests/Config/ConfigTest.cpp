#include <gtest/gtest.h>
#include <json/json.h>

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "Config/Config.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PowerCut.h"
#include "tests/support/ProgramStores.h"
#include "tests/support/TempRoot.h"
#include "tools/AtomicFile.h"

using tools::AtomicWriteStep;

namespace {

const char* const kConfigFile = "/opt/PROGRAM/config/config.json";

// The JSON type of the fallback matters as much as its value: 3.0 makes a real and 0 an integer,
// and expectCompleteFile compares these types with the file.
struct Key {
    const char* section;
    const char* key;
    Json::Value fallback;
};

// Every key but "modifyTime", with its default.
const std::vector<Key>& defaults() {
    // A key added to Config needs a row here, because the fresh start test compares the number of
    // keys in the file with the size of this table.
    static const std::vector<Key> keys = {
        {"log", "logLevel", 1},
        {"log", "logSaveDir", "/opt/test.log"},
        {"general", "powerOffResumePrintStatus", true},
        {"general", "filamentDetect", true},
        {"general", "buzzerStatus", true},
        {"general", "ledStatus", true},
        {"general", "extruderCalibrationValue", 3.0},
        {"general", "filamentCumulative", 0},
        {"general", "nozzleTempDifferentValue", 10},
        {"general", "printerTotalTime", 0},
        {"general", "printerLanguage", "english"},
        {"general", "printerSerialNumber", "123456"},
        {"general", "powerOffResumePrintFileName", ""},
        {"general", "printerName", "Vimor"},
        {"general", "extruderType", "0.4-240"},
        {"network", "wifiHotspotStatus", false},
        {"network", "wifiStationStatus", false},
        {"network", "ethernetStatus", false},
        {"autoCalibration", "point1", 0.0},
        {"autoCalibration", "point2", 0.0},
        {"autoCalibration", "point3", 0.0},
        {"autoCalibration", "point4", 0.0},
        {"autoCalibration", "point5", 0.0},
        {"autoCalibration", "point6", 0.0},
        {"autoCalibration", "point7", 0.0},
        {"autoCalibration", "point8", 0.0},
        {"autoCalibration", "point9", 0.0},
        {"autoCalibration", "status", false},
    };
    return keys;
}

// A parse failure is recorded with the file's text but does not end the test, because a function
// that returns a value cannot use ASSERT. The caller then goes on with whatever was parsed.
Json::Value parseFile(const testsupport::TempRoot& root) {
    Json::Value value;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(root.read(kConfigFile), value)) << root.read(kConfigFile);
    return value;
}

// The file holds the four sections and every key with its table type.
void expectCompleteFile(const testsupport::TempRoot& root) {
    const Json::Value file = parseFile(root);
    // A failing ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(file.isObject());
    // jsoncpp returns member names in sorted order, so the expected list is alphabetical.
    // Comparing the whole list also catches an extra top-level member.
    EXPECT_EQ(file.getMemberNames(),
              (std::vector<std::string>{"autoCalibration", "general", "log", "network"}));
    for (const Key& k : defaults()) {
        ASSERT_TRUE(file[k.section].isObject()) << k.section;
        // Like "modifyTime", a "filamentDetect" missing from a present section is filled on first use.
        if (std::string(k.key) == "filamentDetect" && !file[k.section].isMember(k.key)) continue;
        // Only the type is compared, because callers load files whose values differ from the
        // defaults. A point stored as 1 must have become a real by now, and a status stored as 1 a
        // bool.
        EXPECT_EQ(file[k.section][k.key].type(), k.fallback.type()) << k.section << "." << k.key;
    }
}

}  // namespace

TEST(Config, FreshStartWritesEveryDefaultButTheStamp) {
    testsupport::TempRoot root;
    Config config;
    // The value is const, so looking up a missing key gives null without inserting it. A lookup
    // that inserted would spoil the count of keys below.
    const Json::Value file = parseFile(root);
    for (const Key& k : defaults()) EXPECT_EQ(file[k.section][k.key], k.fallback) << k.key;
    size_t keys = 0;
    for (const auto& section : file.getMemberNames()) keys += file[section].size();
    // The loop above proves that each table key is present with its default; the equal count
    // proves that the file holds nothing else.
    EXPECT_EQ(keys, defaults().size());
    EXPECT_FALSE(file["general"].isMember("modifyTime"));
    // Parsing and styling the text again must give the same bytes, so the file is in jsoncpp's
    // styled form, with nothing before or after it.
    EXPECT_EQ(root.read(kConfigFile), file.toStyledString());
    // The temporary file lies next to the real one and must be gone once the write is complete.
    EXPECT_FALSE(root.exists("/opt/PROGRAM/config/.config.json.tmp"));
}

// A start on a file that holds every key, and a setter given the value the file holds, write
// nothing; a missing key or a new value writes the file once.
TEST(Config, OnlyAChangeRewritesTheFile) {
    testsupport::TempRoot root;
    { Config first; }
    const std::string complete = root.read(kConfigFile);
    struct Case {
        const char* name;
        std::function<void(Config&)> change;
        int writes;
    } cases[] = {
        {"a start", [](Config&) {}, 0},
        {"the same switch", [](Config& c) { c.setBuzzerStatus(true); }, 0},
        {"the same text", [](Config& c) { c.setPrinterName("Vimor"); }, 0},
        {"the same real", [](Config& c) { c.setExtruderCalibrationValue(3.0); }, 0},
        {"the same point", [](Config& c) { c.setAutoPoint1(0.0f); }, 0},
        {"nothing added", [](Config& c) { c.setPrinterTotalTime(0); }, 0},
        {"a new switch", [](Config& c) { c.setBuzzerStatus(false); }, 1},
        {"a new text, then again", [](Config& c) { c.setPrinterName("Other"), c.setPrinterName("Other"); },
         1},
        {"a key filled on first use", [](Config& c) { c.getFileModifyTime(); }, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        root.write(kConfigFile, complete);
        testsupport::AtomicWriteCounter counter;
        Config c;
        k.change(c);
        EXPECT_EQ(counter.writes(), k.writes);
    }
    root.write(kConfigFile, complete);
    Json::Value partial = parseFile(root);
    partial["general"].removeMember("ledStatus");
    root.write(kConfigFile, partial.toStyledString());
    testsupport::AtomicWriteCounter counter;
    Config c;
    EXPECT_EQ(counter.writes(), 1);
    EXPECT_EQ(root.read(kConfigFile), complete);
}

TEST(Config, GettersReturnTheDefaults) {
    testsupport::TempRoot root;
    Config c;
    EXPECT_EQ(c.getLogLevel(), 1);
    EXPECT_EQ(c.getLogSaveDir(), "/opt/test.log");
    EXPECT_TRUE(c.getPowerOffResumePrintStatus());
    EXPECT_TRUE(c.getFilamentDetect());
    EXPECT_TRUE(c.getBuzzerStatus());
    EXPECT_TRUE(c.getLedStatus());
    EXPECT_DOUBLE_EQ(c.getExtruderCalibrationValue(), 3.0);
    EXPECT_EQ(c.getFilamentCumulative(), 0);
    EXPECT_EQ(c.getNozzleTempDifferentValue(), 10);
    EXPECT_EQ(c.getPrinterTotalTime(), 0);
    EXPECT_EQ(c.getPrinterLanguage(), "english");
    EXPECT_EQ(c.getPrinterSerialNumber(), "123456");
    EXPECT_EQ(c.getPowerOffResumePrintFileName(), "");
    EXPECT_EQ(c.getPrinterName(), "Vimor");
    EXPECT_EQ(c.getSelectExtruder(), "0.4-240");
    EXPECT_FALSE(c.getWifiHotspotStatus());
    EXPECT_FALSE(c.getWifiStationStatus());
    EXPECT_FALSE(c.getEthernetStatus());
    EXPECT_FLOAT_EQ(c.getAutoPoint5(), 0.0f);
    EXPECT_FALSE(c.getAutoSwitch());
    // The stamp is written on its first use.
    EXPECT_EQ(c.getFileModifyTime(), "202001010101.01");
    // Reading the stamp has a side effect: the getter puts the starting value into the file, which
    // the fresh start test shows to be missing until then.
    EXPECT_EQ(parseFile(root)["general"]["modifyTime"], "202001010101.01");
}

// Each value differs from its default, so a setter that did nothing would show. The nine points
// also differ from each other, so two setters that swapped their keys would show as well.
TEST(Config, EverySetterStoresItsOwnKey) {
    testsupport::TempRoot root;
    {
        Config c;
        c.setLogLevel(3);
        c.setLogSaveDir("log dir");
        c.setPowerOffResumePrintStatus(false);
        c.setFilamentDetect(false);
        c.setBuzzerStatus(false);
        c.setLedStatus(false);
        c.setExtruderCalibrationValue(2.25);
        c.setNozzleTempDifferentValue(7);
        c.setPrinterLanguage("german");
        c.setPrinterSerialNumber("SN42");
        c.setPowerOffResumePrintFileName("/data/a b.gcode");
        c.setPrinterName("");
        c.setSelectExtruder("0.6-260");
        c.setFileModifyTime("202101010101.07");
        c.setWifiHotspotStatus(true);
        c.setWifiStationStatus(true);
        c.setEthernetStatus(true);
        c.setAutoPoint1(0.5f);
        // The points are sums of powers of two, so float and double hold them exactly and the file
        // can be compared with -0.25 without a tolerance.
        c.setAutoPoint2(-0.25f);
        c.setAutoPoint3(1.5f);
        c.setAutoPoint4(2.5f);
        c.setAutoPoint5(3.5f);
        c.setAutoPoint6(4.5f);
        c.setAutoPoint7(5.5f);
        c.setAutoPoint8(6.5f);
        c.setAutoPoint9(7.5f);
        c.setAutoSwitch(true);
    }
    const Json::Value file = parseFile(root);
    EXPECT_EQ(file["general"]["extruderType"], "0.6-260");
    EXPECT_EQ(file["autoCalibration"]["point2"], -0.25);
    EXPECT_EQ(file["autoCalibration"]["status"], true);

    Config c;  // a restart reads them back
    EXPECT_EQ(c.getLogLevel(), 3);
    EXPECT_EQ(c.getLogSaveDir(), "log dir");
    EXPECT_FALSE(c.getPowerOffResumePrintStatus());
    EXPECT_FALSE(c.getFilamentDetect());
    EXPECT_FALSE(c.getBuzzerStatus());
    EXPECT_FALSE(c.getLedStatus());
    EXPECT_DOUBLE_EQ(c.getExtruderCalibrationValue(), 2.25);
    EXPECT_EQ(c.getNozzleTempDifferentValue(), 7);
    EXPECT_EQ(c.getPrinterLanguage(), "german");
    EXPECT_EQ(c.getPrinterSerialNumber(), "SN42");
    EXPECT_EQ(c.getPowerOffResumePrintFileName(), "/data/a b.gcode");
    EXPECT_EQ(c.getPrinterName(), "");
    EXPECT_EQ(c.getSelectExtruder(), "0.6-260");
    EXPECT_EQ(c.getFileModifyTime(), "202101010101.07");
    EXPECT_TRUE(c.getWifiHotspotStatus());
    EXPECT_TRUE(c.getWifiStationStatus());
    EXPECT_TRUE(c.getEthernetStatus());
    const float points[] = {c.getAutoPoint1(), c.getAutoPoint2(), c.getAutoPoint3(),
                            c.getAutoPoint4(), c.getAutoPoint5(), c.getAutoPoint6(),
                            c.getAutoPoint7(), c.getAutoPoint8(), c.getAutoPoint9()};
    const float expected[] = {0.5f, -0.25f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(points[i], expected[i]) << "point" << i + 1;
    EXPECT_TRUE(c.getAutoSwitch());
}

// One key is given and the rest are missing. The given value must survive both in memory and in
// the rewritten file, while the gaps are filled from the defaults.
TEST(Config, PartialFileIsCompletedAndKept) {
    testsupport::TempRoot root;
    root.write(kConfigFile, R"({"general": {"buzzerStatus": false}})");
    Config c;
    EXPECT_FALSE(c.getBuzzerStatus());
    EXPECT_TRUE(c.getLedStatus());
    EXPECT_EQ(c.getPrinterName(), "Vimor");
    expectCompleteFile(root);
    EXPECT_EQ(parseFile(root)["general"]["buzzerStatus"], false);
}

// The two levels are treated differently: a top-level member outside the four sections is dropped
// on loading, while an unknown key inside a section is carried over into the rewritten file.
TEST(Config, UnknownTopLevelMembersGoUnknownKeysInSectionsStay) {
    testsupport::TempRoot root;
    root.write(kConfigFile, R"({"extra": {"a": 1}, "general": {"myKey": "kept", "ledStatus": false},
                                 "network": {"other": 5}})");
    Config c;
    const Json::Value file = parseFile(root);
    EXPECT_FALSE(file.isMember("extra"));
    EXPECT_EQ(file["general"]["myKey"], "kept");
    EXPECT_EQ(file["network"]["other"], 5);
    EXPECT_EQ(file["general"]["ledStatus"], false);
}

// The file lacks most keys, so constructing the Config rewrites it. The comment has to travel
// through reading and writing together with the value it stands above.
TEST(Config, CommentsInTheFileAreWrittenBack) {
    testsupport::TempRoot root;
    root.write(kConfigFile, "{\"general\": {\n  // lamp over the bed\n  \"ledStatus\": false\n}}\n");
    Config c;
    EXPECT_NE(root.read(kConfigFile).find("// lamp over the bed"), std::string::npos);
}

// These two setters add their argument to the stored total instead of replacing it: 100 + 1 + 1
// gives 102 and 1000 + 250 gives 1250. After the restart, 102 + 3 gives 105, so the sum was stored
// and not just the last argument.
TEST(Config, AddersAddToTheStoredTotals) {
    testsupport::TempRoot root;
    root.write(kConfigFile, R"({"general": {"printerTotalTime": 100, "filamentCumulative": 1000}})");
    {
        Config c;
        c.setPrinterTotalTime(1);
        c.setPrinterTotalTime(1);
        c.setFilamentCumulative(250);
        EXPECT_EQ(c.getPrinterTotalTime(), 102);
        EXPECT_EQ(c.getFilamentCumulative(), 1250);
    }
    const Json::Value file = parseFile(root);
    EXPECT_EQ(file["general"]["printerTotalTime"], 102);
    EXPECT_EQ(file["general"]["filamentCumulative"], 1250);
    Config c;
    c.setPrinterTotalTime(3);
    EXPECT_EQ(c.getPrinterTotalTime(), 105);
}

// The stored total is already the largest 32-bit int. Adding 1 must leave it there instead of
// wrapping round to a negative number.
TEST(Config, AddersStopAtTheLimitsOfAnInt) {
    testsupport::TempRoot root;
    root.write(kConfigFile, R"({"general": {"printerTotalTime": 2147483647}})");
    Config c;
    c.setPrinterTotalTime(1);
    EXPECT_EQ(c.getPrinterTotalTime(), 2147483647);
}

TEST(Config, DamagedFilesGiveDefaultsForWhatIsUnusableAndAreRewrittenValid) {
    // The name labels a failure, the text becomes the whole file, and the check looks at the
    // values that matter for that kind of damage.
    struct Case {
        const char* name;
        const char* text;
        std::function<void(Config&)> check;
    };
    const Case cases[] = {
        {"empty", "", [](Config& c) { EXPECT_TRUE(c.getBuzzerStatus()); }},
        {"not JSON", "this is no JSON", [](Config& c) { EXPECT_EQ(c.getPrinterName(), "Vimor"); }},
        {"cut off", R"({"general": {"buzzerStatus": false, "printerName": "Ann", "ledStatus": fa)",
         [](Config& c) {
             // Members read before the cut are kept: false and "Ann" come from the file, while the
             // unfinished "fa" gives ledStatus its default.
             EXPECT_FALSE(c.getBuzzerStatus());
             EXPECT_EQ(c.getPrinterName(), "Ann");
             EXPECT_TRUE(c.getLedStatus());
         }},
        {"cut inside a key", R"({"general": {"buzzerStatus": false, "printerNa)",
         [](Config& c) {
             // The cut lies inside the key name, so printerName has no value at all and takes its
             // default, but the member before it still counts.
             EXPECT_FALSE(c.getBuzzerStatus());
             EXPECT_EQ(c.getPrinterName(), "Vimor");
         }},
        {"root is an array", "[1, 2]", [](Config& c) { EXPECT_EQ(c.getLogLevel(), 1); }},
        {"root is a number", "42", [](Config& c) { EXPECT_EQ(c.getLogLevel(), 1); }},
        {"sections of the wrong type",
         R"({"general": 5, "network": [true], "log": "x", "autoCalibration": null})",
         [](Config& c) {
             // A section that is a number, an array, a string or null is replaced by a proper one
             // with its defaults, and the other sections do not suffer from it.
             EXPECT_TRUE(c.getLedStatus());
             EXPECT_FALSE(c.getWifiStationStatus());
             EXPECT_EQ(c.getLogLevel(), 1);
             EXPECT_FALSE(c.getAutoSwitch());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        testsupport::TempRoot root;
        root.write(kConfigFile, k.text);
        Config c;
        expectCompleteFile(root);  // the repaired file, before any getter writes again
        k.check(c);
    }
}

TEST(Config, AFileTheReaderGivesUpOnTakesTheDefaultsAndIsRewritten) {
    // Far deeper than the JSON reader's nesting limit, which makes it throw.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string cases[] = {
        deep,
        R"({"general": {"buzzerStatus": false, "printerName": "Ann", "x": )" + deep + "}}",
    };
    for (const std::string& text : cases) {
        // The texts are thousands of brackets long, so just the start is shown with a failure.
        SCOPED_TRACE(text.substr(0, 60));
        testsupport::TempRoot root;
        root.write(kConfigFile, text);
        {
            Config c;
            expectCompleteFile(root);
            // Unlike in a file that is merely cut off, nothing read before the reader threw is
            // used: the second text says false and "Ann", yet both keys come back with their
            // defaults.
            EXPECT_TRUE(c.getBuzzerStatus());
            EXPECT_EQ(c.getPrinterName(), "Vimor");
            EXPECT_FALSE(parseFile(root)["general"].isMember("x"));
        }
        // The restart reads the rewritten file, which must parse normally and hold the same
        // defaults.
        Config restarted;
        EXPECT_TRUE(restarted.getBuzzerStatus());
    }
}

TEST(Config, ValuesJsoncppConvertsAreKeptAsConvertedInTheKeysOwnType) {
    testsupport::TempRoot root;
    root.write(kConfigFile, R"({
        "log": {"logLevel": false, "logSaveDir": 3},
        "general": {"printerSerialNumber": 123456789, "ledStatus": 0, "buzzerStatus": 1,
                    "filamentDetect": 0.0, "printerTotalTime": 1.5, "filamentCumulative": 30.0,
                    "extruderCalibrationValue": 2, "printerName": 2.5, "modifyTime": false},
        "network": {"wifiStationStatus": 2},
        "autoCalibration": {"point3": 1, "status": 1}})");
    // Runs once on the original text and once after a restart, so reading a converted value again
    // must not change it. Numbers become booleans by being zero or not, 1.5 loses its fraction and
    // becomes 1, and numbers become text where the key holds text. A "modifyTime" of false is
    // returned as the text "false", though it is no usable stamp.
    const auto check = [](Config& c) {
        EXPECT_EQ(c.getLogLevel(), 0);
        EXPECT_EQ(c.getLogSaveDir(), "3");
        EXPECT_EQ(c.getPrinterSerialNumber(), "123456789");
        EXPECT_FALSE(c.getLedStatus());
        EXPECT_TRUE(c.getBuzzerStatus());
        EXPECT_FALSE(c.getFilamentDetect());
        EXPECT_EQ(c.getPrinterTotalTime(), 1);
        EXPECT_EQ(c.getFilamentCumulative(), 30);
        EXPECT_DOUBLE_EQ(c.getExtruderCalibrationValue(), 2.0);
        EXPECT_EQ(c.getPrinterName(), "2.5");
        EXPECT_EQ(c.getFileModifyTime(), "false");
        EXPECT_TRUE(c.getWifiStationStatus());
        EXPECT_FLOAT_EQ(c.getAutoPoint3(), 1.0f);
        EXPECT_TRUE(c.getAutoSwitch());
    };
    {
        Config c;
        // The types are checked before a getter is called, so the conversion has to happen while
        // loading and not on first use.
        expectCompleteFile(root);
        check(c);
    }
    const Json::Value file = parseFile(root);
    // The file itself must hold the converted values, in the type of the key: a quoted serial
    // number, a real boolean and a whole number.
    EXPECT_EQ(file["general"]["printerSerialNumber"], "123456789");
    EXPECT_EQ(file["general"]["ledStatus"], false);
    EXPECT_EQ(file["general"]["printerTotalTime"], 1);
    Config restarted;
    check(restarted);
}

TEST(Config, ValuesThatCannotBeConvertedTakeTheDefault) {
    testsupport::TempRoot root;
    root.write(kConfigFile, R"({
        "log": {"logLevel": -3000000000, "logSaveDir": ["a"]},
        "general": {"buzzerStatus": "no", "ledStatus": [], "extruderCalibrationValue": "2.5",
                    "printerTotalTime": 1e10, "filamentCumulative": "9", "printerName": {"a": 1},
                    "nozzleTempDifferentValue": 4294967296, "filamentDetect": null,
                    "powerOffResumePrintFileName": ["x"], "modifyTime": null},
        "network": {"wifiStationStatus": "true"},
        "autoCalibration": {"point1": "a", "point2": 1e300, "status": {}}})");
    Config c;
    expectCompleteFile(root);
    // -3000000000 lies below the smallest 32-bit int, -2147483648, so it is refused rather than
    // cut down to fit.
    EXPECT_EQ(c.getLogLevel(), 1);
    EXPECT_EQ(c.getLogSaveDir(), "/opt/test.log");
    EXPECT_TRUE(c.getBuzzerStatus());
    EXPECT_TRUE(c.getLedStatus());
    // Text is not read as a number, even where it looks like one: "2.5" here and "9" for the
    // filament total both give way to the default.
    EXPECT_DOUBLE_EQ(c.getExtruderCalibrationValue(), 3.0);
    EXPECT_EQ(c.getPrinterTotalTime(), 0);
    EXPECT_EQ(c.getFilamentCumulative(), 0);
    EXPECT_EQ(c.getPrinterName(), "Vimor");
    // 4294967296 is 2 to the power of 32, so its low 32 bits are zero. A read that merely cut it
    // to an int would give 0 instead of 10.
    EXPECT_EQ(c.getNozzleTempDifferentValue(), 10);
    EXPECT_TRUE(c.getFilamentDetect());  // null holds no value
    EXPECT_EQ(c.getPowerOffResumePrintFileName(), "");
    // A null stamp counts as missing, so the getter gives the starting value, unlike the false in
    // the test before, which was kept as text.
    EXPECT_EQ(c.getFileModifyTime(), "202001010101.01");
    EXPECT_FALSE(c.getWifiStationStatus());
    EXPECT_FLOAT_EQ(c.getAutoPoint1(), 0.0f);
    EXPECT_FLOAT_EQ(c.getAutoPoint2(), 0.0f);  // beyond what a float holds
    EXPECT_FALSE(c.getAutoSwitch());
}

// JSON has no notation for NaN or infinity. Such a value is ignored by the setter, and the finite
// one set before it stays, in memory as well as in the file.
TEST(Config, RealsThatAreNotFiniteAreNotStored) {
    testsupport::TempRoot root;
    {
        Config c;
        c.setExtruderCalibrationValue(2.5);
        c.setExtruderCalibrationValue(std::nan(""));
        c.setAutoPoint4(1.25f);
        c.setAutoPoint4(-INFINITY);
        EXPECT_DOUBLE_EQ(c.getExtruderCalibrationValue(), 2.5);
        EXPECT_FLOAT_EQ(c.getAutoPoint4(), 1.25f);
    }
    Config restarted;
    EXPECT_DOUBLE_EQ(restarted.getExtruderCalibrationValue(), 2.5);
    EXPECT_FLOAT_EQ(restarted.getAutoPoint4(), 1.25f);
}

TEST(Config, TextsComeBackAsTheSameBytesAfterARestart) {
    // Starts at 1 because the zero byte has a case of its own below, built with an explicit length
    // of 10, since a plain C string would end at the zero.
    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    // The third text is the encoding of U+F7E9, which is 0xF700 + 0xE9 and so the character that
    // stands for a lone byte 0xE9. Text that really contains this character must come back as its
    // three bytes and not as that single byte.
    const std::string cases[] = {
        "caf\xE9 cr\xE8me.gcode",        // Latin-1
        "caf\xC3\xA9 \xF0\x9F\x98\x80",  // UTF-8, with a character beyond the first plane
        "\xEF\x9F\xA9",                  // the character that carries a stray 0xE9
        everyByte,
        std::string("nul\0inside", 10),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        testsupport::TempRoot root;
        {
            Config c;
            c.setPrinterName(text);
            // Checked before the restart too, so that a loss in memory can be told from a loss in
            // the file.
            EXPECT_EQ(c.getPrinterName(), text);
        }
        // jsoncpp writes every other character as an escape: the file is plain ASCII JSON.
        const std::string file = root.read(kConfigFile);
        // Where char is signed, bytes from 0x80 up are negative, so ch > 0 rules out both these
        // and the zero byte.
        EXPECT_TRUE(std::all_of(file.begin(), file.end(), [](char ch) { return ch > 0; }));
        Config restarted;
        EXPECT_EQ(restarted.getPrinterName(), text);
    }
}

TEST(Config, APowerOffResumeFindsTheLatin1NamedFileAfterARestart) {
    testsupport::TempRoot root;
    // The literal is split after \xE8 because c and e are hex digits too and would be read as part
    // of the escape. The split is not needed after \xE9, as neither t nor the point is a hex
    // digit.
    const std::string name = root.file(
        "/data/Pi\xE8"
        "ce d'\xE9t\xE9.gcode");
    root.write(
        "/data/Pi\xE8"
        "ce d'\xE9t\xE9.gcode",
        "G28\n");
    {
        Config c;
        c.setPowerOffResumePrintFileName(name);
    }
    Config restarted;
    EXPECT_EQ(restarted.getPowerOffResumePrintFileName(), name);
    // The name has to match the file on disk byte for byte; a name turned into UTF-8 on the way
    // would look right but point to no file.
    EXPECT_TRUE(std::filesystem::exists(restarted.getPowerOffResumePrintFileName()));
}

TEST(Config, RawBytesAnotherWriterLeftInTheFileAreKept) {
    testsupport::TempRoot root;
    // The lone byte 0xE9 makes this file invalid as UTF-8. The first Config reads it raw; the
    // second reads what the first wrote when it added the missing keys.
    root.write(kConfigFile, "{\"general\": {\"powerOffResumePrintFileName\": \"/media/caf\xE9.gcode\"}}");
    {
        Config c;
        EXPECT_EQ(c.getPowerOffResumePrintFileName(), "/media/caf\xE9.gcode");
    }
    Config restarted;
    EXPECT_EQ(restarted.getPowerOffResumePrintFileName(), "/media/caf\xE9.gcode");
}

TEST(Config, AFailedWriteIsLoggedAndTheValueKeptInMemory) {
    struct Case {
        const char* name;
        const char* blocker;  // a path taken so that the file cannot be written
    };
    const Case cases[] = {{"config folder is a file", "/opt/PROGRAM/config"},
                          {"config file is a folder", "/opt/PROGRAM/config/config.json/x"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        testsupport::TempRoot root;
        root.write(k.blocker, "x");
        testsupport::LogCapture log;
        Config c;
        EXPECT_TRUE(log.contains(QtCriticalMsg, "open config file error."));
        c.setBuzzerStatus(false);
        EXPECT_FALSE(c.getBuzzerStatus());
    }
}

TEST(Config, PowerCutDuringARewriteLeavesTheOldOrTheNewFile) {
    const AtomicWriteStep steps[] = {AtomicWriteStep::TempOpened, AtomicWriteStep::TempWritten,
                                     AtomicWriteStep::TempSynced, AtomicWriteStep::Renamed,
                                     AtomicWriteStep::FolderSynced};
    for (const AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempRoot root;
        {
            Config c;
            // Set up after the Config has written its complete first file, so the interrupted
            // write is the one that changes the name.
            testsupport::PowerCutAfter cut(step);
            c.setPrinterName("After");
        }
        // Whichever step was the last, the file must be whole: a half-written one would lack
        // sections or keys.
        expectCompleteFile(root);
        Config restarted;
        // The rename is the turning point: up to TempSynced the old name is found, from Renamed on
        // the new one. The comparison relies on the enum listing the steps in the order they
        // happen.
        EXPECT_EQ(restarted.getPrinterName(), step >= AtomicWriteStep::Renamed ? "After" : "Vimor");
    }
}

TEST(Config, OneInstanceForTheWholeProgram) {
    testsupport::TempRoot root;
    Config* config = Config::getInstance();
    EXPECT_EQ(Config::getInstance(), config);
    // Both accessors must lead to the same object as getInstance, so that a value set through one
    // is seen through the others.
    EXPECT_EQ(getConfigFile()->configFile(), config);
    EXPECT_EQ(getConfigFile()->getConfig(), config);
}

// Tests that run in one process still get a store of their own root each.
TEST(Config, EachTestRootHasAStoreOfItsOwn) {
    {
        testsupport::TempRoot first;
        getConfigFile()->configFile()->setPrinterName("First");
        EXPECT_EQ(parseFile(first)["general"]["printerName"], "First");
    }
    testsupport::TempRoot second;
    // The default shows that the store was made anew for this root: neither the object nor the
    // file of the first root is still in use.
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterName(), "Vimor");
    getConfigFile()->configFile()->setPrinterName("Second");
    testsupport::restartProgramStores();  // as a restart: the store is read again from the file
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterName(), "Second");
    EXPECT_EQ(Config::getInstance(), getConfigFile()->configFile());
}
