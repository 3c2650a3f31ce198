// The discovery responder on the loopback interface, on a discovery port the system picks.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "rvsdk/src/Multicast.h"
#include "tests/support/UdpProbe.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;

// Reads two bytes, high byte first: 0x22 0xC3 gives 8899. The caller must make sure that at + 1
// lies inside the reply.
uint16_t big16(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

class MulticastTest : public testing::Test {
protected:
    // The last argument is the discovery port; 0 leaves the choice to the system, and boundPort
    // tells which one it became.
    MulticastTest() : responder("Vimor", 0x2E3C, 0x1001, 8899, 0) {}
    Bytes ask(const std::string& payload = "discover") {
        // The port is asked for on each call, since a restart may bind another. No reply within 5
        // seconds becomes an empty vector, so callers assert the size before they index.
        const auto reply = testsupport::askDiscovery("127.0.0.1", responder.boundPort(), payload, 5000ms);
        return reply.value_or(Bytes());
    }
    rvsdk::Multicast responder;
};

TEST_F(MulticastTest, AnyDatagramGetsTheReplyInNetworkOrder) {
    ASSERT_EQ(responder.start("lo", ""), 0);
    // An empty datagram is answered like any other; the payload does not matter.
    for (const std::string payload : {"discover", ""}) {
        const Bytes reply = ask(payload);
        ASSERT_EQ(reply.size(), 140u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data())), "Vimor");
        // The name field is 128 bytes wide: five letters and 123 zeros. Four bytes and four 16-bit
        // numbers follow, 128 + 4 + 8 = 140.
        EXPECT_EQ(Bytes(reply.begin() + 5, reply.begin() + 128), Bytes(123, 0));
        EXPECT_EQ(Bytes(reply.begin() + 128, reply.begin() + 132), (Bytes{0xE1, 0x00, 0x00, 0x09}));
        EXPECT_EQ(big16(reply, 132), 8899);
        EXPECT_EQ(big16(reply, 134), 0x2E3C);
        EXPECT_EQ(big16(reply, 136), 0x1001);
        EXPECT_EQ(big16(reply, 138), 0);
    }
}

TEST_F(MulticastTest, TheReplyCarriesTheStatusAndNameOfTheMoment) {
    ASSERT_EQ(responder.start("lo", ""), 0);
    responder.setStatus(rvsdk::Multicast::Connected);
    // Two characters longer than the field. The name is cut to 128 bytes and fills it without a
    // NUL, so it is compared as bytes and not as a C string.
    responder.setPrinterName(std::string(130, 'n'));
    Bytes reply = ask();
    ASSERT_EQ(reply.size(), 140u);
    EXPECT_EQ(big16(reply, 138), 2);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 128), Bytes(128, 'n'));
    responder.setStatus(rvsdk::Multicast::Idle);
    // Shorter than the previous name: reading it back as a C string shows that no 'n' directly
    // follows it.
    responder.setPrinterName("Lab");
    reply = ask();
    ASSERT_EQ(reply.size(), 140u);
    EXPECT_EQ(big16(reply, 138), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data())), "Lab");
}

TEST_F(MulticastTest, StatusCodesOutsideOneToThreeAreSentAsZero) {
    const struct {
        int status;
        uint16_t code;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // The cast makes values outside the enumeration possible. No start is needed, as
        // statusCode is asked directly.
        responder.setStatus(static_cast<rvsdk::Multicast::ConnectStatus>(c.status));
        EXPECT_EQ(responder.statusCode(), c.code) << c.status;
    }
}

TEST_F(MulticastTest, ASecondStartWhileRunningIsRefused) {
    ASSERT_EQ(responder.start("lo", ""), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(responder.start("lo", ""), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("already running\n"), std::string::npos);
    // The refused start must leave the first run working, so it is asked once more.
    EXPECT_EQ(ask().size(), 140u);
}

TEST_F(MulticastTest, AnInterfaceWithoutAddressCannotBeJoined) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(responder.start("nosuch0", ""), -1);
    const std::string report = testing::internal::GetCapturedStderr();
    // The messages come from the inside out: first the missing interface address, then the failed
    // join, then the socket that could not be set up.
    const size_t address = report.find("SIOCGIFADDR error, ");
    const size_t join = report.find("multi join error\n");
    const size_t socket = report.find("create socket 1 error\n");
    EXPECT_NE(address, std::string::npos) << report;
    EXPECT_LT(address, join) << report;
    EXPECT_LT(join, socket) << report;
    testing::internal::CaptureStderr();
    EXPECT_EQ(responder.start("", ""), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ifname1 & ifname2 are empty\n"),
              std::string::npos);
}

TEST_F(MulticastTest, StopEndsTheThreadAndARestartAnswersAgain) {
    // Naming the same interface twice is accepted.
    ASSERT_EQ(responder.start("lo", "lo"), 0);
    responder.stop();
    // A stopped responder reports port 0, so the port of an earlier run cannot be mistaken for a
    // live one.
    EXPECT_EQ(responder.boundPort(), 0);
    ASSERT_EQ(responder.start("lo", ""), 0);
    EXPECT_EQ(ask().size(), 140u);
}

TEST_F(MulticastTest, SocketOptionsReadBackAsSet) {
    // A socket of the test's own, so the helpers are exercised without a running responder.
    const int sock = ::socket(AF_INET, SOCK_DGRAM, 0);
    int ttl = 0;
    bool loop = false;
    EXPECT_EQ(responder.setTTL(sock, 2), 0);
    EXPECT_EQ(responder.getTTL(sock, ttl), 0);
    EXPECT_EQ(ttl, 2);
    EXPECT_EQ(responder.setLoop(sock, true), 0);
    EXPECT_EQ(responder.getLoop(sock, loop), 0);
    EXPECT_TRUE(loop);
    EXPECT_EQ(responder.join(sock, rvsdk::Multicast::kGroup, "lo"), 0);
    EXPECT_EQ(responder.leave(sock, rvsdk::Multicast::kGroup, "lo"), 0);
    // The membership ended with the leave before, so leaving a second time fails.
    EXPECT_EQ(responder.leave(sock, rvsdk::Multicast::kGroup, "lo"), -1);
    ::close(sock);
    EXPECT_FALSE(rvsdk::Multicast::multicastSupported("nosuch0"));
}

}  // namespace
