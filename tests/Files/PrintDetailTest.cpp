/*
 * Checks the record of print settings, a text file with one number a line, as it is cleared,
 * written and read back through _printcfg_t. Each case works under a temporary root of its own, so
 * no record carries over. Besides the plain round trip, the tests cover a missing file, damaged
 * lines and a write cut off after each step of the atomic replacement.
 */
#include <gtest/gtest.h>

#include "Files/printdetail_config.h"
#include "tests/support/PowerCut.h"
#include "tests/support/TempRoot.h"
#include "tools/AtomicFile.h"

using tools::AtomicWriteStep;

namespace {

const char* const kDetailFile = "/data/resume_printdetail_file";

// The arguments follow the line order of the file, which is not the member order of the struct:
// {200, 100, 80, 250, 10, 1} means speed, flow, plate, extruder, zoffset, set_flag.
void expectRecord(const _printcfg_t& cfg, int setFlag, int speed, int flow, int zoffset, int plate,
                  int extruder) {
    EXPECT_EQ(cfg.set_flag, setFlag);
    EXPECT_EQ(cfg.speed, speed);
    EXPECT_EQ(cfg.flow, flow);
    EXPECT_EQ(cfg.zoffset, zoffset);
    EXPECT_EQ(cfg.plate, plate);
    EXPECT_EQ(cfg.extruder, extruder);
}

}  // namespace

TEST(PrintDetail, ClearWritesTheClearedRecord) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    printdetail_clear_config();
    EXPECT_EQ(root.read(kDetailFile), "0\n100\n100\n0\n60\n210\n0\n0\n");
    // Starts from values that differ from the cleared ones, so a field the read failed to set
    // would show.
    _printcfg_t cfg{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(printdetail_read_config(&cfg), 0);
    expectRecord(cfg, 0, 100, 100, 0, 60, 210);
}

TEST(PrintDetail, WriteKeepsTheLineOrderAndReadsBack) {
    testsupport::TempRoot root;
    root.mkdirs("/data");
    _printcfg_t saved{};
    saved.speed = 150;
    saved.flow = 90;
    saved.plate = 70;
    saved.extruder = 220;
    saved.zoffset = -25;
    saved.set_flag = 1;
    EXPECT_EQ(printdetail_write_config(&saved), 0);
    EXPECT_EQ(root.read(kDetailFile), "1\n150\n90\n-25\n70\n220\n0\n0\n");
    _printcfg_t cfg{};
    EXPECT_EQ(printdetail_read_config(&cfg), 0);
    expectRecord(cfg, 1, 150, 90, -25, 70, 220);
}

TEST(PrintDetail, NoRecordLeavesTheCallersValues) {
    testsupport::TempRoot root;
    _printcfg_t cfg{1, 2, 3, 4, 5, 6};
    // A missing file gives -1 and leaves the struct alone, whereas an empty or damaged file gives
    // 0 and fills it.
    EXPECT_EQ(printdetail_read_config(&cfg), -1);
    EXPECT_EQ(cfg.speed, 1);
    EXPECT_EQ(cfg.set_flag, 6);
}

// The fallback works line by line: "fast" gives speed 100 and the blank line flow 100, yet the 5
// and the 230 further down are still used.
TEST(PrintDetail, DamagedRecordsTakeTheClearedValueForWhatIsMissing) {
    const struct {
        const char* name;
        const char* text;
        int setFlag, speed, flow, zoffset, plate, extruder;
    } cases[] = {
        {"three lines", "1\n120\n95\n", 1, 120, 95, 0, 60, 210},
        {"empty", "", 0, 100, 100, 0, 60, 210},
        {"cut inside a line", "1\n120\n95\n-1", 1, 120, 95, -1, 60, 210},
        {"no line feed at the end", "1\n120\n95\n5\n65\n230", 1, 120, 95, 5, 65, 230},
        {"text in place of numbers", "1\nfast\n\n5\nhot\n230\n0\n0\n", 1, 100, 100, 5, 60, 230},
        {"blanks around numbers", " 1 \n 120\t\n95\n0\n60\n215 \n", 1, 120, 95, 0, 60, 215},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempRoot root;
        root.write(kDetailFile, c.text);
        // All fields start at zero, so a 60 or 210 for a missing line must come from the reader.
        _printcfg_t cfg{};
        EXPECT_EQ(printdetail_read_config(&cfg), 0);
        expectRecord(cfg, c.setFlag, c.speed, c.flow, c.zoffset, c.plate, c.extruder);
    }
}

TEST(PrintDetail, PowerCutDuringAWriteLeavesTheOldOrTheNewRecordWhole) {
    const AtomicWriteStep steps[] = {AtomicWriteStep::TempOpened, AtomicWriteStep::TempWritten,
                                     AtomicWriteStep::TempSynced, AtomicWriteStep::Renamed,
                                     AtomicWriteStep::FolderSynced};
    const std::string cleared = "0\n100\n100\n0\n60\n210\n0\n0\n";
    const std::string saved = "1\n200\n100\n10\n80\n250\n0\n0\n";
    for (const AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        testsupport::TempRoot root;
        root.mkdirs("/data");
        // Written before the cut is set up, so a whole old record is in place.
        printdetail_clear_config();
        {
            testsupport::PowerCutAfter cut(step);
            _printcfg_t cfg{200, 100, 80, 250, 10, 1};
            printdetail_write_config(&cfg);
        }
        // Relies on the enum following the order of the steps. Up to TempSynced only the temporary
        // file has changed; from Renamed on the new record has taken the old one's place.
        EXPECT_EQ(root.read(kDetailFile), step >= AtomicWriteStep::Renamed ? saved : cleared);
    }
}
