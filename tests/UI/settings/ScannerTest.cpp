// The serial-number page and its barcode reader: the scanner's key table, lines fed as real
// input_event records through a FIFO standing in for "/dev/input/event1", the file and the
// configuration OK writes, the start-up going on after it, and scanners that cannot be used.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/input.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Config/Config.h"
#include "Dialog/OneButtonDialog.h"
#include "UI/core/BarcodeReader.h"
#include "UI/settings/Scanner.h"
#include "UI/shell/MainWindow.h"
#include "tests/UI/settings/SettingsRig.h"
#include "tests/support/SystemCallFilters.h"
#include "tests/support/Touch.h"
#include "tools/Paths.h"

namespace fs = std::filesystem;

namespace {

using settingstest::button;
using settingstest::waitFor;

constexpr int kShift = KEY_LEFTSHIFT;

input_event key(int code, int value) {
    input_event event{};
    event.type = EV_KEY;
    event.code = static_cast<__u16>(code);
    event.value = value;
    return event;
}

// What a scanner sends for a text: each character's key pressed and released, letters with Shift
// held (as a scanner types upper case), then Enter. Characters without a key are sent as the
// minus key, which types nothing here.
std::vector<input_event> scan(const std::string& text) {
    static const std::string keys[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const int firsts[] = {KEY_1, KEY_Q, KEY_A, KEY_Z};
    std::vector<input_event> events;
    for (char c : text) {
        int code = KEY_MINUS;
        for (int row = 0; row < 4; ++row)
            if (keys[row].find(c) != std::string::npos)
                code = firsts[row] + static_cast<int>(keys[row].find(c));
        const bool letter = c >= 'A' && c <= 'Z';
        if (letter) events.push_back(key(kShift, 1));
        events.push_back(key(code, 1));
        events.push_back(key(code, 0));
        if (letter) events.push_back(key(kShift, 0));
    }
    events.push_back(key(KEY_ENTER, 1));
    events.push_back(key(KEY_ENTER, 0));
    return events;
}

TEST(ScannerKeys, DigitsAndLettersOnlyShiftAndOtherKeysTypeNothing) {
    struct Case {
        int code;
        char typed;
    };
    const Case cases[] = {
        {KEY_1, '1'},        {KEY_9, '9'},       {KEY_0, '0'}, {KEY_Q, 'Q'},   {KEY_P, 'P'},
        {KEY_A, 'A'},        {KEY_L, 'L'},       {KEY_Z, 'Z'}, {KEY_M, 'M'},   {KEY_LEFTSHIFT, 0},
        {KEY_RIGHTSHIFT, 0}, {KEY_MINUS, 0},     {KEY_DOT, 0}, {KEY_SPACE, 0}, {KEY_ENTER, 0},
        {KEY_SEMICOLON, 0},  {KEY_LEFTBRACE, 0}, {KEY_ESC, 0}, {0, 0},         {300, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(barcode::keyCharacter(c.code), c.typed) << c.code;
}

std::vector<std::string> assemble(const std::vector<input_event>& events) {
    barcode::LineAssembler assembler;
    std::vector<std::string> lines;
    std::string line;
    for (const input_event& e : events)
        if (assembler.feed(e, line)) lines.push_back(line);
    return lines;
}

TEST(ScannerKeys, LinesEndAtEnterAndKeepOnlyWhatTheKeysType) {
    EXPECT_THAT(assemble(scan("AB12")), testing::ElementsAre("AB12"));
    EXPECT_THAT(assemble(scan("A-B.1 2")), testing::ElementsAre("AB12"));
    EXPECT_THAT(assemble(scan("")), testing::ElementsAre(""));
    // A key held down repeats its character.
    EXPECT_THAT(assemble({key(KEY_7, 1), key(KEY_7, 2), key(KEY_7, 2), key(KEY_7, 0), key(KEY_ENTER, 1)}),
                testing::ElementsAre("777"));
    // Events of other types and codes above the key range are no keys.
    input_event led{};
    led.type = EV_LED;
    led.code = KEY_1;
    led.value = 1;
    EXPECT_THAT(assemble({led, key(KEY_1 + 512, 1), key(KEY_ENTER, 1)}), testing::ElementsAre(""));
}

TEST(ScannerKeys, ALineLongerThanASerialNumberIsDroppedWhole) {
    const std::string longest(barcode::kMaxLineLength, '7');
    EXPECT_THAT(assemble(scan(longest)), testing::ElementsAre(longest));
    std::vector<input_event> events = scan(longest + "7");
    const std::vector<input_event> next = scan("AB12");
    events.insert(events.end(), next.begin(), next.end());
    EXPECT_THAT(assemble(events), testing::ElementsAre("", "AB12"));
}

// The page as start-up opens it: the main window finds the device, shows the page and waits for
// a number before its machine side starts (the status refresh, and the offers with the bed-probe
// question "M130" among them). One window a test: the machine side starts once per run.
class ScannerTest : public testing::Test {
protected:
    ~ScannerTest() override {
        if (writer >= 0) ::close(writer);
    }
    // The root gets "/etc/MAC" and, from device, what stands at "/dev/input/event1".
    void start(void (*device)(const testsupport::TempRoot&)) {
        rig = std::make_unique<settingstest::Rig>("{ \"general\" : { \"buzzerStatus\" : false } }\n",
                                                  [device](const testsupport::TempRoot& root) {
                                                      root.write("/etc/MAC", "00:11:22:AA:BB:CC\n");
                                                      root.mkdirs("/dev/input");
                                                      device(root);
                                                  });
        ASSERT_TRUE(waitFor([&] { return (page = shownScanner()) != nullptr; }));
    }
    static void fifo(const testsupport::TempRoot& root) {
        ASSERT_EQ(::mkfifo(root.file("/dev/input/event1").c_str(), 0600), 0);
    }
    void send(const std::vector<input_event>& events) {
        if (writer < 0) writer = ::open(paths::scannerInput().c_str(), O_RDWR | O_CLOEXEC);
        for (const input_event& e : events)
            ASSERT_EQ(::write(writer, &e, sizeof e), static_cast<ssize_t>(sizeof e));
    }
    static Scanner* shownScanner() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* scanner = qobject_cast<Scanner*>(w); scanner && scanner->isVisible()) return scanner;
        return nullptr;
    }
    QString field() { return button(page, "lineEdit")->text(); }
    bool machineStarted() { return rig->window->statusTimer->isActive(); }
    bool probeAsked() {
        const std::vector<std::string> frames = rig->board->frames();
        return std::find(frames.begin(), frames.end(), "M130") != frames.end();
    }

    std::unique_ptr<settingstest::Rig> rig;
    int writer = -1;
    QPointer<Scanner> page;
};

TEST_F(ScannerTest, AScannedNumberShowsAndOkStoresItAndStartsTheMachineSide) {
    start([](const testsupport::TempRoot& root) {
        fifo(root);
        root.write("/opt/PROGRAM/config/serial_number",
                   "OLD-AND-MUCH-LONGER-NUMBER\nfalse\n1\n2\n3\nextra\n");
    });
    EXPECT_EQ(button(page, "showMACAddress")->text(), "MAC: 00:11:22:AA:BB:CC");
    EXPECT_EQ(page->geometry(), QRect(0, 40, 480, 240));  // its form's height, 8 px more than a page
    send(scan("AB12"));
    ASSERT_TRUE(waitFor([&] { return field() == "AB12"; }));
    EXPECT_FALSE(machineStarted());
    EXPECT_FALSE(probeAsked());

    // The file reaches storage with its folder; no file system is flushed as a whole.
    const bool countingSyncs = testsupport::countSyncCalls();
    const int syncs = testsupport::syncCallsOfThisThread();
    testsupport::touch::tap(button(page, "ok"));
    if (countingSyncs) {
        EXPECT_EQ(testsupport::syncCallsOfThisThread(), syncs);
    }
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterSerialNumber(), "AB12");
    EXPECT_EQ(rig->root.read("/opt/PROGRAM/config/serial_number"), "AB12\ntrue\n0\n0\n0\n");
    EXPECT_TRUE(machineStarted());
    EXPECT_TRUE(waitFor([&] { return probeAsked(); }));
    settingstest::deleteClosed();
    EXPECT_TRUE(page.isNull());
}

TEST_F(ScannerTest, ASecondScanReplacesTheFieldAndEnterAloneLeavesIt) {
    start(fifo);
    send(scan("AB12"));
    ASSERT_TRUE(waitFor([&] { return field() == "AB12"; }));
    send(scan(""));
    send(scan("9Z"));
    ASSERT_TRUE(waitFor([&] { return field() == "9Z"; }));

    // X empties the field; keys already read stay in the line being typed.
    send({key(KEY_4, 1), key(KEY_4, 0)});
    testsupport::touch::tap(button(page, "clear"));
    EXPECT_EQ(field(), "");
    send(scan("2"));
    ASSERT_TRUE(waitFor([&] { return field() == "42"; }));
}

TEST_F(ScannerTest, OkWithoutANumberAsksForOneAndStoresNothing) {
    start(fifo);
    send(scan(""));
    testsupport::touch::tap(button(page, "ok"));
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "Serial number is empty!");
    EXPECT_EQ(getConfigFile()->configFile()->getPrinterSerialNumber(), "123456");
    EXPECT_FALSE(machineStarted());
    EXPECT_FALSE(button(page, "skip")->isVisible());
}

TEST_F(ScannerTest, AFileThatCannotBeWrittenKeepsThePageAndTheMachineWaiting) {
    start([](const testsupport::TempRoot& root) {
        fifo(root);
        root.mkdirs("/opt/PROGRAM/config/serial_number");  // a folder where the file should be
    });
    send(scan("AB12"));
    ASSERT_TRUE(waitFor([&] { return field() == "AB12"; }));
    testsupport::touch::tap(button(page, "ok"));
    EXPECT_EQ(shelltest::visibleText("OneButtonDialog"), "Failed to save serial number!");
    EXPECT_FALSE(machineStarted());
    EXPECT_FALSE(page.isNull());
    EXPECT_TRUE(page->isVisible());
}

// A scanner that cannot be read never locks the printer out: Skip starts the machine side.
class UnusableScanner : public ScannerTest, public testing::WithParamInterface<int> {};

TEST_P(UnusableScanner, OffersSkipAndTheMachineStartsAnyway) {
    void (*const devices[])(const testsupport::TempRoot&) = {
        // Unreadable: a folder stands at the device's place.
        [](const testsupport::TempRoot& root) { root.mkdirs("/dev/input/event1"); },
        // A recording that ends: the reader reads it and then stops, as after an unplug.
        [](const testsupport::TempRoot& root) {
            std::string bytes;
            for (const input_event& e : scan("AB12"))
                bytes.append(reinterpret_cast<const char*>(&e), sizeof e);
            root.write("/dev/input/event1", bytes);
        },
    };
    start(devices[GetParam()]);
    ASSERT_TRUE(waitFor([&] { return button(page, "skip")->isVisible(); }));
    EXPECT_TRUE(waitFor([] { return !shelltest::visibleText("OneButtonDialog").isEmpty(); }));
    EXPECT_FALSE(machineStarted());
    // The notice lies over the page: it goes first.
    shelltest::waitUntilGuardFree();
    testsupport::touch::tap(button(OneButtonDialog::instOneButtonDialog, "ok"));
    testsupport::touch::tap(button(page, "skip"));
    EXPECT_TRUE(machineStarted());
    EXPECT_TRUE(waitFor([&] { return probeAsked(); }));
    settingstest::deleteClosed();
    EXPECT_TRUE(page.isNull());
}

INSTANTIATE_TEST_SUITE_P(Devices, UnusableScanner, testing::Values(0, 1));

TEST_F(ScannerTest, ClosingThePageEndsAReaderWaitingForKeys) {
    start(fifo);
    EXPECT_EQ(page->start(), 1);  // it runs already
    const auto before = std::chrono::steady_clock::now();
    delete page.data();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // Keys after that reach nobody.
    send(scan("AB12"));
    QCoreApplication::processEvents();
}

// A real input device made through uinput, where the machine has it.
TEST_F(ScannerTest, AKeyboardMadeThroughUinputIsRead) {
    const int uinput = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (uinput < 0) GTEST_SKIP() << "no /dev/uinput here";
    ::ioctl(uinput, UI_SET_EVBIT, EV_KEY);
    ::ioctl(uinput, UI_SET_EVBIT, EV_LED);
    for (int code = 0; code < 128; ++code) ::ioctl(uinput, UI_SET_KEYBIT, code);
    uinput_setup setup{};
    setup.id.bustype = BUS_USB;
    std::snprintf(setup.name, sizeof setup.name, "test barcode scanner");
    ASSERT_EQ(::ioctl(uinput, UI_DEV_SETUP, &setup), 0);
    ASSERT_EQ(::ioctl(uinput, UI_DEV_CREATE), 0);
    char name[64] = {};
    ::ioctl(uinput, UI_GET_SYSNAME(sizeof name), name);
    std::string node;
    for (const auto& entry : fs::directory_iterator(std::string("/sys/devices/virtual/input/") + name))
        if (entry.path().filename().string().rfind("event", 0) == 0)
            node = "/dev/input/" + entry.path().filename().string();
    ASSERT_TRUE(waitFor([&] { return !node.empty() && ::access(node.c_str(), R_OK) == 0; }));
    static std::string created;
    created = node;
    start([](const testsupport::TempRoot& root) {
        fs::create_symlink(created, root.file("/dev/input/event1"));
    });
    ASSERT_FALSE(button(page, "skip")->isVisible());
    for (input_event e : scan("AB12")) {
        ::write(uinput, &e, sizeof e);
        input_event sync{};
        sync.type = EV_SYN;
        ::write(uinput, &sync, sizeof sync);
    }
    EXPECT_TRUE(waitFor([&] { return field() == "AB12"; }));
    delete page.data();
    ::ioctl(uinput, UI_DEV_DESTROY);
    ::close(uinput);
}

}  // namespace
