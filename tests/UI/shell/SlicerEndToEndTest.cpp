// The whole program in a network namespace of its own, as on the printer: its Wi-Fi interface is
// wlan0 (one end of a veth pair, 10.10.100.5/24), the slicer sits on the other end (10.10.100.6),
// Wi-Fi tools and ping are fakes first on PATH, the board is the simulator. The slicer finds the
// printer by discovery, connects, uploads a sliced file, starts it with "M23", and pauses, resumes
// and cancels the print that streams to the board.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "tests/UI/support/ShellTestSupport.h"
#include "tests/support/FakeTools.h"
#include "tests/support/FakeWifi.h"
#include "tests/support/Simulator.h"
#include "tests/support/SlicerClient.h"
#include "tests/support/TempRoot.h"
#include "tests/support/UdpProbe.h"
#include "tools/ProcessRunner.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

const std::string kFixture = std::string(PRINTER_FIXTURES_DIR) + "/cube20.gcode";
const char* const kPrinterAddress = "10.10.100.5";
const char* const kSlicerAddress = "10.10.100.6";
// The file's first move, and its moves that extrude: the lines that show the job streaming.
const char* const kFirstMove = "G1 X84.915 Y85.753 F7800.000";

size_t extrudingMoves(const std::vector<std::string>& frames) {
    return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [](const std::string& f) {
        return f.rfind("G1 X", 0) == 0 && f.find(" E") != std::string::npos;
    }));
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::seconds timeout) {
    for (auto end = std::chrono::steady_clock::now() + timeout; !condition();) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool ip(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"ip"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    tools::ProcessOptions quiet;
    quiet.captureOutput = true;
    return tools::runProcess(argv, quiet).ok();
}

// A network namespace with a veth pair inside it, removed again at the end. enter() moves the
// calling thread into it until the namespace is destroyed.
class NetworkNamespace {
public:
    NetworkNamespace() : name_("slicer-e2e-" + std::to_string(::getpid())) {
        if (::access(("/run/netns/" + name_).c_str(), F_OK) == 0)
            ip({"netns", "del", name_});  // left by a killed run
        ready_ = ip({"netns", "add", name_}) && ip({"-n", name_, "link", "set", "lo", "up"}) &&
                 ip({"-n", name_, "link", "add", "wlan0", "type", "veth", "peer", "name", "slicer0"}) &&
                 ip({"-n", name_, "addr", "add", std::string(kPrinterAddress) + "/24", "dev", "wlan0"}) &&
                 ip({"-n", name_, "addr", "add", std::string(kSlicerAddress) + "/24", "dev", "slicer0"}) &&
                 ip({"-n", name_, "link", "set", "wlan0", "up"}) &&
                 ip({"-n", name_, "link", "set", "slicer0", "up"});
    }
    ~NetworkNamespace() {
        if (home_ >= 0) {
            ::setns(home_, CLONE_NEWNET);
            ::close(home_);
        }
        ip({"netns", "del", name_});
    }
    bool ready() const { return ready_; }
    const std::string& name() const { return name_; }

    bool enter() {
        home_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const int fd = ::open(("/run/netns/" + name_).c_str(), O_RDONLY | O_CLOEXEC);
        const bool entered = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0;
        if (fd >= 0) ::close(fd);
        // Both ends are local addresses here: a datagram from the slicer's end arriving on wlan0 would
        // otherwise be dropped as a martian.
        for (const char* setting :
             {"/proc/sys/net/ipv4/conf/all/rp_filter", "/proc/sys/net/ipv4/conf/wlan0/rp_filter"})
            testsupport::writeFile(setting, "0");
        testsupport::writeFile("/proc/sys/net/ipv4/conf/wlan0/accept_local", "1");
        return entered;
    }

private:
    std::string name_;
    bool ready_ = false;
    int home_ = -1;
};

class SlicerEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root for its network namespace";
        if (!ip({"-V"})) GTEST_SKIP() << "needs the ip tool";
        shelltest::app();
        shelltest::prepareRoot(root);
        root.write("/opt/PROGRAM/config/config.json",
                   "{ \"general\" : { \"buzzerStatus\" : false, \"printerLanguage\" : \"english\" },"
                   " \"network\" : { \"wifiStationStatus\" : true, \"wifiHotspotStatus\" : false } }\n");
        root.mkdirs("/data");
        wifi = std::make_unique<testsupport::FakeWifi>(root);
        testsupport::installFakeTool(root,
                                     {"ping", "5 packets transmitted, 5 received, 0% packet loss\n", 0, 0});
        // Already at the job's temperatures, so the print page streams without a long heat-up.
        testsupport::SimulatorOptions hot;
        hot.nozzle = 205;
        hot.bed = 58;
        // Moves ten times as fast as their feed rates say, so the job streams quickly.
        hot.extraArgs = {"--motion-speed", "10"};
        board = std::make_unique<testsupport::Simulator>(root, hot);
        ASSERT_TRUE(network.ready());
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }
    void startProgram() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("PRINTER_WIFI_IFACE");
        // The update check starts with the server: its servers are a closed port on loopback.
        environment.insert("PRINTER_UPDATE_SERVERS", "https://127.0.0.1:9 https://127.0.0.1:9");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(
            "ip", {"netns", "exec", QString::fromStdString(network.name()), PRINTER_UI_BINARY, "-1", "-D"});
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    testsupport::TempRoot root;
    std::unique_ptr<testsupport::FakeWifi> wifi;  // the wireless tools, never this machine's
    std::unique_ptr<testsupport::Simulator> board;
    NetworkNamespace network;
    QProcess program;
};

TEST_F(SlicerEndToEnd, ASlicerFindsThePrinterUploadsAFileAndPrintsItOnTheBoard) {
    startProgram();
    ASSERT_TRUE(network.enter());

    // The server starts once wlan0 has its address and a ping answered: ask until it replies.
    std::optional<std::vector<unsigned char>> reply;
    for (auto end = std::chrono::steady_clock::now() + 60s; !reply && std::chrono::steady_clock::now() < end;)
        reply = testsupport::askDiscovery(kSlicerAddress, 19000, "discover", 500ms);
    ASSERT_TRUE(reply) << "no discovery reply";
    ASSERT_EQ(reply->size(), 140u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply->data())), "Vimor");
    EXPECT_EQ((*reply)[132] << 8 | (*reply)[133], 8899);
    EXPECT_EQ((*reply)[134] << 8 | (*reply)[135], 0x2E3C);
    EXPECT_EQ((*reply)[136] << 8 | (*reply)[137], 0x1001);
    EXPECT_EQ((*reply)[138] << 8 | (*reply)[139], 0);

    testsupport::SlicerClient slicer(kPrinterAddress, 8899);
    ASSERT_TRUE(slicer.connected());
    EXPECT_EQ(slicer.command("~M601\r\n"), "CMD M601 Received.\r\nControl Success.\r\nok\r\n");
    const auto connected = testsupport::askDiscovery(kSlicerAddress, 19000, "", 5s);
    ASSERT_TRUE(connected);
    EXPECT_EQ((*connected)[138] << 8 | (*connected)[139], 2);
    EXPECT_THAT(slicer.command("~M115\r\n"), HasSubstr("Machine Name: Vimor\r\nFirmware: v1.1.3\r\n"));
    // The start-up switched the heaters off: they cool from where they were.
    EXPECT_THAT(slicer.command("~M105\r\n"),
                MatchesRegex("CMD M105 Received\\.\r\nT0:[0-9]+ /0 B:[0-9]+/0\r\nok\r\n"));

    const std::string file = testsupport::readFile(kFixture);
    EXPECT_EQ(slicer.command("~M28 " + std::to_string(file.size()) + " 0:/user/cube20.gcode\r\n"),
              "CMD M28 Received.\r\nWriting to file: 0:/user/cube20.gcode\r\nok\r\n");
    uint32_t seq = 0;
    for (size_t at = 0; at < file.size(); at += 4096, ++seq) {
        slicer.send(testsupport::SlicerClient::frame(seq, file.substr(at, 4096)));
        ASSERT_EQ(slicer.readUntil("\r\n", 10s), "N000" + std::to_string(seq) + " ok.\r\n");
    }
    EXPECT_EQ(slicer.command("~M29\r\n"), "CMD M29 Received.\r\nDone saving file.\r\nok\r\n");
    EXPECT_EQ(root.read("/data/cube20.gcode"), file);

    EXPECT_EQ(slicer.command("~M23\r\n"), "CMD M23 Received.\r\nFile opened: cube20.gcode Size: " +
                                              std::to_string(file.size()) + "\r\nFile selected\r\nok\r\n");
    // The print page opened for the file: the machine reports a print, and the file streams to the
    // board.
    const auto status = [&slicer] { return slicer.command("~M119\r\n"); };
    // A slicer asks for the progress while it waits; one that sends nothing is dropped.
    const auto framesWhilePolling = [&] {
        slicer.command("~M27\r\n");
        return board->frames();
    };
    EXPECT_TRUE(waitFor(
        [&] { return status().find("MachineStatus: BUILDING_FROM_SD\r\n") != std::string::npos; }, 20s));
    const std::string log = root.read("/opt/PROGRAM/log/printer-ui.log");
    EXPECT_THAT(log, HasSubstr("UI/shell/MainWindowNetwork slot_ThreadM23 " +
                               root.file("/data/cube20.gcode") + "\n"));
    EXPECT_THAT(log, HasSubstr("UI/print/BuildPrint BuildPrint"));
    ASSERT_TRUE(waitFor(
        [&] {
            const std::vector<std::string> frames = framesWhilePolling();
            return std::find(frames.begin(), frames.end(), kFirstMove) != frames.end() &&
                   extrudingMoves(frames) > 0;
        },
        90s))
        << "the file did not stream to the board";
    EXPECT_THAT(status(), HasSubstr("MoveMode: MOVING\r\n"));
    // The job's nozzle target, as the board reports it.
    EXPECT_TRUE(
        waitFor([&] { return slicer.command("~M105\r\n").find(" /200 B:") != std::string::npos; }, 20s));

    // Paused: the stream stops (what the board had queued runs out) and the head parks.
    EXPECT_EQ(slicer.command("~M25\r\n"), "CMD M25 Received.\r\nok\r\n");
    ASSERT_TRUE(waitFor([&] { return status().find("MoveMode: PAUSED\r\n") != std::string::npos; }, 20s));
    ASSERT_TRUE(waitFor(
        [&] {
            const std::vector<std::string> frames = framesWhilePolling();
            return std::find(frames.begin(), frames.end(), "G1 X100 Y100 F2000") != frames.end();
        },
        60s))
        << "no park after the pause";
    const size_t pausedAt = extrudingMoves(framesWhilePolling());
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(extrudingMoves(framesWhilePolling()), pausedAt);

    // Resumed: the file streams on from where it stopped.
    EXPECT_EQ(slicer.command("~M24\r\n"), "CMD M24 Received.\r\nok\r\n");
    ASSERT_TRUE(waitFor([&] { return status().find("MoveMode: MOVING\r\n") != std::string::npos; }, 20s));
    EXPECT_TRUE(waitFor([&] { return extrudingMoves(framesWhilePolling()) > pausedAt; }, 90s))
        << "the stream did not go on after the resume";

    // Cancelled: the page closes and the machine is ready again.
    EXPECT_EQ(slicer.command("~M26\r\n"), "CMD M26 Received.\r\nok\r\n");
    EXPECT_TRUE(waitFor(
        [&] { return status().find("MachineStatus: READY\r\nMoveMode: READY\r\n") != std::string::npos; },
        90s));
    // The page's teardown ends a moment after the state: from then on no progress is reported.
    std::string progress;
    EXPECT_TRUE(waitFor(
        [&] {
            progress = slicer.command("~M27\r\n");
            return progress == "CMD M27 Received.\r\nSD printing byte 0/100\r\nok\r\n";
        },
        20s))
        << progress;

    EXPECT_EQ(slicer.command("~M602\r\n"), "CMD M602 Received.\r\nControl Release.\r\nok\r\n");
    EXPECT_EQ(slicer.readUntilClosed(5s), "");
}

}  // namespace
