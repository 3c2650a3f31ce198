// The file browser on real folders: paging, order, what is hidden, long press and ticks, delete,
// and the USB disk going away.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <thread>

#include "UI/print/BuildFileManage.h"
#include "UI/print/ShowTFCard.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/print/PrintRoadRig.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Touch.h"

namespace {

using printroad::Rig;
using std::chrono::seconds;
using testing::ElementsAre;

// Listed from left to right, and index i here belongs to the box at index i in kBoxes, so tiles(),
// ticks() and the tap helpers all count positions alike.
const char* const kTiles[] = {"toolButton_2", "toolButton_3", "toolButton_4", "toolButton_5"};
const char* const kBoxes[] = {"checkBox", "checkBox_2", "checkBox_3", "checkBox_4"};

class Browser : public shelltest::OwnProcessTest {
protected:
    Browser() {
        // The rig itself is made in either case; window and application come up only where the
        // test really runs.
        if (!ranElsewhere()) rig.startWindow();
    }
    // Runs before the rig member is destroyed, so the page goes ahead of the window. Deleting null
    // is harmless when the page has closed itself.
    ~Browser() override { delete ShowTFCard::instShowTFCard; }

    // A file or folder of the storage with its modification time, in seconds after a fixed day.
    void file(const std::string& fixedPath, int age) {
        rig.root.write(fixedPath, "M104 S200\n");
        // The stamp has to follow the write, which sets the time to now.
        stamp(fixedPath, age);
    }
    void folder(const std::string& fixedPath, int age) {
        rig.root.mkdirs(fixedPath);
        // Writing a file into the folder afterwards moves the folder's time to now again, so a
        // test that depends on the order of folders must fill them first.
        stamp(fixedPath, age);
    }
    void stamp(const std::string& fixedPath, int age) {
        // Despite its name, a larger age means a newer file: age 5 is four seconds later than age
        // 1 and is listed before it.
        const timespec when{1700000000 + age, 0};
        const timespec times[2] = {when, when};
        ::utimensat(AT_FDCWD, rig.root.file(fixedPath).c_str(), times, 0);
    }
    ShowTFCard* open(ShowFilesFromWhere where) {
        auto* page = new ShowTFCard(where);
        page->show();
        return page;
    }
    static QToolButton* button(const char* name) {
        // Needs an open browser page, as the instance pointer is used unchecked; a test that
        // deletes the page must open another first.
        return ShowTFCard::instShowTFCard->findChild<QToolButton*>(name);
    }
    static QString pageLabel() { return ShowTFCard::instShowTFCard->findChild<QLabel*>("label")->text(); }
    // The names on the visible tiles, left to right.
    static std::vector<std::string> tiles() {
        std::vector<std::string> names;
        // Gives the text as shown, so a long name comes back elided.
        for (const char* tile : kTiles)
            if (!button(tile)->isHidden()) names.push_back(button(tile)->text().toStdString());
        return names;
    }
    static std::vector<bool> ticks() {
        std::vector<bool> ticked;
        for (const char* box : kBoxes) {
            auto* b = ShowTFCard::instShowTFCard->findChild<QCheckBox*>(box);
            // A hidden box counts as not ticked, so the list has four entries even on a page with
            // fewer files.
            ticked.push_back(!b->isHidden() && b->isChecked());
        }
        return ticked;
    }
    static void longPress(int tile) {
        // Held for 650 ms to count as a long press; the other helpers tap without a duration.
        testsupport::touch::tap(button(kTiles[tile]), std::chrono::milliseconds(650));
    }
    static void tapTile(int tile) { testsupport::touch::tap(button(kTiles[tile])); }
    static void press(const char* name) { testsupport::touch::tap(button(name)); }

    Rig rig;
};

TEST_F(Browser, FoldersFirstNewestFirstAndNothingHidden) {
    file("/data/old.gcode", 10);
    file("/data/new.gx", 30);
    file("/data/mid.g", 20);
    // The entries that must stay hidden carry newer times than the visible ones of their kind, so
    // one that slipped through would head its group and upset the first page.
    file("/data/notes.txt", 40);
    file("/data/.part.gcode.tmp", 50);
    file("/data/.hidden.gcode", 50);
    folder("/data/older_folder", 1);
    folder("/data/newer_folder", 2);
    folder("/data/lost+found", 3);
    folder("/data/System Volume Information", 4);
    folder("/data/.Trashes", 5);
    open(FromMemory);
    // Two folders and three files are left, five entries at four to a page.
    EXPECT_EQ(pageLabel(), "1/2");
    EXPECT_THAT(tiles(), ElementsAre("newer_folder", "older_folder", "new.gx", "mid.g"));
    press("down");
    EXPECT_EQ(pageLabel(), "2/2");
    EXPECT_THAT(tiles(), ElementsAre("old.gcode"));
    press("up");
    EXPECT_EQ(pageLabel(), "1/2");
    EXPECT_EQ(tiles().size(), 4u);
}

TEST_F(Browser, PagingByFours) {
    open(FromMemory);
    // An empty folder still has one page, never "1/0".
    EXPECT_EQ(pageLabel(), "1/1");
    EXPECT_TRUE(tiles().empty());
    press("down");
    EXPECT_EQ(pageLabel(), "1/1");
    delete ShowTFCard::instShowTFCard;

    // Exactly four files fill one page without opening an empty second one; the fifth below makes
    // it two.
    for (int i = 0; i < 4; ++i) file("/data/f" + std::to_string(i) + ".gcode", i);
    open(FromMemory);
    EXPECT_EQ(pageLabel(), "1/1");
    press("down");
    EXPECT_EQ(pageLabel(), "1/1");
    EXPECT_EQ(tiles().size(), 4u);
    delete ShowTFCard::instShowTFCard;

    file("/data/f4.gcode", 4);
    open(FromMemory);
    EXPECT_EQ(pageLabel(), "1/2");
    press("down");
    // A second press on the last page changes nothing. f0 is the oldest, so it alone stands there.
    press("down");
    EXPECT_EQ(pageLabel(), "2/2");
    EXPECT_THAT(tiles(), ElementsAre("f0.gcode"));
}

TEST_F(Browser, ALongNameIsElidedToTheTile) {
    file("/data/a_very_long_name_of_a_calibration_print.gcode", 1);
    open(FromMemory);
    const QString shown = button(kTiles[0])->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Measured with the tile's own font, since the limit is a width in pixels and not a number of
    // letters.
    EXPECT_LE(QFontMetrics(button(kTiles[0])->font()).horizontalAdvance(shown), 110);
}

TEST_F(Browser, ALongPressSelectsAndTicksSurvivePagesAndFolders) {
    for (int i = 0; i < 6; ++i) file("/data/f" + std::to_string(i) + ".gcode", i);
    folder("/data/models", 100);
    file("/data/models/inner.gcode", 1);
    open(FromMemory);
    EXPECT_TRUE(button("delectBtn")->isHidden());
    // Tiles: models, f5, f4, f3 | f2, f1, f0.
    longPress(1);
    EXPECT_FALSE(button("delectBtn")->isHidden());
    EXPECT_TRUE(button("copyBtn")->isHidden());  // no USB disk
    EXPECT_THAT(ticks(), ElementsAre(false, true, false, false));
    EXPECT_THAT(ShowTFCard::instShowTFCard->selectFileList,
                ElementsAre(QString::fromStdString(rig.root.file("/data/f5.gcode"))));
    // A long press in select mode does nothing at all, on a file or on a folder.
    longPress(2);
    EXPECT_THAT(ticks(), ElementsAre(false, true, false, false));
    longPress(0);
    EXPECT_EQ(tiles().front(), "models");
    tapTile(2);
    EXPECT_THAT(ticks(), ElementsAre(false, true, true, false));
    tapTile(2);
    EXPECT_THAT(ticks(), ElementsAre(false, true, false, false));
    press("down");
    // The first tile of page two is f2. Its tick must not show on page one, where the same box
    // belongs to the folder.
    tapTile(0);
    EXPECT_THAT(ticks(), ElementsAre(true, false, false, false));
    press("up");
    EXPECT_THAT(ticks(), ElementsAre(false, true, false, false));
    // Into a folder and back up: the ticks stay.
    tapTile(0);
    EXPECT_THAT(tiles(), ElementsAre("inner.gcode"));
    EXPECT_FALSE(button("delectBtn")->isHidden());
    tapTile(0);
    testsupport::touch::tap(button("back"));
    // f5, f2 and inner.gcode: the selection holds full paths, so it spans pages and folders
    // although ticks() shows just the current page.
    EXPECT_EQ(ShowTFCard::instShowTFCard->selectFileList.size(), 3);
    EXPECT_THAT(ticks(), ElementsAre(false, true, false, false));
    // At the root Back leaves select mode with the ticks.
    testsupport::touch::tap(button("back"));
    EXPECT_TRUE(ShowTFCard::instShowTFCard->selectFileList.isEmpty());
    EXPECT_TRUE(button("delectBtn")->isHidden());
    EXPECT_THAT(ticks(), ElementsAre(false, false, false, false));
}

TEST_F(Browser, ATapOnAFileOpensItsPageOnce) {
    file("/data/part.gcode", 1);
    open(FromMemory);
    // Two taps before the file page was up: one page, which then covers the browser.
    testsupport::touch::tapsInOneBatch({button(kTiles[0]), button(kTiles[0])});
    ASSERT_NE(BuildFileManage::instBuildFileManage, nullptr);
    EXPECT_EQ(shelltest::shownCount("BuildFileManage"), 1);
    // The fixture's destructor deletes the browser only, so the file page is removed here.
    delete BuildFileManage::instBuildFileManage;
}

TEST_F(Browser, DeleteRemovesTheTickedFilesAfterYes) {
    for (int i = 0; i < 3; ++i) file("/data/f" + std::to_string(i) + ".gcode", i);
    open(FromMemory);
    // With the newest first, tile 0 is f2 and tile 2 is f0; f1 stays unticked and has to survive.
    longPress(0);
    tapTile(2);
    {
        printroad::AnswerWhenShown cancel("TwoButtonDialog", "cancel");
        testsupport::touch::tap(button("delectBtn"));
    }
    EXPECT_TRUE(rig.root.exists("/data/f2.gcode"));
    EXPECT_TRUE(button("delectBtn")->isHidden());
    // Answering cancel also left select mode, so both files are picked again.
    longPress(0);
    tapTile(2);
    {
        printroad::AnswerWhenShown yes("TwoButtonDialog", "ok");
        testsupport::touch::tap(button("delectBtn"));
    }
    EXPECT_FALSE(rig.root.exists("/data/f2.gcode"));
    EXPECT_FALSE(rig.root.exists("/data/f0.gcode"));
    EXPECT_TRUE(rig.root.exists("/data/f1.gcode"));
    EXPECT_THAT(tiles(), ElementsAre("f1.gcode"));
    EXPECT_EQ(pageLabel(), "1/1");
}

TEST_F(Browser, TheUsbPageClosesWhenTheDiskGoesTheInternalOneOnlyLosesCopy) {
    file("/media/usb.gcode", 1);
    file("/data/internal.gcode", 1);
    rig.window->usbMounted = true;
    ShowTFCard* internal = open(FromMemory);
    longPress(0);
    EXPECT_FALSE(button("copyBtn")->isHidden());
    std::thread([&] { rig.window->usbDown(); }).join();
    // A plain wait, as the check is that something does not happen: a page that closed wrongly
    // gets time to do so before it is looked for.
    QTest::qWait(400);
    EXPECT_EQ(ShowTFCard::instShowTFCard, internal);
    EXPECT_TRUE(button("copyBtn")->isHidden());
    std::thread([&] { rig.window->usbUp(); }).join();
    QTest::qWait(50);
    EXPECT_FALSE(button("copyBtn")->isHidden());
    delete internal;

    open(FromUpan);
    EXPECT_THAT(tiles(), ElementsAre("usb.gcode"));
    std::thread([&] { rig.window->usbDown(); }).join();
    ASSERT_TRUE(Rig::waitFor([] { return ShowTFCard::instShowTFCard == nullptr; }, seconds(5)));
}

// The disk goes while the delete question of the USB page is open: the page closes with the
// question and nothing is deleted.
TEST_F(Browser, ARemovalDuringTheDeleteQuestionEndsItSafely) {
    file("/media/usb.gcode", 1);
    rig.window->usbMounted = true;
    open(FromUpan);
    longPress(0);
    // Set before the tap, which blocks in the question; the removal arrives from within the
    // question's event loop.
    QTimer::singleShot(300, [&] { std::thread([&] { rig.window->usbDown(); }).join(); });
    testsupport::touch::tap(button("delectBtn"));
    ASSERT_TRUE(Rig::waitFor([] { return ShowTFCard::instShowTFCard == nullptr; }, seconds(5)));
    // The reported removal leaves the folder on the test's disk untouched, so the file would be
    // missing only if the deletion had been carried out.
    EXPECT_TRUE(rig.root.exists("/media/usb.gcode"));
}

}  // namespace
