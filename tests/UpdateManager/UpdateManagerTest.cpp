// The update manager on a temporary root against two fake servers: check, download, verification
// and installation, and what it refuses.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "UpdateManager/UpdateManager.h"
#include "tests/support/Probes.h"
#include "tests/support/TempRoot.h"
#include "tests/support/UpdatePackages.h"
#include "tests/support/UpdateServers.h"
#include "updatesim/Offers.h"

namespace fs = std::filesystem;
using updatesim::Answer;

namespace {

// Upper bound for each wait on a server or on the check thread. The waits poll and return early,
// so a passing test never spends it in full.
constexpr auto kWait = std::chrono::seconds(30);

using testsupport::blockingScript;
using testsupport::buildArchive;
using testsupport::goodPackage;
using testsupport::md5ListFor;
using testsupport::recordingScript;
using Package = testsupport::UpdatePackage;

// Fixture for one manager against two servers. A test first sets what the servers answer, then
// calls start(), waits in settled() until the check has ended, and only then looks at files,
// requests and counters or begins the installation on its own thread. Members are destroyed in
// reverse order, so the manager goes before the servers it talks to.
class Manager : public ::testing::Test {
protected:
    // Declared before the servers, because they are constructed from its path.
    testsupport::TempRoot root;
    testsupport::UpdateServers servers{root.path()};
    updatesim::FakeUpdateServer& server = servers.first();
    // Null until start() or the test builds it; state() and settled() dereference it without a
    // check.
    std::unique_ptr<UpdateManager> manager;
    // The counters are atomic because the lambdas in start() are connected without a receiver
    // object, so they run directly on whichever thread emits, while the test thread reads them.
    std::atomic<int> found{0};
    std::atomic<int> latest{0};
    std::atomic<int> completed{0};
    std::map<std::string, std::string> archives;  // kind -> archive content

    void SetUp() override {
        // The mirror succeeds without packages, so the first server's answer is the one kept.
        servers.second().setAnswer("/update", Answer::json(updatesim::checkAnswer(200, "m", {})));
        for (auto* s : {&servers.first(), &servers.second()})
            s->setAnswer("/download/feedback", Answer::json(updatesim::feedbackAnswer()));
    }

    // The first server offers the packages, each archive under /files/<kind>-<version>.tgz.
    void offer(const std::vector<Package>& packages, const std::string& session = "sess-1") {
        // Keeps the served bytes by kind, so that a test can compare them with the file on disk or
        // place them there beforehand. A second call replaces the whole map.
        archives = testsupport::offerPackages(server, root, packages, session);
    }
    // Changes only the answer to the check. No archive is put on the server, and the text need not
    // be a valid offer.
    void offerRaw(const std::string& answer) { server.setAnswer("/update", Answer::json(answer)); }

    // The signals are connected and the versions handed over before the thread starts, so the
    // first check can't emit unheard. The versions after the serial number are kernel, control,
    // library and software. Tests that start repeatedly call manager.reset() first, since the
    // assignment here would destroy the old manager only after the new one was built.
    void start(current_version cv = {"SN-1", "1.0.0", "1.2.0", "1.0.0", "1.1.3"}) {
        manager = std::make_unique<UpdateManager>();
        QObject::connect(manager.get(), &UpdateManager::sig_findNewVersion, [this] { ++found; });
        QObject::connect(manager.get(), &UpdateManager::sig_isTheLatestVersion, [this] { ++latest; });
        QObject::connect(manager.get(), &UpdateManager::sig_upgradeCompleted, [this] { ++completed; });
        manager->checkUpdate(cv);
        manager->startCheckUpdatePthread();
    }

    update_firmware_process state() {
        update_firmware_process s;
        manager->getCurrentFirmwareUpdateProcess(s);
        return s;
    }
    // Waits for one of the states that end a check, and for the signal that the check thread
    // emits just after it sets "latest" or "downloaded".
    update_firmware_process settled() {
        // Waiting for the counter as well as the state closes the gap between the two: a test that
        // saw UPDATE_DOWNLOADED and read found at once could still get 0. A failed download has no
        // counter here, so its state alone ends the wait. The counters are not cleared, so a
        // second wait on the same manager needs the state moved away from the old outcome first.
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        for (;;) {
            const update_firmware_process s = state();
            const bool ended = (s == UPDATE_LATEST && latest > 0) || (s == UPDATE_DOWNLOADED && found > 0) ||
                               s == UPDATE_DOWNLOAD_FAILED;
            // At the deadline the current state is returned as it is, so a stuck check shows up as
            // a wrong state in the caller's assertion instead of a hang.
            if (ended || std::chrono::steady_clock::now() > deadline) return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    size_t fileRequests() {
        size_t n = 0;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "/files/a.tgz" counts, "/update" and "/download/feedback" don't. A request
        // answered with an error counts too.
        for (const auto& r : server.requests())
            if (r.path.rfind("/files/", 0) == 0) ++n;
        return n;
    }
    std::string kindDir(const std::string& kind) { return root.file("/opt/PROGRAM/" + kind); }
    std::string archivePath(const Package& p) { return testsupport::archivePath(root, p); }
};

}  // namespace

TEST_F(Manager, BuildsItsFoldersAndStartsNoThreadByItself) {
    manager = std::make_unique<UpdateManager>();
    for (const char* kind : {"kernel", "control", "library", "software"})
        EXPECT_TRUE(fs::is_directory(kindDir(kind)));
    // A new manager reports UPDATE_CHECKING although nothing is running. settled() relies on this,
    // as a fresh manager never looks finished before its first check.
    EXPECT_EQ(state(), UPDATE_CHECKING);
    manager.reset();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Manager, FindsDownloadsVerifiesAndInstallsInKindOrder) {
    const Package kernel = goodPackage(root, "kernel", "1.1.0");
    const Package control = goodPackage(root, "control", "2.0.0");
    // Offered with control first, while the log further down must read kernel first: the order of
    // installation comes from the kind, not from the offer.
    offer({control, kernel});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    EXPECT_EQ(found, 1);

    const auto checks = server.requests("/update");
    ASSERT_EQ(checks.size(), 1u);
    const Json::Value body = updatesim::parseJson(checks[0].body);
    EXPECT_EQ(body["SN"], "SN-1");
    EXPECT_EQ(body["PID"], "1001");
    EXPECT_EQ(body["Name"], "Vimor");
    EXPECT_EQ(body["OEMName"], "None");
    EXPECT_EQ(body["VID"].asString().size(), 4u);
    // The control version is the third value of the default in start(), which shows that each
    // version reaches its own field.
    EXPECT_EQ(body["ControlVersion"]["Version"], "1.2.0");
    EXPECT_EQ(body["SoftwareVersion"]["Version"], "1.1.3");
    // The session of the offer comes back as a cookie on the archive request.
    EXPECT_EQ(server.requests("/files/kernel-1.1.0.tgz").at(0).header("cookie"), "SessionID=sess-1");
    // Two archives were fetched, so two feedback posts are due. They are waited for, because the
    // state may settle before the last one arrives.
    ASSERT_TRUE(server.waitForRequests("/download/feedback", 2, kWait));
    EXPECT_EQ(testsupport::readFile(archivePath(control)), archives["control"]);

    // Runs on the test thread and returns after the scripts have ended, so the log and the folders
    // can be read straight away.
    ASSERT_EQ(manager->startInstallUpdatePackets(), 0);
    EXPECT_EQ(state(), UPDATE_INSTALLED);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(root.read("/ran.log"), "kernel\ncontrol\n");
    EXPECT_EQ(root.read("/opt/PROGRAM/control/2.0.0/bin/control.bin"), "control payload 2.0.0");
    EXPECT_TRUE(fs::exists(kindDir("kernel") + "/1.1.0/md5sum.list"));
    // Success removes the archives and the temp folder; after a failed package check the archives
    // stay.
    EXPECT_FALSE(fs::exists(archivePath(control)));
    EXPECT_FALSE(fs::exists(archivePath(kernel)));
    EXPECT_FALSE(fs::exists(kindDir("control") + "/temp"));
}

TEST_F(Manager, AnIntactArchiveFromAnEarlierRunIsNotFetchedAgain) {
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({control});
    // Placed before the start, under the name the download would use, and after offer(), which
    // fills the map the content is taken from.
    testsupport::writeFile(archivePath(control), archives["control"]);
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(fileRequests(), 0u);
    // Feedback belongs to a download, so an archive that was already there causes none, although
    // the update is still announced as found.
    EXPECT_TRUE(server.requests("/download/feedback").empty());
}

TEST_F(Manager, ADamagedArchiveIsDeletedAndFetchedAgain) {
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({control});
    // This content can't match the offered MD5, so the file has to be fetched once and end up with
    // the served bytes.
    testsupport::writeFile(archivePath(control), "half an archive");
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    EXPECT_EQ(fileRequests(), 1u);
    EXPECT_EQ(testsupport::readFile(archivePath(control)), archives["control"]);
}

TEST_F(Manager, AnUpperCaseMd5NeverMatchesSoTheDownloadFails) {
    Package control = goodPackage(root, "control", "2.0.0");
    const std::string content = buildArchive(root, control);
    std::string upper = updatesim::md5Hex(content);
    // The digest is the right one except for the case of its letters, so only a case-sensitive
    // comparison can refuse it. The cast is needed because toupper is undefined for negative char
    // values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    control.md5Override = upper;
    offer({control});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOAD_FAILED);
    EXPECT_EQ(found, 0);
    // A mismatch is final: the archive is fetched once, not again in the hope of a better copy.
    EXPECT_EQ(fileRequests(), 1u);
    EXPECT_FALSE(fs::exists(archivePath(control)));
}

TEST_F(Manager, AFailedDownloadEndsInDownloadFailed) {
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({control});
    // Set after offer(), which puts the real archive under this path and would replace the 404.
    server.setAnswer("/files/control-2.0.0.tgz", Answer::json("gone", 404));
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOAD_FAILED);
    EXPECT_FALSE(fs::exists(archivePath(control)));
}

TEST_F(Manager, VersionTextsAreReadAsThreeNumbers) {
    offerRaw(updatesim::checkAnswer(200, "s", {}));
    start({"SN-1", "2.1", "x.1.2", "1.2.3.4", ""});
    ASSERT_EQ(settled(), UPDATE_LATEST);
    EXPECT_EQ(latest, 1);
    const Json::Value body = updatesim::parseJson(server.requests("/update").at(0).body);
    EXPECT_EQ(body["KernelVersion"]["Version"], "2.1.0");
    EXPECT_EQ(body["ControlVersion"]["Version"], "0.1.2");
    EXPECT_EQ(body["LibraryVersion"]["Version"], "1.2.3");
    EXPECT_EQ(body["SoftwareVersion"]["Version"], "0.0.0");
    EXPECT_EQ(body["HardwareVersion"]["Version"], "1.0.0");
}

TEST_F(Manager, AFailedCheckCountsAsTheLatestVersion) {
    offerRaw("{\"ErrorCode\":503,\"Message\":\"busy\"}");
    // The mirror has to fail too, as its answer from SetUp is a successful check without packages
    // and would lead to the same state by another road.
    servers.second().setAnswer("/update", Answer::json("{\"ErrorCode\":503}"));
    start();
    ASSERT_EQ(settled(), UPDATE_LATEST);
    EXPECT_EQ(latest, 1);
}

TEST_F(Manager, PackagesWithAnUnsafeVersionOrArchiveNameAreNotOffered) {
    const std::string md5 = updatesim::md5Hex("x");
    // The first four cases spoil the version, the others the last part of the address, which names
    // the archive: empty, a parent folder, the unpacking folder's name, a name like a version
    // folder, and a control character. An offered version must be exactly three numbers, so "1.2"
    // is refused here although an installed "1.2" is read as 1.2.0.
    struct Case {
        const char* version;
        std::string url;
    } cases[] = {
        {"1.2", server.url("/files/a.tgz")},
        {"1.2.3a", server.url("/files/a.tgz")},
        {"1.2.3.4", server.url("/files/a.tgz")},
        {"../1.2.3", server.url("/files/a.tgz")},
        {"2.0.0", server.url("/files/")},
        {"2.0.0", server.url("/files/..")},
        {"2.0.0", server.url("/files/temp")},
        {"2.0.0", server.url("/files/1.2.3")},
        {"2.0.0", server.url("/files/a\u0001.tgz")},
    };
    for (const Case& c : cases) {
        // The MD5 is well formed, so only the version or the name can be the reason for refusing
        // the package.
        offerRaw(updatesim::checkAnswer(200, "s", {{"ControlPackage", c.version, c.url, md5}}));
        // Each case gets a new manager. It begins at UPDATE_CHECKING, so the count of latest left
        // by the case before can't end the wait early.
        manager.reset();
        start();
        EXPECT_EQ(settled(), UPDATE_LATEST) << c.version << " " << c.url;
    }
    // Checked once after the loop, as the server's request list and the counter add up over all
    // cases.
    EXPECT_EQ(fileRequests(), 0u);
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(fs::is_empty(kindDir("control")));
}

TEST_F(Manager, ASessionIdWithLineBreaksIsNotSentAndTheDownloadFails) {
    const Package control = goodPackage(root, "control", "2.0.0");
    // Written into the cookie header as it stands, this text would end the line and begin a header
    // of its own.
    offer({control}, "abc\r\nX-Injected: 1");
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOAD_FAILED);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(state(), UPDATE_DOWNLOAD_FAILED);  // nothing overwrites the outcome
    // The failure comes before the request: the archive is not even asked for without the cookie.
    EXPECT_EQ(fileRequests(), 0u);
}

TEST_F(Manager, TheUpdatePageCanAskForACheckAtTheNextTick) {
    offerRaw(updatesim::checkAnswer(200, "s", {}));
    start();
    ASSERT_EQ(settled(), UPDATE_LATEST);
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({control});
    // The first call asks for the check, the second takes the state away from UPDATE_LATEST. With
    // the old state and latest already at 1, settled() would return at once. Waiting for the
    // second request proves that a new check really ran.
    manager->setCheckUpdateStatus(true);
    manager->setCurrentFirmwareUpdateProcess(UPDATE_CHECKING);
    ASSERT_TRUE(server.waitForRequests("/update", 2, kWait));
    EXPECT_EQ(settled(), UPDATE_DOWNLOADED);
    EXPECT_EQ(found, 1);
}

TEST_F(Manager, NothingIsInstalledWhileNoUpdateIsReady) {
    manager = std::make_unique<UpdateManager>();
    // A refusal for lack of an update returns -1 but leaves the state alone, unlike an
    // installation that fails, which sets UPDATE_DOWNLOAD_FAILED.
    EXPECT_EQ(manager->startInstallUpdatePackets(), -1);
    EXPECT_EQ(state(), UPDATE_CHECKING);
    EXPECT_EQ(completed, 0);
}

TEST_F(Manager, AnExistingVersionFolderIsReplacedByTheNewContent) {
    const Package control = goodPackage(root, "control", "2.0.0");
    // The folder of the offered version already holds a file the package lacks, so merging the two
    // would leave old.txt behind. The neighbouring version must not be touched.
    root.write("/opt/PROGRAM/control/2.0.0/old.txt", "old");
    root.write("/opt/PROGRAM/control/1.2.0/kept.txt", "kept");
    offer({control});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    ASSERT_EQ(manager->startInstallUpdatePackets(), 0);
    EXPECT_FALSE(root.exists("/opt/PROGRAM/control/2.0.0/old.txt"));
    EXPECT_TRUE(root.exists("/opt/PROGRAM/control/2.0.0/run.sh"));
    EXPECT_TRUE(root.exists("/opt/PROGRAM/control/1.2.0/kept.txt"));
}

// Every way a package can fail its check: the installation stops before any version folder or
// script, and every archive stays for the next attempt.
TEST_F(Manager, APackageThatFailsItsCheckInstallsNothing) {
    // Each case starts from a good control package and changes one thing in it.
    struct Case {
        const char* what;
        std::function<void(const testsupport::TempRoot&, Package&)> spoil;
    } cases[] = {
        {"a file differs",
         [](const testsupport::TempRoot&, Package& p) {
             // The list is taken before the file changes, so it still holds the MD5 of the
             // original content. The other way round the package would be valid.
             p.list = md5ListFor(p.files);
             p.files["bin/control.bin"] = "tampered";
         }},
        {"a listed file is missing",
         [](const testsupport::TempRoot&, Package& p) {
             // Lines have the md5sum form: the digest, two spaces, the path. The archive holds no
             // bin/extra.
             p.list = md5ListFor(p.files) + updatesim::md5Hex("x") + "  bin/extra\n";
         }},
        {"no md5sum.list", [](const testsupport::TempRoot&, Package& p) { p.list = "-"; }},
        {"a path climbs out",
         [](const testsupport::TempRoot&, Package& p) {
             p.list = md5ListFor(p.files) + updatesim::md5Hex("x") + "  ../../x\n";
         }},
        {"an absolute path",
         [](const testsupport::TempRoot& r, Package& p) {
             // The file exists and its MD5 is correct, so only the absolute path itself can fail
             // the check.
             r.write("/abs", "x");
             p.list = md5ListFor(p.files) + updatesim::md5Hex("x") + "  " + r.file("/abs") + "\n";
         }},
        {"run.sh not listed",
         [](const testsupport::TempRoot&, Package& p) {
             // Everything listed is intact here. The package must still fail, because its script
             // would run unverified.
             std::map<std::string, std::string> without = p.files;
             without.erase("run.sh");
             p.list = md5ListFor(without);
         }},
        {"not an archive tar can unpack",
         [](const testsupport::TempRoot&, Package& p) { p.rawArchive = "this is not gzip data at all"; }},
    };
    // And packages built to do harm: each fails in bounded time and writes nothing outside.
    const std::string outside = root.file("/outside");
    std::vector<testsupport::HostilePackage> spoilt = testsupport::hostilePackages(root, outside);
    for (const Case& c : cases) {
        // The good package is stored first and then spoilt in place, through a reference used
        // before the next push_back could move the elements.
        spoilt.push_back({c.what, goodPackage(root, "control", "2.0.0")});
        c.spoil(root, spoilt.back().package);
    }
    for (const testsupport::HostilePackage& c : spoilt) {
        SCOPED_TRACE(c.what);
        // The old manager goes before its folders are removed; start() builds a new one, which
        // creates them again.
        manager.reset();
        fs::remove_all(root.file("/opt"));
        fs::remove(root.file("/ran.log"));
        testsupport::resetOutside(outside);
        const Package kernel = goodPackage(root, "kernel", "1.1.0");
        const Package& control = c.package;
        // A good kernel package stands before the bad one. That its folder and script don't appear
        // either shows that every package is checked before the first is installed.
        offer({kernel, control});
        start();
        // The download succeeds even for a spoilt package, because the offered MD5 covers the
        // archive as served. The fault only comes to light in the installation.
        ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
        EXPECT_EQ(manager->startInstallUpdatePackets(), -1);
        EXPECT_EQ(state(), UPDATE_DOWNLOAD_FAILED);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(root.exists("/ran.log"));
        for (const char* dir : {"kernel/1.1.0", "control/2.0.0", "kernel/temp", "control/temp"})
            EXPECT_FALSE(root.exists(std::string("/opt/PROGRAM/") + dir)) << dir;
        EXPECT_TRUE(fs::exists(archivePath(kernel)));
        EXPECT_TRUE(fs::exists(archivePath(control)));
        EXPECT_EQ(testsupport::pathsBelow(outside), std::vector<std::string>{outside + "/hostname"});
        EXPECT_EQ(root.read("/outside/hostname"), "printer\n");
    }
}

TEST_F(Manager, AFailingOrUnstartableScriptIsAnErrorAndStopsTheLaterOnes) {
    Package kernel = goodPackage(root, "kernel", "1.1.0");
    // This script writes its line and then fails, so the log shows that it ran and that control's
    // never did.
    kernel.files["run.sh"] = recordingScript(root, "kernel", 3);
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({kernel, control});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    EXPECT_EQ(manager->startInstallUpdatePackets(), -1);
    EXPECT_EQ(state(), UPDATE_DOWNLOAD_FAILED);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(root.read("/ran.log"), "kernel\n");
}

TEST_F(Manager, AScriptThatCannotRunIsAnError) {
    Package control = goodPackage(root, "control", "2.0.0");
    // The package passes its check, but its script can't be started. That must count as a failure
    // as well, with nothing in the log.
    control.executable = false;
    offer({control});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    EXPECT_EQ(manager->startInstallUpdatePackets(), -1);
    EXPECT_EQ(state(), UPDATE_DOWNLOAD_FAILED);
    EXPECT_FALSE(root.exists("/ran.log"));
}

// The archives are made by someone else (tests/support/UpdatePackages.cpp names an owner of its
// own); run as root, as on the board, tar would hand that owner the installed files.
TEST_F(Manager, AnUnpackedFileBelongsToWhoeverRunsTheInstallation) {
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({control});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    ASSERT_EQ(manager->startInstallUpdatePackets(), 0);
    struct stat st {};
    ASSERT_EQ(::stat(root.file("/opt/PROGRAM/control/2.0.0/bin/control.bin").c_str(), &st), 0);
    // New files get the effective user of the process that creates them, so any other owner would
    // have come from the archive.
    EXPECT_EQ(st.st_uid, ::geteuid());
}

// Answers that once ended the process, grew it or carried its identity elsewhere are failed
// checks: the state is "latest", and the manager goes on.
TEST_F(Manager, HostileCheckAnswersCountAsTheLatestVersion) {
    // The mirror offers a package where the redirect points, nothing to our own request.
    const Package control = goodPackage(root, "control", "2.0.0");
    archives = testsupport::offerPackages(servers.second(), root, {control});
    servers.second().setAnswer(
        "/moved", Answer::json(updatesim::checkAnswer(
                      200, "m",
                      {{"ControlPackage", "2.0.0", servers.second().url("/files/control-2.0.0.tgz"),
                        updatesim::md5Hex(archives["control"])}})));
    // After offerPackages, which sets this same path to the offer. The package can then be found
    // only by following the redirect to /moved.
    servers.second().setAnswer("/update", Answer::json(updatesim::checkAnswer(200, "m", {})));
    testsupport::PlainListener plain;
    for (const auto& hostile :
         testsupport::hostileCheckAnswers(servers.second().url("/moved"), plain.url())) {
        SCOPED_TRACE(hostile.what);
        server.setAnswer("/update", hostile.answer);
        // Destroyed before the counter is cleared, so that the old check thread can't raise it
        // again afterwards.
        manager.reset();
        latest = 0;
        start();
        ASSERT_EQ(settled(), UPDATE_LATEST);
        EXPECT_EQ(latest, 1);
    }
    // Neither the redirect's target, nor the archive behind it, nor the plain listener may have
    // been contacted in any of the cases.
    EXPECT_TRUE(servers.second().requests("/moved").empty());
    EXPECT_TRUE(servers.second().requests("/files/control-2.0.0.tgz").empty());
    EXPECT_FALSE(plain.connected());
}

TEST_F(Manager, AnArchiveAnnouncingMoreThanTheDiskHoldsFailsTheDownloadAtOnce) {
    const Package control = goodPackage(root, "control", "2.0.0");
    offer({control});
    Answer huge;
    // The body is the genuine archive with the right MD5; only the announced length of 10^13 bytes
    // is out of proportion.
    huge.content = std::make_shared<const std::string>(archives["control"]);
    huge.announcedLength = 10000000000000LL;
    server.setAnswer("/files/control-2.0.0.tgz", huge);
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOAD_FAILED);
    // One request means no retry, and the missing .part file means that no partial download is
    // left behind.
    EXPECT_EQ(fileRequests(), 1u);
    EXPECT_FALSE(fs::exists(archivePath(control)));
    EXPECT_FALSE(fs::exists(archivePath(control) + ".part"));
}

// The installation works on the packages it was handed, whatever a check answering meanwhile
// writes for the next one.
TEST_F(Manager, ACheckAnsweringDuringTheInstallationChangesNothingOfIt) {
    Package control = goodPackage(root, "control", "2.0.0");
    // This script creates /started and then waits for /release, which holds the installation open
    // while the second check runs.
    control.files["run.sh"] = blockingScript(root, "control");
    control.list.clear();
    offer({control});
    start();
    ASSERT_EQ(settled(), UPDATE_DOWNLOADED);
    // A thread of its own is needed because startInstallUpdatePackets blocks the test thread until
    // the script ends. The deadline keeps it from waiting for ever if the script never starts.
    std::thread meanwhile([&] {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!root.exists("/started") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        offer({goodPackage(root, "kernel", "3.0.0"), goodPackage(root, "library", "3.0.0")}, "sess-2");
        manager->setCheckUpdateStatus(true);
        // A request for the library archive proves that the second answer was taken over and its
        // packages are being fetched. Only then, after a short pause, may the script finish.
        server.waitForRequests("/files/library-3.0.0.tgz", 1, kWait);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        root.write("/release", "");
    });
    const int installed = manager->startInstallUpdatePackets();
    // Joined before the first assertion and with the result kept aside, since leaving the test
    // with a joinable thread would end the program.
    meanwhile.join();
    EXPECT_EQ(installed, 0);
    EXPECT_EQ(root.read("/ran.log"), "control\n");
    EXPECT_TRUE(root.exists("/opt/PROGRAM/control/2.0.0/run.sh"));
    // The second offer was downloaded during the installation, yet only the package that was ready
    // at its start is installed.
    EXPECT_FALSE(root.exists("/opt/PROGRAM/kernel/3.0.0"));
    EXPECT_FALSE(root.exists("/opt/PROGRAM/library/3.0.0"));
}
