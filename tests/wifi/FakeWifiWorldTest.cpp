// The fake wireless world keeps state as the real tools do; these tests hold it to that.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/FakeWifi.h"
#include "tests/support/TempRoot.h"
#include "tests/support/fakewifi/Tools.h"
#include "tests/support/fakewifi/World.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

using namespace fakewifi;
using Words = std::vector<std::string>;

namespace {

// Returns only the captured output. The exit status and the timed-out flag are dropped, so a test
// that needs them, such as the DHCP one, calls runProcess itself. The 20 seconds bound a tool that
// hangs.
std::string run(const Words& argv, const std::string& input = {}) {
    tools::ProcessOptions options;
    options.captureOutput = true;
    options.input = input;
    options.timeout = std::chrono::seconds(20);
    return tools::runProcess(argv, options).output;
}

// Values are written as the configuration holds them: a quoted text brings its own quotes, so the
// name N is passed as "\"N\"", while key_mgmt values stay bare.
Network net(int id, bool disabled, std::vector<std::pair<std::string, std::string>> settings) {
    return Network{id, disabled, std::move(settings)};
}

}  // namespace

// The values hold what could collide with a line-based text format: tabs, newlines, backslashes,
// quotes and a zero byte. One trip through formatWorld and parseWorld has to give all of them
// back.
TEST(FakeWifiWorld, TheWorldFileKeepsEveryByte) {
    World w;
    w.supplicant = true;
    w.interfaceUp = true;
    w.address = "10.10.100.254";
    w.confPath = "/x/etc/wpa_supplicant.conf";
    w.current = 4;
    w.scanBusyRuns = 2;
    w.dhcp = DhcpMode::Never;
    w.dhcpDelayMs = 700;
    // The length is given because the literal holds a zero byte: 14 bytes precede it, then come
    // the zero and the x, 16 in all. Built from the pointer alone, the string would end after 14.
    w.inReach = {{std::string("tab\there\nline\\\0x", 16), Security::Eap, -71, "pass\tword", "id"}};
    w.networks = {net(4, false, {{"ssid", "\"a\tb\""}, {"psk", "\"p\\q\""}})};
    w.events = {"CONNECTED", "print:text\n"};
    const World back = parseWorld(formatWorld(w));
    // Comparing the two texts covers whatever formatWorld writes, but it cannot show a field that
    // was lost on the way out. The direct checks below read such fields from the parsed world.
    EXPECT_EQ(formatWorld(back), formatWorld(w));
    EXPECT_EQ(back.inReach[0].ssid, w.inReach[0].ssid);
    EXPECT_EQ(back.networks[0].get("psk"), "\"p\\q\"");
    EXPECT_EQ(back.events[1], "print:text\n");
    EXPECT_EQ(back.dhcp, DhcpMode::Never);
}

TEST(FakeWifiWorld, TheSupplicantConfigurationRoundTrips) {
    const std::string text =
        "ctrl_interface=/var/run/"
        "wpa_supplicant\nupdate_config=1\n\nnetwork={\n\tssid=\"Home\"\n\tpsk=\"home12345\"\n"
        "\tkey_mgmt=WPA-PSK WPA-EAP\n\tdisabled=1\n}\n\nnetwork={\n\tssid=\"Guest\"\n\tkey_mgmt=NONE\n}\n";
    // The file holds no ids; they follow from the order of the blocks, so Home is 0 and Guest is
    // 1. A block without a disabled line counts as enabled.
    const std::vector<Network> networks = readSupplicantConf(text);
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(networks[0].ssid(), "Home");
    EXPECT_TRUE(networks[0].disabled);
    EXPECT_EQ(networks[1].id, 1);
    EXPECT_FALSE(networks[1].disabled);
    // The old text goes in beside the networks, and the result must match it byte for byte,
    // including the two header lines, which belong to no network.
    EXPECT_EQ(writeSupplicantConf(text, networks), text);
    // A hexadecimal name, as wpa_supplicant writes names it cannot quote.
    EXPECT_EQ(net(0, false, {{"ssid", "43616665"}}).ssid(), "Cafe");
}

TEST(FakeWifiWorld, WordsAsInteractiveWpaCliSplitsThem) {
    // A quoted argument stays one word and keeps its quotes, since they tell a text from a bare
    // value.
    EXPECT_EQ(wpaCliWords("set_network 3 ssid \"My Net\""),
              (Words{"set_network", "3", "ssid", "\"My Net\""}));
    // Two blanks in a row make no empty word between them. The connect dialogue really sends this
    // form.
    EXPECT_EQ(wpaCliWords("select_network  3"), (Words{"select_network", "3"}));
    // An inner quote does not end the argument. Stopping at the second quote would cut this key
    // down to "say ".
    EXPECT_EQ(wpaCliWords("set_network 0 psk \"say \"hi\" now\""),
              (Words{"set_network", "0", "psk", "\"say \"hi\" now\""}));
    EXPECT_EQ(wpaCliWords("set_network 3  group CCMP TKIP"),
              (Words{"set_network", "3", "group", "CCMP", "TKIP"}));
    EXPECT_TRUE(wpaCliWords("   ").empty());
}

// Each row is run twice, once with the network enabled and once disabled. For the open access
// point the key_mgmt list decides: a key alone does not stop the join, but a list without NONE
// does.
TEST(FakeWifiWorld, AnAccessPointAcceptsOnlyItsOwnCredentials) {
    struct Case {
        Security security;
        std::vector<std::pair<std::string, std::string>> settings;
        bool joins;
    } cases[] = {
        {Security::Open, {{"ssid", "\"N\""}, {"key_mgmt", "NONE"}}, true},
        {Security::Open,
         {{"ssid", "\"N\""}, {"key_mgmt", "WPA-PSK WPA-EAP"}, {"psk", "\"secret12\""}},
         false},
        {Security::Open,
         {{"ssid", "\"N\""}, {"key_mgmt", "WPA-PSK WPA-EAP NONE"}, {"psk", "\"secret12\""}},
         true},
        {Security::Psk, {{"ssid", "\"N\""}, {"psk", "\"secret12\""}}, true},
        {Security::Psk, {{"ssid", "\"N\""}, {"psk", "\"wrong123\""}}, false},
        {Security::Psk, {{"ssid", "\"Other\""}, {"psk", "\"secret12\""}}, false},
        {Security::Eap,
         {{"ssid", "\"N\""}, {"key_mgmt", "WPA-EAP"}, {"identity", "\"me\""}, {"password", "\"secret12\""}},
         true},
        {Security::Eap,
         {{"ssid", "\"N\""}, {"key_mgmt", "WPA-EAP"}, {"identity", "\"me\""}, {"psk", "\"secret12\""}},
         false},
    };
    for (const Case& c : cases) {
        World w;
        w.supplicant = w.interfaceUp = true;
        w.inReach = {{"N", c.security, -50, "secret12", "me"}};
        w.networks = {net(0, false, c.settings)};
        w.associate();
        // current holds the id of the joined network and is -1 without one. The only network here
        // has the id 0, so a join must give exactly 0.
        EXPECT_EQ(w.current == 0, c.joins) << formatWorld(w);
        // A join queues one event; a refusal leaves the queue empty.
        EXPECT_EQ(w.events.size(), c.joins ? 1u : 0u);
        // Disabled, nothing joins.
        w = World();
        w.supplicant = w.interfaceUp = true;
        w.inReach = {{"N", c.security, -50, "secret12", "me"}};
        w.networks = {net(0, true, c.settings)};
        w.associate();
        EXPECT_EQ(w.current, -1);
    }
}

// One run through the life of a saved network: added, filled in through the dialogue, saved,
// selected, removed, and read back after a restart. Each tool is a separate process, so whatever a
// step leaves behind has to be kept in the world or in the configuration file.
TEST(FakeWifiWorld, WpaCliKeepsNetworksAsWpaSupplicantDoes) {
    testsupport::TempRoot root;
    testsupport::FakeWifi fake(root, {{"Home", Security::Psk, -50, "home12345", ""}});
    // The supplicant is not running yet, so wpa_cli has nothing to talk to and says so.
    EXPECT_NE(run({"wpa_cli", "list_networks"}).find("Failed to connect"), std::string::npos);
    run({"ifconfig", "wlan0", "up"});
    run({"wpa_supplicant", "-B", "-iwlan0", "-c" + paths::wpaSupplicantConf()});
    EXPECT_EQ(run({"wpa_cli", "-i", "wlan0", "add_network"}), "0\n");
    EXPECT_EQ(run({"wpa_cli", "-i", "wlan0", "add_network"}), "1\n");
    // Without a command wpa_cli reads its lines from the input and puts "> " before each answer.
    // The five characters of "short" are below the eight a WPA passphrase needs, hence FAIL; the
    // next line then sets a valid key on the same network.
    const std::string answers = run({"wpa_cli", "-i", "wlan0"},
                                    "set_network 1 ssid \"Home\"\nset_network 1 psk \"short\"\n"
                                    "set_network 1 psk \"home12345\"\nsave_config\nlist_network\n"
                                    "select_network  1\nbogus\n");
    EXPECT_EQ(
        answers,
        "> OK\n> FAIL\n> OK\n> OK\n> network id / ssid / bssid / flags\n0\t\tany\t[DISABLED]\n1\tHome\tany\t"
        "[DISABLED]\n\n> OK\n> Unknown command 'bogus'\n");
    // Selected and accepted: joined, and the link event waits for the action script.
    World w = fake.world();
    EXPECT_EQ(w.current, 1);
    EXPECT_EQ(w.events, std::deque<std::string>{"CONNECTED"});
    EXPECT_TRUE(w.network(0)->disabled);
    // Saved before it was selected, as the dialogue does: disabled in the file.
    EXPECT_NE(fake.supplicantConf().find("ssid=\"Home\"\n\tpsk=\"home12345\"\n\tdisabled=1"),
              std::string::npos);

    // Removing the current network drops the link.
    run({"wpa_cli", "remove_network", "1"});
    // world() gave a copy of the state at that moment, so it has to be fetched again after the
    // tool ran.
    w = fake.world();
    EXPECT_EQ(w.current, -1);
    EXPECT_EQ(w.events.back(), "DISCONNECTED");
    // After a restart only the saved networks are back.
    run({"killall", "wpa_supplicant"});
    EXPECT_FALSE(fake.world().supplicant);
    run({"wpa_supplicant", "-B", "-c" + paths::wpaSupplicantConf()});
    // The removal of network 1 was not saved. The file still holds both networks from save_config,
    // so the count is 2 again and not 1.
    EXPECT_EQ(fake.world().networks.size(), 2u);
}

TEST(FakeWifiWorld, KillallEndsOnlyTheFakesItStarted) {
    testsupport::TempRoot root;
    testsupport::FakeWifi fake(root);
    // A process of another program registered under a fake's name is never signalled.
    const pid_t other = ::fork();
    // The child must not return into the test code: if sleep cannot be started, _exit ends it at
    // once.
    if (other == 0) {
        ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::filesystem::create_directories(pidDir(root.path()));
    // The file name alone makes the registration, as name and process id; the content is empty.
    testsupport::writeFile(pidDir(root.path()) + "/udhcpc." + std::to_string(other), "");

    run({"ifconfig", "wlan0", "up"});
    run({"wpa_supplicant", "-B", "-c" + paths::wpaSupplicantConf()});
    tools::ProcessStream dhcp;
    ASSERT_TRUE(dhcp.start({"udhcpc", "-i", "wlan0"}));
    ASSERT_TRUE(fake.waitForCall("udhcpc -i wlan0"));
    // Two files are the planted one and that of the client. The recorded call does not show that
    // the client has registered yet, and killall finds only what is registered.
    ASSERT_TRUE(fake.waitFor([&](const World&) {
        std::error_code ec;
        int files = 0;
        for (const auto& e : std::filesystem::directory_iterator(pidDir(root.path()), ec))
            files += !e.is_directory();
        return files == 2;
    }));
    // Silence means something was ended. With no fake of that name the tool complains, as the last
    // check shows for hostapd.
    EXPECT_EQ(run({"killall", "udhcpc"}), "");
    // Our fake ended, and reports that it did.
    pollfd p{dhcp.fd(), POLLIN, 0};
    std::string said;
    while (::poll(&p, 1, 10000) == 1) {
        char buffer[256];
        const ssize_t got = dhcp.read(buffer, sizeof buffer);
        if (got <= 0) break;
        said.append(buffer, static_cast<size_t>(got));
    }
    EXPECT_NE(said.find("broadcasting discover"), std::string::npos);
    EXPECT_EQ(::kill(other, 0), 0);  // the other process still runs
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    EXPECT_NE(run({"killall", "hostapd"}).find("no process found"), std::string::npos);
}

TEST(FakeWifiWorld, TheDhcpClientWaitsForALink) {
    testsupport::TempRoot root;
    testsupport::FakeWifi fake(root);
    // Without a delay, the missing link is the only thing left that can keep the client waiting
    // for 300 ms.
    fake.edit([](World& w) { w.dhcpDelayMs = 0; });
    run({"ifconfig", "wlan0", "up"});
    run({"wpa_supplicant", "-B", "-c" + paths::wpaSupplicantConf()});
    tools::ProcessOptions options;
    options.captureOutput = true;
    options.timeout = std::chrono::milliseconds(300);
    EXPECT_TRUE(tools::runProcess({"udhcpc", "-i", "wlan0"}, options).timedOut);  // nothing joined
    // The network matches an access point that the fake has in reach by default, so associate()
    // joins it and the same client command now gets its lease.
    fake.edit([](World& w) {
        w.networks = {Network{0, false, {{"ssid", "\"PrinterLab\""}, {"psk", "\"printer123\""}}}};
        w.associate();
    });
    options.timeout = std::chrono::seconds(20);
    const tools::ProcessResult lease = tools::runProcess({"udhcpc", "-i", "wlan0"}, options);
    EXPECT_TRUE(lease.ok());
    EXPECT_EQ(fake.world().address, "192.168.1.50");
}
