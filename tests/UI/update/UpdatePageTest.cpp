// The firmware-update page on the simulated board, with the main window's update manager driven
// against two fake update servers: each state's text and bar, the consent, the Back rules, a
// print page open, and the whole road from the check to the installed version folders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "Dialog/TwoButtonDialog.h"
#include "Execute/OneTimesClicked.h"
#include "UI/print/BuildPrint.h"
#include "UI/shell/MainWindow.h"
#include "UI/update/Update.h"
#include "UpdateManager/UpdateManager.h"
#include "serial/SerialObject.h"
#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/Probes.h"
#include "tests/support/Simulator.h"
#include "tests/support/SlicerClient.h"
#include "tests/support/TempRoot.h"
#include "tests/support/Touch.h"
#include "tests/support/UpdatePackages.h"
#include "tests/support/UpdateServers.h"
#include "tools/Paths.h"
#include "updatesim/Offers.h"
#include "wifiDevice/SlicerSettings.h"
#include "wifiDevice/myServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Contains;
using testing::IsEmpty;
using updatesim::Answer;

const char* const kChecking = "Checking version \n information...";
const char* const kPoorNetwork = "Poor network, please check\nthe network and try again !";
const char* const kNewVersion = "A new version is found.";
const char* const kCompleted = "update completed,please restart";

template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = 30s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        QTest::qWait(10);
    }
    return true;
}

// Answers the question as soon as it shows, remembering what it asked.
class AnswerWhenAsked {
public:
    explicit AnswerWhenAsked(const char* button, std::function<void()> beforeTap = {}) {
        QObject::connect(&timer, &QTimer::timeout, [this, button, beforeTap] {
            TwoButtonDialog* question = TwoButtonDialog::instTwoButtonDialog;
            // A tap within the guard's window of the last one would be ignored.
            if (!question || !question->isVisible() || OneTimesClicked()->isHasClicked()) return;
            timer.stop();
            title = shelltest::visibleText("TwoButtonDialog", "title");
            text = shelltest::visibleText("TwoButtonDialog", "label");
            ok = question->findChild<QToolButton*>("ok")->text();
            cancel = question->findChild<QToolButton*>("cancel")->text();
            ++asked;
            if (beforeTap) beforeTap();
            testsupport::touch::tap(question->findChild<QToolButton*>(button));
        });
        timer.start(20);
    }
    QTimer timer;
    int asked = 0;
    QString title, text, ok, cancel;
};

// Whether this process holds the file open (the board's terminal, through its symbolic link).
bool heldOpen(const std::string& path) {
    const fs::path target = fs::canonical(path);
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(fd.path(), error) == target) return true;
    }
    return false;
}

class UpdatePage : public shelltest::OwnProcessTest {
protected:
    UpdatePage() {
        if (ranElsewhere()) return;
        shelltest::app();
        shelltest::prepareRoot(root);
        root.mkdirs("/data");
        // The buzzer's channel, so that the completion tune is heard (as the files it writes).
        for (const char* file : {"export", "pwm1/enable", "pwm1/period", "pwm1/duty_cycle"})
            root.write(std::string("/sys/class/pwm/pwmchip0/") + file, "");
        servers = std::make_unique<testsupport::UpdateServers>(root.path());
        // The mirror answers without packages, so the first server's offer is the one kept.
        servers->second().setAnswer("/update", Answer::json(updatesim::checkAnswer(200, "m", {})));
        for (auto* s : {&servers->first(), &servers->second()})
            s->setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
        board = std::make_unique<testsupport::Simulator>(root);
        SerialObject::getInstance(QString::fromStdString(paths::motionBoardTty()), 131);
        Update::networkConnectedOverride = [this] { return connected.load(); };
        // After the servers: the manager takes the settings when it is built.
        window = std::make_unique<MainWindow>();
        manager = window->updateManager;
        // The main window asks on its own when an update is ready (its tests look at that); here
        // the page is looked at alone.
        QObject::disconnect(manager, &UpdateManager::sig_findNewVersion, window.get(), nullptr);
        shelltest::passStartupProbeCheck(*board);  // its notice would lie over the page
    }
    ~UpdatePage() override {
        if (ranElsewhere()) return;
        delete Update::instUpdate;
        delete BuildPrint::instBuildPrint;
        BuildPrint::instBuildPrint = nullptr;
        // Its threads end before the servers go.
        delete window->updateManager;
        window->updateManager = nullptr;
        window.reset();
        Update::networkConnectedOverride = nullptr;
    }

    // As the settings page or the main window opens it.
    Update* open(bool installWithoutAsking) {
        Update::instUpdate = new Update(installWithoutAsking, nullptr);
        Update::instUpdate->show();
        return Update::instUpdate;
    }
    // What the main window hands over at the first connection: the installed versions, then the
    // check thread, whose first check starts at once.
    void startChecks() {
        current_version installed{"SN-1", "1.0.0", "1.0.0", "1.0.0", "1.1.3"};
        manager->checkUpdate(installed);
        manager->startCheckUpdatePthread();
    }
    // The first server offers the packages; true once they are downloaded and verified.
    bool updateReady(const std::vector<testsupport::UpdatePackage>& packages) {
        testsupport::offerPackages(servers->first(), root, packages);
        startChecks();
        return settlesIn(UPDATE_DOWNLOADED);
    }
    bool updateReady() { return updateReady({testsupport::goodPackage(root, "control", "2.0.0")}); }
    void setState(update_firmware_process s) { manager->setCurrentFirmwareUpdateProcess(s); }
    update_firmware_process state() {
        update_firmware_process s;
        manager->getCurrentFirmwareUpdateProcess(s);
        return s;
    }
    bool settlesIn(update_firmware_process wanted) {
        return waitUntil([&] { return state() == wanted; });
    }
    static void tick(Update* page) { QMetaObject::invokeMethod(page, "showCheckProgress"); }
    static QString message(Update* page) { return page->findChild<QLabel*>("labelMessage")->text(); }
    static bool shows(Update* page, const char* widget) {
        return page->findChild<QWidget*>(widget)->isVisibleTo(page);
    }
    static bool polling(Update* page) { return page->findChild<QTimer*>("checkTimer")->isActive(); }
    static void tapBack(Update* page) {
        shelltest::waitUntilGuardFree();
        testsupport::touch::tap(page->findChild<QToolButton*>("back"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void openPrintPage() {
        root.write("/data/cube.gcode", "G28\n");
        BuildPrint::instBuildPrint = new BuildPrint(QString::fromStdString(root.file("/data/cube.gcode")));
    }
    bool nothingInstalled() {
        return !root.exists("/ran.log") && !root.exists("/opt/PROGRAM/control/2.0.0") &&
               window->statusTimer->isActive() && heldOpen(paths::motionBoardTty());
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::UpdateServers> servers;
    std::unique_ptr<testsupport::Simulator> board;
    std::unique_ptr<MainWindow> window;
    UpdateManager* manager = nullptr;
    std::atomic<bool> connected{true};
};

TEST_F(UpdatePage, EachStateHasItsTextAndBar) {
    const struct {
        update_firmware_process state;
        const char* text;
        bool bar, ok, goesOn;
    } cases[] = {
        {UPDATE_CHECKING, kChecking, false, false, true},
        {UPDATE_DOWNLOAD_STARTED, "Downloading...", true, false, true},
        {UPDATE_DOWNLOAD_FAILED, "Update Error", false, false, false},
        {UPDATE_DECOMPRESSING, "Installing...", false, false, true},
        {UPDATE_INSTALLING, "Installing...", false, false, true},
        {UPDATE_INSTALLED, kCompleted, false, true, false},
        {UPDATE_LATEST, "It's the latest version.", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setState(UPDATE_CHECKING);
        QPointer<Update> page = open(false);
        EXPECT_EQ(message(page), kChecking);
        EXPECT_FALSE(shows(page, "progressBar"));
        tick(page);  // the first tick, which asks for no check in this state
        setState(c.state);
        EXPECT_EQ(page->updateProcess(), c.goesOn ? 0 : -1);
        EXPECT_EQ(message(page), c.text);
        EXPECT_EQ(shows(page, "progressBar"), c.bar);
        EXPECT_EQ(shows(page, "progress"), c.bar);
        EXPECT_EQ(shows(page, "updateOk"), c.ok);
        EXPECT_EQ(state(), c.state);
        delete page;
    }
}

TEST_F(UpdatePage, TheBarFollowsThePackageBeingDownloaded) {
    QPointer<Update> page = open(false);
    setState(UPDATE_DOWNLOAD_STARTED);
    tick(page);
    ASSERT_TRUE(shows(page, "progressBar"));
    const struct {
        rvupserver::PackageType kind;
        int percent;
        const char* text;
    } cases[] = {{rvupserver::KernelPackage, 0, "kernel downloading..."},
                 {rvupserver::KernelPackage, 100, "kernel downloading..."},
                 {rvupserver::ControlPackage, 37, "control downloading..."},
                 {rvupserver::LibraryPackage, 60, "library downloading..."},
                 {rvupserver::SoftwarePackage, 99, "software downloading..."}};
    setState(UPDATE_DOWNLOADING);
    for (const auto& c : cases) {
        manager->setCurrentPacketDownloadProgress(c.kind, c.percent);
        EXPECT_EQ(page->updateProcess(), 0);
        EXPECT_EQ(message(page), c.text);
        EXPECT_EQ(page->findChild<QLabel*>("progress")->text(), QString::number(c.percent) + "%");
        EXPECT_EQ(page->findChild<QProgressBar*>("progressBar")->value(), c.percent);
        EXPECT_TRUE(shows(page, "progressBar"));
    }
    // Every archive present and intact: the bar goes, the question comes.
    AnswerWhenAsked no("cancel");
    setState(UPDATE_DOWNLOADED);
    page->updateProcess();
    EXPECT_EQ(no.asked, 1);
    EXPECT_TRUE(page.isNull() || !shows(page, "progressBar"));
}

TEST_F(UpdatePage, WithoutNetworkItSaysSoEverySecondLooksAtNothingAndBackCloses) {
    connected = false;
    setState(UPDATE_LATEST);
    QPointer<Update> page = open(false);
    tick(page);
    EXPECT_EQ(message(page), kPoorNetwork);
    EXPECT_EQ(state(), UPDATE_LATEST);  // no check asked for
    setState(UPDATE_DOWNLOADED);        // would ask, were the state looked at
    QTest::qWait(1200);
    EXPECT_EQ(message(page), kPoorNetwork);
    EXPECT_TRUE(polling(page));
    EXPECT_EQ(TwoButtonDialog::instTwoButtonDialog, nullptr);
    tapBack(page);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(Update::instUpdate, nullptr);
    EXPECT_EQ(state(), UPDATE_DOWNLOADED);
}

TEST_F(UpdatePage, OpeningAfterAnOutcomeThatAllowsOneStartsAFreshCheck) {
    startChecks();
    ASSERT_TRUE(settlesIn(UPDATE_LATEST));
    ASSERT_EQ(servers->first().requests("/update").size(), 1u);
    for (update_firmware_process opened : {UPDATE_LATEST, UPDATE_DOWNLOAD_FAILED}) {
        SCOPED_TRACE(opened);
        const size_t checksBefore = servers->first().requests("/update").size();
        setState(opened);
        QPointer<Update> page = open(false);
        tick(page);
        EXPECT_EQ(message(page), kChecking);
        ASSERT_TRUE(servers->first().waitForRequests("/update", checksBefore + 1, 30s));
        EXPECT_TRUE(waitUntil([&] { return message(page) == "It's the latest version."; }));
        delete page;
    }
    // Any other state is left alone.
    const size_t checksBefore = servers->first().requests("/update").size();
    setState(UPDATE_CHECKING);
    QPointer<Update> page = open(false);
    tick(page);
    QTest::qWait(2500);
    EXPECT_EQ(servers->first().requests("/update").size(), checksBefore);
}

TEST_F(UpdatePage, NoClosesThePageAndLeavesTheUpdateReady) {
    const testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    ASSERT_TRUE(updateReady({control}));
    QPointer<Update> page = open(false);
    AnswerWhenAsked no("cancel");
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    EXPECT_EQ(no.asked, 1);
    EXPECT_EQ(no.title, "Confirm");
    EXPECT_EQ(no.text, "A new version is found.\n Update firmware?");
    EXPECT_EQ(no.ok, "Yes");
    EXPECT_EQ(no.cancel, "No");
    EXPECT_EQ(Update::instUpdate, nullptr);
    EXPECT_EQ(state(), UPDATE_DOWNLOADED);
    EXPECT_TRUE(fs::exists(testsupport::archivePath(root, control)));
    EXPECT_TRUE(nothingInstalled());

    // Opened again, it asks again.
    page = open(false);
    AnswerWhenAsked again("cancel");
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    EXPECT_EQ(again.asked, 1);
}

TEST_F(UpdatePage, BackClosesThePageExceptDuringAndAfterTheInstallation) {
    const struct {
        update_firmware_process state;
        bool stays;
    } cases[] = {{UPDATE_CHECKING, false},     {UPDATE_DOWNLOAD_STARTED, false}, {UPDATE_DOWNLOADING, false},
                 {UPDATE_DOWNLOADED, false},   {UPDATE_DOWNLOAD_FAILED, false},  {UPDATE_LATEST, false},
                 {UPDATE_DECOMPRESSING, true}, {UPDATE_INSTALLING, true},        {UPDATE_INSTALLED, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        setState(c.state);
        QPointer<Update> page = open(false);
        tapBack(page);
        EXPECT_EQ(!page.isNull(), c.stays);
        EXPECT_EQ(state(), c.state);
        delete page;
    }
}

TEST_F(UpdatePage, WhileAPrintPageExistsItOnlySaysANewVersionIsFound) {
    ASSERT_TRUE(updateReady());
    openPrintPage();
    for (bool installWithoutAsking : {false, true}) {
        SCOPED_TRACE(installWithoutAsking);
        AnswerWhenAsked yes("ok");
        QPointer<Update> page = open(installWithoutAsking);
        tick(page);
        QTest::qWait(1200);  // a further tick of its own
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(message(page), kNewVersion);
        EXPECT_EQ(yes.asked, 0);
        EXPECT_EQ(state(), UPDATE_DOWNLOADED);
        EXPECT_TRUE(nothingInstalled());
        tapBack(page);
        EXPECT_TRUE(page.isNull());
    }
}

TEST_F(UpdatePage, APrintPageThatOpensAsTheUserSaysYesStopsTheInstallation) {
    ASSERT_TRUE(updateReady());
    // Queued like a slicer's print request, delivered while the page hands over.
    AnswerWhenAsked yes("ok", [this] {
        QMetaObject::invokeMethod(
            qApp, [this] { openPrintPage(); }, Qt::QueuedConnection);
    });
    QPointer<Update> page = open(false);
    ASSERT_TRUE(waitUntil([&] { return yes.asked == 1 && BuildPrint::instBuildPrint != nullptr; }));
    QTest::qWait(1200);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(message(page), kNewVersion);
    EXPECT_EQ(state(), UPDATE_DOWNLOADED);
    EXPECT_TRUE(nothingInstalled());
}

TEST_F(UpdatePage, ADownloadThatFailsVerificationShowsUpdateErrorAndBackCloses) {
    testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    control.md5Override = updatesim::md5Hex("another archive");
    testsupport::offerPackages(servers->first(), root, {control});
    QPointer<Update> page = open(false);
    startChecks();
    ASSERT_TRUE(waitUntil([&] { return message(page) == "Update Error"; }));
    EXPECT_EQ(state(), UPDATE_DOWNLOAD_FAILED);
    EXPECT_FALSE(polling(page));
    EXPECT_FALSE(shows(page, "progressBar"));
    EXPECT_FALSE(fs::exists(testsupport::archivePath(root, control)));
    tapBack(page);
    EXPECT_TRUE(page.isNull());
}

TEST_F(UpdatePage, AnInstallScriptThatFailsShowsUpdateErrorAndBackCloses) {
    testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    control.files["run.sh"] = testsupport::recordingScript(root, "control", 3);
    ASSERT_TRUE(updateReady({control}));
    QPointer<Update> page = open(true);
    ASSERT_TRUE(waitUntil([&] { return message(page) == "Update Error"; }));
    EXPECT_EQ(root.read("/ran.log"), "control\n");
    EXPECT_FALSE(shows(page, "updateOk"));
    tapBack(page);
    EXPECT_TRUE(page.isNull());
}

// The road a user takes: the page opened while the check runs follows it, the download shows its
// bar, the question is answered Yes, and the packages land in their version folders with their
// scripts run, after the status refresh stopped and the board's link closed.
TEST_F(UpdatePage, AnOfferedUpdateIsFoundDownloadedVerifiedAndInstalledFromThePage) {
    const testsupport::UpdatePackage kernel = testsupport::goodPackage(root, "kernel", "1.1.0");
    testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    // The script sees whether the board's terminal is still held by the program.
    control.files["run.sh"] = "#!/bin/sh\nls -l /proc/" + std::to_string(::getpid()) + "/fd > '" +
                              root.file("/fds.txt") + "'\n" + testsupport::recordingScript(root, "control");
    const auto archives = testsupport::offerPackages(servers->first(), root, {kernel, control});
    // The first archive comes slowly enough for the bar to be seen.
    Answer slow;
    slow.content = std::make_shared<const std::string>(archives.at("kernel"));
    slow.delay = 1500ms;
    servers->first().setAnswer("/files/kernel-1.1.0.tgz", slow);

    QPointer<Update> page = open(false);
    AnswerWhenAsked yes("ok");
    QStringList seen;
    bool barSeen = false;
    startChecks();
    ASSERT_TRUE(waitUntil(
        [&] {
            if (page.isNull()) return true;
            if (seen.isEmpty() || seen.last() != message(page)) seen << message(page);
            barSeen = barSeen || shows(page, "progressBar");
            return shows(page, "updateOk");
        },
        60s))
        << seen.join(" | ").toStdString();
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(barSeen);
    EXPECT_EQ(seen.first(), kChecking);
    EXPECT_THAT(seen, Contains("kernel downloading..."));
    EXPECT_EQ(seen.last(), kCompleted);
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(state(), UPDATE_INSTALLED);

    EXPECT_EQ(root.read("/ran.log"), "kernel\ncontrol\n");
    EXPECT_EQ(root.read("/opt/PROGRAM/kernel/1.1.0/bin/kernel.bin"), "kernel payload 1.1.0");
    EXPECT_EQ(root.read("/opt/PROGRAM/control/2.0.0/bin/control.bin"), "control payload 2.0.0");
    QString controlDir = QString::fromStdString(root.file("/opt/PROGRAM/control"));
    EXPECT_EQ(window->getLatestVersionNumber(controlDir), "2.0.0");
    EXPECT_FALSE(fs::exists(testsupport::archivePath(root, kernel)));
    EXPECT_FALSE(fs::exists(testsupport::archivePath(root, control)));
    EXPECT_FALSE(window->statusTimer->isActive());
    const std::string tty = fs::canonical(paths::motionBoardTty()).string();
    EXPECT_EQ(root.read("/fds.txt").find(tty), std::string::npos) << root.read("/fds.txt");
    EXPECT_FALSE(polling(page));
    // The completion tune, although the buzzer is switched off in the settings.
    EXPECT_TRUE(waitUntil([&] { return !root.read("/sys/class/pwm/pwmchip0/pwm1/period").empty(); }));

    // The page stays until the printer is restarted.
    tapBack(page);
    EXPECT_FALSE(page.isNull());
}

TEST_F(UpdatePage, OpenedByTheMainWindowAfterYesItInstallsWithoutAskingAgain) {
    ASSERT_TRUE(updateReady());
    AnswerWhenAsked yes("ok");
    QPointer<Update> page = open(true);
    tick(page);
    EXPECT_EQ(yes.asked, 0);
    EXPECT_EQ(state(), UPDATE_INSTALLED);
    EXPECT_EQ(root.read("/ran.log"), "control\n");
    ASSERT_TRUE(waitUntil([&] { return message(page) == kCompleted; }));
    EXPECT_TRUE(shows(page, "updateOk"));
}

// Answers that once ended the program, grew it without bound or carried its identity elsewhere: a
// failed check each, which the page shows as it shows any other.
TEST_F(UpdatePage, HostileCheckAnswersShowTheLatestVersion) {
    testsupport::PlainListener plain;
    const testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    const auto archives = testsupport::offerPackages(servers->second(), root, {control});
    servers->second().setAnswer(
        "/moved", Answer::json(updatesim::checkAnswer(
                      200, "m",
                      {{"ControlPackage", "2.0.0", servers->second().url("/files/control-2.0.0.tgz"),
                        updatesim::md5Hex(archives.at("control"))}})));
    servers->second().setAnswer("/update", Answer::json(updatesim::checkAnswer(200, "m", {})));
    const std::vector<testsupport::HostileAnswer> cases =
        testsupport::hostileCheckAnswers(servers->second().url("/moved"), plain.url());
    servers->first().setAnswer("/update", cases[0].answer);
    startChecks();
    ASSERT_TRUE(settlesIn(UPDATE_LATEST));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        servers->first().setAnswer("/update", c.answer);
        const size_t checksBefore = servers->first().requests("/update").size();
        setState(UPDATE_LATEST);
        QPointer<Update> page = open(false);
        tick(page);  // asks for a fresh check
        ASSERT_TRUE(servers->first().waitForRequests("/update", checksBefore + 1, 30s));
        EXPECT_TRUE(waitUntil([&] { return message(page) == "It's the latest version."; }));
        delete page;
    }
    EXPECT_TRUE(servers->second().requests("/moved").empty());
    EXPECT_TRUE(servers->second().requests("/files/control-2.0.0.tgz").empty());
    EXPECT_FALSE(plain.connected());
}

TEST_F(UpdatePage, AnArchiveAnnouncingMoreThanTheDiskHoldsShowsUpdateError) {
    const testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    const auto archives = testsupport::offerPackages(servers->first(), root, {control});
    Answer huge;
    huge.content = std::make_shared<const std::string>(archives.at("control"));
    huge.announcedLength = 10000000000000LL;  // 10^13 bytes
    servers->first().setAnswer("/files/control-2.0.0.tgz", huge);
    startChecks();
    ASSERT_TRUE(settlesIn(UPDATE_DOWNLOAD_FAILED));
    EXPECT_EQ(servers->first().requests("/files/control-2.0.0.tgz").size(), 1u);  // not 50 attempts
    // Opened now, the page asks again, and shows the same outcome.
    QPointer<Update> page = open(false);
    ASSERT_TRUE(waitUntil([&] { return message(page) == "Update Error"; }));
    EXPECT_EQ(servers->first().requests("/files/control-2.0.0.tgz").size(), 2u);
    EXPECT_FALSE(fs::exists(testsupport::archivePath(root, control)));
    EXPECT_FALSE(fs::exists(testsupport::archivePath(root, control) + ".part"));
}

// Packages built to do harm: the installation the user agreed to ends in "Update Error" in
// bounded time, with nothing installed, nothing run, nothing written outside the program's
// folders, and the board's link usable again.
TEST_F(UpdatePage, AHostilePackageShowsUpdateErrorAndInstallsNothing) {
    const std::string outside = root.file("/outside");
    bool first = true;
    for (const testsupport::HostilePackage& hostile : testsupport::hostilePackages(root, outside)) {
        SCOPED_TRACE(hostile.what);
        testsupport::resetOutside(outside);
        testsupport::offerPackages(servers->first(), root, {hostile.package});
        // One check for each: the first at the start of the checks, then as the page asks.
        if (first) {
            startChecks();
            first = false;
        } else {
            manager->setCheckUpdateStatus(true);
            setState(UPDATE_CHECKING);
        }
        ASSERT_TRUE(settlesIn(UPDATE_DOWNLOADED));
        QPointer<Update> page = open(true);
        ASSERT_TRUE(waitUntil([&] { return page.isNull() || message(page) == "Update Error"; }, 60s));
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(state(), UPDATE_DOWNLOAD_FAILED);
        EXPECT_FALSE(root.exists("/ran.log"));
        EXPECT_FALSE(root.exists("/opt/PROGRAM/control/2.0.0"));
        EXPECT_FALSE(root.exists("/opt/PROGRAM/control/temp"));
        EXPECT_EQ(testsupport::pathsBelow(outside), std::vector<std::string>{outside + "/hostname"});
        EXPECT_EQ(root.read("/outside/hostname"), "printer\n");
        EXPECT_TRUE(heldOpen(paths::motionBoardTty()));
        tapBack(page);
        EXPECT_TRUE(page.isNull());
    }
}

// While the scripts run, a slicer's commands get their usual answers, and the board, which a
// script may be programming, receives none of them.
TEST_F(UpdatePage, ASlicerExchangeDuringTheInstallationNeverReachesTheBoard) {
    testsupport::UpdatePackage control = testsupport::goodPackage(root, "control", "2.0.0");
    // Waits for the slicer's turn.
    control.files["run.sh"] = testsupport::blockingScript(root, "control");
    ASSERT_TRUE(updateReady({control}));
    SlicerSettings settings;
    settings.jobPort = 0;
    settings.discoveryPort = 0;
    settings.discoveryInterface = "lo";
    window->slicerServer->setSettings(settings);
    window->OrbweavePrintDeviceInit();  // as at the first connection
    ASSERT_TRUE(waitUntil([&] { return window->slicerServer->jobPort() != 0; }));
    const uint16_t port = window->slicerServer->jobPort();

    size_t framesAtTheScript = 0;
    size_t framesAfterTheSlicer = 0;
    std::vector<std::string> answers;
    std::thread slicer([&] {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!root.exists("/started") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        framesAtTheScript = board->frames().size();
        testsupport::SlicerClient client("127.0.0.1", port);
        for (const char* command : {"~M601\r\n", "~M114\r\n", "~G1 X10 Y10 F3000\r\n", "~M104 S200\r\n",
                                    "~M140 S60\r\n", "~M114\r\n"})
            answers.push_back(client.command(command));
        std::this_thread::sleep_for(300ms);
        framesAfterTheSlicer = board->frames().size();
        root.write("/release", "");
    });
    QPointer<Update> page = open(true);
    const bool completed = waitUntil([&] { return !page.isNull() && message(page) == kCompleted; }, 60s);
    slicer.join();
    ASSERT_TRUE(completed);
    ASSERT_TRUE(root.exists("/started"));
    EXPECT_EQ(framesAfterTheSlicer, framesAtTheScript);
    EXPECT_EQ(board->frames().size(), framesAtTheScript);
    ASSERT_EQ(answers.size(), 6u);
    for (const std::string& answer : answers) EXPECT_THAT(answer, testing::EndsWith("ok\r\n"));
    EXPECT_EQ(root.read("/ran.log"), "control\n");
}

}  // namespace
