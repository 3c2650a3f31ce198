/*
 * Plays the Wi-Fi command-line tools for tests: runTool logs the call and picks a handler by tool
 * name, which prints an answer and returns an exit status. The handlers are separate processes
 * that share one World under the root; each opens it through LockedWorld and calls save() to pass
 * its changes on. The wpa_cli event loop and udhcpc really keep running, poll the World and leave
 * a pid file by which endFakes finds them, while wpa_supplicant, hostapd and udhcpd are only flags
 * in the World. install sets up the links and starting files.
 */
#include "tests/support/fakewifi/Tools.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tests/support/fakewifi/World.h"
#include "tools/Paths.h"

namespace fs = std::filesystem;

namespace fakewifi {

namespace {

using namespace std::chrono_literals;
// The pause between two looks at the world, taken without its lock so that other tools can change
// it meanwhile.
constexpr auto kStreamPoll = 20ms;
const char* const kInterface = "wlan0";
const char* const kLeaseAddress = "192.168.1.50";

// A file that cannot be opened reads as empty text.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void appendLine(const std::string& path, const std::string& line) {
    const std::string text = line + "\n";
    // Append mode and a single write put the line at the end of the file even when several fakes
    // log at the same time.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::write(fd, text.data(), text.size()) < 0) std::perror("fake tool log");
    ::close(fd);
}

std::string joined(const std::vector<std::string>& words, size_t from = 0) {
    std::string text;
    for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

// The path a resolved fixed path of the system has under another root.
std::string underRoot(const std::string& root, const std::string& resolvedFixedPath) {
    // resolvedFixedPath must begin with paths::root(), whose length is cut off. With that root
    // "/tmp/a", "/tmp/a/etc/x" under "/tmp/b" becomes "/tmp/b/etc/x".
    return root + resolvedFixedPath.substr(paths::root().size());
}

// ---- fake processes that keep running --------------------------------------------------------

std::string pidFile(const std::string& root, const std::string& name, pid_t pid) {
    // endFakes takes this name apart at its last dot, so the pid has to stay the final part.
    return pidDir(root) + "/" + name + "." + std::to_string(pid);
}

// Set in the signal handler and read by the polling loops, hence the type a handler may write.
volatile sig_atomic_t terminated = 0;

void onTerminate(int) {
    terminated = 1;
}

// A fake that keeps running registers itself, and leaves (unregistered) on SIGTERM. Unlike the
// real tools, it also leaves when the program that started it is gone, so a run leaves nothing.
void registerSelf(const std::string& root, const std::string& name) {
    struct sigaction action {};
    action.sa_handler = onTerminate;
    action.sa_flags = SA_RESTART;  // a lock being taken is taken, then the fake leaves
    ::sigaction(SIGTERM, &action, nullptr);
    // The handler is in place before the pid file appears: from then on endFakes may send SIGTERM,
    // which would otherwise kill the process before it could unregister.
    fs::create_directories(pidDir(root));
    appendLine(pidFile(root, name, ::getpid()), "");
}

void unregisterSelf(const std::string& root, const std::string& name) {
    // endFakes may already have removed the file; the error code keeps that from throwing.
    std::error_code ec;
    fs::remove(pidFile(root, name, ::getpid()), ec);
}

// ---- wpa_cli ---------------------------------------------------------------------------------

const std::vector<std::string>& wpaCliCommands() {
    // A name listed here also counts when prefixes are matched, so adding one can make a short
    // form ambiguous that worked before.
    static const std::vector<std::string> commands = {"add_network",    "disable_network", "disconnect",
                                                      "enable_network", "get_network",     "list_networks",
                                                      "ping",           "reconnect",       "remove_network",
                                                      "save_config",    "select_network",  "set_network",
                                                      "status"};
    return commands;
}

// wpa_cli takes an exact command or the one command a prefix names.
std::string wpaCliCommand(const std::string& word, std::string& error) {
    // "stat" gives status, while "dis" fits both disable_network and disconnect and is refused as
    // ambiguous. On failure the result is empty and error holds the text to print.
    std::vector<std::string> matches;
    for (const std::string& c : wpaCliCommands()) {
        if (c == word) return c;
        if (c.compare(0, word.size(), word) == 0) matches.push_back(c);
    }
    if (matches.size() == 1) return matches[0];
    error = matches.empty() ? "Unknown command '" + word + "'" : "Ambiguous command '" + word + "'";
    return {};
}

bool isNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Quoted values are plain text and measured without their quotes, unquoted ones are taken as hex.
// For an ssid, "\"ab\"" has 2 inner characters and passes, and so does abcd, but abc has an odd
// length and fails. Only the length of a hex value is looked at.
bool validSetting(const std::string& key, const std::string& value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    const size_t inner = quoted ? value.size() - 2 : 0;
    if (key == "ssid") return quoted ? inner >= 1 && inner <= 32 : !value.empty() && value.size() % 2 == 0;
    if (key == "psk") return quoted ? inner >= 8 && inner <= 63 : value.size() == 64;
    if (key == "key_mgmt") {
        std::istringstream words(value);
        int count = 0;
        for (std::string w; words >> w; ++count)
            if (w != "NONE" && w != "WPA-PSK" && w != "WPA-EAP" && w != "IEEE8021X" && w != "SAE")
                return false;
        // A value made of spaces alone has no words and is refused.
        return count > 0;
    }
    return !value.empty();
}

// Applies "enable", "disable" or "remove" to one network id or "all".
bool forNetworks(World& w, const std::string& which, const std::string& action) {
    // An id that matches nothing fails, but "all" succeeds even on an empty list.
    bool found = false;
    for (auto it = w.networks.begin(); it != w.networks.end();) {
        if (which != "all" && std::to_string(it->id) != which) {
            ++it;
            continue;
        }
        found = true;
        // The link is dropped while the network is still in the list, before a removal erases it.
        if (action != "enable" && it->id == w.current) w.disconnect();
        if (action == "remove") {
            it = w.networks.erase(it);
            continue;
        }
        it->disabled = action == "disable";
        ++it;
    }
    // Done once after the loop, when every requested network has its new flag.
    if (action == "enable") w.associate();
    return found || which == "all";
}

std::string listNetworks(const World& w) {
    std::string text = "network id / ssid / bssid / flags\n";
    for (const Network& n : w.networks) {
        // The current network shows [CURRENT] even if it is also disabled.
        std::string flags = n.id == w.current ? "[CURRENT]" : n.disabled ? "[DISABLED]" : "";
        text += std::to_string(n.id) + "\t" + wpaCliEscape(n.ssid()) + "\tany\t" + flags + "\n";
    }
    return text;
}

// One command on the world; the answer wpa_cli prints, "FAIL" when wpa_supplicant refused.
std::string wpaCliRequest(World& w, const std::vector<std::string>& words, bool& failed) {
    std::string error;
    const std::string cmd = wpaCliCommand(words[0], error);
    // Stays true for the early return of an unknown or ambiguous command; past that, the answer
    // "FAIL" alone decides it.
    failed = true;
    if (cmd.empty()) return error;
    const std::string arg1 = words.size() > 1 ? words[1] : "";
    // The default for each branch below: a command with missing arguments, a non-numeric id or an
    // unknown network matches no branch or leaves this as it is.
    std::string answer = "FAIL";
    if (cmd == "ping") {
        answer = "PONG";
    } else if (cmd == "add_network") {
        int id = 0;
        // One above the highest id in use: 0 and 2 give 3, an empty list gives 0. Gaps are not
        // filled.
        for (const Network& n : w.networks) id = std::max(id, n.id + 1);
        w.networks.push_back(Network{id, true, {}});
        answer = std::to_string(id);
    } else if (cmd == "set_network" && words.size() >= 4 && isNumber(arg1)) {
        Network* n = w.network(std::atoi(arg1.c_str()));
        // The words after the key are joined again, so "set_network 0 key_mgmt WPA-PSK WPA-EAP"
        // stores both methods as one value.
        const std::string value = joined(words, 3);
        if (n && validSetting(words[2], value)) {
            n->set(words[2], value);
            answer = "OK";
        }
    } else if (cmd == "get_network" && words.size() >= 3 && isNumber(arg1)) {
        Network* n = w.network(std::atoi(arg1.c_str()));
        // A setting without a value answers FAIL, like an unknown network.
        if (n && !n->get(words[2]).empty()) answer = n->get(words[2]);
    } else if (cmd == "list_networks") {
        answer = listNetworks(w);
    } else if (cmd == "select_network" && isNumber(arg1) && w.network(std::atoi(arg1.c_str()))) {
        const int id = std::atoi(arg1.c_str());
        // Selecting one network disables all the others and enables the chosen one, even if it was
        // disabled.
        for (Network& n : w.networks) n.disabled = n.id != id;
        // Selecting the network already in use keeps its link.
        if (w.current != id) w.disconnect();
        w.associate();
        answer = "OK";
    } else if ((cmd == "enable_network" || cmd == "disable_network" || cmd == "remove_network") &&
               !arg1.empty()) {
        // Cuts "remove_network" to "remove", the form forNetworks expects.
        const std::string action = cmd.substr(0, cmd.find('_'));
        if (forNetworks(w, arg1, action)) answer = "OK";
    } else if (cmd == "save_config") {
        // Read before the stream below truncates the file, as the old text is an input of the new
        // one. Without update_config=1 in it nothing is written and the answer is FAIL.
        const std::string old = readText(w.confPath);
        if (!w.confPath.empty() && old.find("update_config=1") != std::string::npos) {
            std::ofstream(w.confPath, std::ios::binary | std::ios::trunc)
                << writeSupplicantConf(old, w.networks);
            answer = "OK";
        }
    } else if (cmd == "reconnect") {
        w.associate();
        answer = "OK";
    } else if (cmd == "disconnect") {
        w.disconnect();
        answer = "OK";
    } else if (cmd == "status") {
        // A current id of -1 stands for no link, which ends up as DISCONNECTED here.
        Network* n = w.network(w.current);
        answer = n ? "wpa_state=COMPLETED\nid=" + std::to_string(n->id) + "\nssid=" + wpaCliEscape(n->ssid())
                   : "wpa_state=DISCONNECTED";
    }
    failed = answer == "FAIL";
    return answer;
}

int noSupplicant(const std::string& iface) {
    std::cout << "Failed to connect to non-global ctrl_ifname: " << iface
              << "  error: No such file or directory\n";
    return 255;
}

// "wpa_cli -a SCRIPT": runs the action script for each link event, its output on ours.
int eventStream(const std::string& root, const std::string& script, const std::string& iface) {
    {
        // Checked in a scope of its own, so the lock is not held while the loop below runs.
        LockedWorld world(root);
        if (!world->supplicant) return noSupplicant(iface);
    }
    registerSelf(root, "wpa_cli");
    const pid_t parent = ::getppid();
    // The parent pid changes once the starting program is gone, which ends the loop.
    while (!terminated && ::getppid() == parent) {
        std::this_thread::sleep_for(kStreamPoll);
        std::deque<std::string> events;
        bool lost = false;
        {
            LockedWorld world(root);
            lost = !world->supplicant;
            // Takes the whole queue under the lock and handles it after release, so an action
            // script that itself calls a fake tool does not wait for a lock held here. Saving the
            // emptied queue keeps an event from being delivered twice.
            events.swap(world->events);
            if (!events.empty()) world.save();
        }
        if (lost) {
            std::cout << "Connection to wpa_supplicant lost - exiting" << std::endl;
            break;
        }
        for (const std::string& event : events) {
            // Ends the stream on request; events queued behind it are already out of the world and
            // are dropped.
            if (event == "exit") {
                unregisterSelf(root, "wpa_cli");
                return 0;
            }
            // The rest of the event goes out as it is, without an added line end, so a partial
            // line can be produced.
            if (event.compare(0, 6, "print:") == 0) {
                std::cout << event.substr(6) << std::flush;
                continue;
            }
            // The script writes to the same standard output; flushing first keeps the two outputs
            // in order.
            std::cout << std::flush;
            const pid_t child = ::fork();
            if (child == 0) {
                ::execl(script.c_str(), script.c_str(), iface.c_str(), event.c_str(),
                        static_cast<char*>(nullptr));
                ::_exit(127);
            }
            // Scripts run one at a time, in the order of their events.
            if (child > 0) ::waitpid(child, nullptr, 0);
        }
    }
    unregisterSelf(root, "wpa_cli");
    return 0;
}

int wpaCli(const std::string& root, const std::vector<std::string>& args) {
    std::string iface;
    std::string action;
    size_t i = 0;
    // Options end at the first word without a dash; i then marks where the command starts.
    for (; i < args.size() && !args[i].empty() && args[i][0] == '-'; ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "-i" || a == "-a" || a == "-p" || a == "-P" || a == "-G";
        // Both spellings work: "-i wlan0" takes the next argument, "-iwlan0" takes what follows
        // the two letters.
        const std::string value = takesValue && i + 1 < args.size() ? args[i + 1]
                                  : a.size() > 2                    ? a.substr(2)
                                                                    : "";
        if (a.compare(0, 2, "-i") == 0) iface = value;
        if (a.compare(0, 2, "-a") == 0) action = value;
        // Steps over the separate value, which would otherwise be read as the command.
        if (takesValue) ++i;
    }
    // With -a the process becomes the event stream and any command words are ignored.
    if (!action.empty()) return eventStream(root, action, iface.empty() ? kInterface : iface);
    const std::vector<std::string> command(args.begin() + static_cast<long>(i), args.end());

    if (!command.empty()) {
        LockedWorld world(root);
        if (!world->supplicant) return noSupplicant(iface.empty() ? kInterface : iface);
        // This extra line comes only when no -i was given, so the answer is then the second line
        // of output.
        if (iface.empty()) std::cout << "Selected interface '" << kInterface << "'\n";
        bool failed = false;
        std::cout << wpaCliRequest(*world, command, failed) << "\n";
        world.save();
        return failed ? 255 : 0;
    }

    // Interactive: one request a line from standard input until its end.
    for (std::string line; std::getline(std::cin, line);) {
        // Logged before it is parsed, so blank lines and refused commands show up in the log too.
        appendLine(callDir(root) + "/wpa_cli.input.log", line);
        const std::vector<std::string> words = wpaCliWords(line);
        if (words.empty()) continue;
        // Locked anew for each line; other tools can work on the world while this session waits
        // for input.
        LockedWorld world(root);
        if (!world->supplicant) return noSupplicant(iface.empty() ? kInterface : iface);
        bool failed = false;
        std::cout << "> " << wpaCliRequest(*world, words, failed) << "\n";
        world.save();
    }
    // A refused request does not change the exit status here, unlike a single command, which
    // returns 255.
    return 0;
}

// ---- the daemons and the interface -----------------------------------------------------------

int wpaSupplicant(const std::string& root, const std::vector<std::string>& args) {
    std::string conf;
    // Only the joined form "-cPATH" is read; with no such argument conf stays empty and opening it
    // fails below.
    for (const std::string& a : args)
        if (a.compare(0, 2, "-c") == 0) conf = a.substr(2);
    LockedWorld world(root);
    if (world->supplicant) {
        std::cout << "ctrl_iface exists and seems to be in use - cannot override it\n";
        return 255;
    }
    if (conf.empty() || !fs::is_regular_file(conf)) {
        std::cout << "Failed to open config file '" << conf << "', error: No such file or directory\n";
        return 255;
    }
    // The networks come from the file alone, with no link yet; associate() then works on this
    // fresh list.
    world->networks = readSupplicantConf(readText(conf));
    world->confPath = conf;
    world->current = -1;
    world->supplicant = true;
    world->associate();
    world.save();
    // Returns at once, as a daemon started in the background does: the flag is all that stays.
    return 0;
}

int daemon(const std::string& root, const std::string& name, const std::vector<std::string>& args) {
    LockedWorld world(root);
    if (name == "hostapd") {
        // The configuration path is expected as the last argument, after any options.
        const std::string conf = args.empty() ? "" : args.back();
        if (!fs::is_regular_file(conf)) {
            std::cout << "Could not open configuration file '" << conf << "' for reading.\n";
            return 1;
        }
        world->hostapd = true;
    } else {
        world->udhcpd = true;
    }
    world.save();
    return 0;
}

int killall(const std::string& root, const std::vector<std::string>& args) {
    std::string name;
    for (const std::string& a : args)
        if (!a.empty() && a[0] != '-') name = a;
    // An empty name would make endFakes end every fake, so it is not passed on.
    int ended = name.empty() ? 0 : endFakes(root, name);
    {
        LockedWorld world(root);
        bool* daemonFlag = name == "wpa_supplicant" ? &world->supplicant
                           : name == "hostapd"      ? &world->hostapd
                           : name == "udhcpd"       ? &world->udhcpd
                                                    : nullptr;
        if (daemonFlag && *daemonFlag) {
            *daemonFlag = false;
            // A daemon that exists only as a flag counts as one ended process, so the result is 0
            // although no signal was sent.
            ++ended;
            if (name == "wpa_supplicant") {
                // What it held and did not save is gone; nobody hears of the link any more.
                world->networks.clear();
                world->current = -1;
                world->events.clear();
            }
            world.save();
        }
    }
    if (ended == 0) {
        std::cout << "killall: " << name << ": no process found\n";
        return 1;
    }
    return 0;
}

int ifconfig(const std::string& root, const std::vector<std::string>& args) {
    LockedWorld world(root);
    if (args.empty() || args[0] != kInterface) {
        std::cout << "ifconfig: " << (args.empty() ? "" : args[0])
                  << ": error fetching interface information: Device not found\n";
        return 1;
    }
    if (args.size() == 1) {
        std::cout << kInterface << "    Link encap:Ethernet  HWaddr 02:00:00:00:00:10\n"
                  << (world->address.empty() ? "" : "          inet addr:" + world->address + "\n")
                  << "          " << (world->interfaceUp ? "UP " : "") << "BROADCAST MULTICAST\n";
        return 0;
    }
    const std::string& what = args[1];
    // Bringing the interface up can form a link by itself; taking it down loses both the address
    // and the link.
    if (what == "up") {
        world->interfaceUp = true;
        world->associate();
    } else if (what == "down") {
        world->interfaceUp = false;
        world->address.clear();
        world->disconnect();
    } else if (what.find_first_not_of("0123456789.") == std::string::npos) {
        // Setting an address also brings the interface up. The test above looks at characters
        // only, digits and dots.
        world->interfaceUp = true;
        world->address = what;
    } else {
        std::cout << "ifconfig: bad address '" << what << "'\n";
        return 1;
    }
    world.save();
    return 0;
}

int ipaddr(const std::string& root, const std::vector<std::string>& args) {
    if (args.size() != 3 || args[0] != "flush" || args[1] != "dev" || args[2] != kInterface) {
        std::cout << "ipaddr: unsupported: " << joined(args) << "\n";
        return 1;
    }
    LockedWorld world(root);
    world->address.clear();
    world.save();
    return 0;
}

// Waits, as udhcpc does, until the link gives a lease (or fails), or until it is killed.
int udhcpc(const std::string& root) {
    // Registered before the wait begins, so killall can end it at any moment of the wait.
    registerSelf(root, "udhcpc");
    std::cout << "udhcpc: started, v1.36.1\nudhcpc: broadcasting discover" << std::endl;
    const auto start = std::chrono::steady_clock::now();
    const pid_t parent = ::getppid();
    while (!terminated && ::getppid() == parent) {
        {
            // The world is read again on each pass, so a test can change the delay, the mode or
            // the link while this waits.
            LockedWorld world(root);
            const bool linked = world->supplicant && world->interfaceUp && world->current >= 0;
            const bool due =
                std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(world->dhcpDelayMs);
            // Failing needs only the delay to pass, a lease also needs a link. With a delay of 100
            // ms and no link, Lease mode keeps polling past 100 ms until the link comes.
            if (due && world->dhcp == DhcpMode::Fail) {
                std::cout << "udhcpc: no lease, failing" << std::endl;
                unregisterSelf(root, "udhcpc");
                return 1;
            }
            if (due && linked && world->dhcp == DhcpMode::Lease) {
                world->address = kLeaseAddress;
                world.save();
                std::cout << "udhcpc: lease of " << kLeaseAddress << " obtained, lease time 86400"
                          << std::endl;
                unregisterSelf(root, "udhcpc");
                return 0;
            }
        }
        std::this_thread::sleep_for(kStreamPoll);
    }
    unregisterSelf(root, "udhcpc");
    // 143 is 128 + 15, the status a shell reports for a process ended by SIGTERM; it is also
    // returned when the parent is gone.
    return 143;
}

int iwlist(const std::string& root, const std::vector<std::string>& args) {
    if (args.size() < 2 || args[0] != kInterface || (args[1] != "scan" && args[1] != "scanning")) {
        std::cout << (args.empty() ? "" : args[0]) << "     Interface doesn't support scanning.\n\n";
        return 255;
    }
    LockedWorld world(root);
    if (!world->interfaceUp) {
        std::cout << kInterface << "     Interface doesn't support scanning : Network is down\n\n";
        return 255;
    }
    // Each refused scan uses up one: a count of 2 makes two scans fail and the third answer. Scans
    // with the interface down do not count.
    if (world->scanBusyRuns > 0) {
        --world->scanBusyRuns;
        world.save();
        std::cout << kInterface << "     Failed to read scan data : Scanning not possible\n\n";
        return 255;
    }
    // A canned scan replaces the rendered one completely, whatever access points are in reach.
    if (fs::exists(cannedScanFile(root)))
        std::cout << readText(cannedScanFile(root));
    else
        std::cout << renderScan(world->inReach);
    return 0;
}

// The action script of the system image: says what the event was.
int wifiReconnect(const std::vector<std::string>& args) {
    // eventStream passes the interface first and the event second.
    const std::string event = args.size() > 1 ? args[1] : "";
    if (event == "CONNECTED") std::cout << "connection established" << std::endl;
    if (event == "DISCONNECTED") std::cout << "connection lost" << std::endl;
    return 0;
}

}  // namespace

int endFakes(const std::string& root, const std::string& name) {
    int killed = 0;
    std::error_code ec;
    // The program the installed scan tool links to: the only one whose processes are ended.
    const std::string self = fs::canonical(underRoot(root, paths::iwlistTool()), ec).string();
    if (ec) return 0;
    // A missing pid folder sets ec and gives an empty loop.
    for (const auto& entry : fs::directory_iterator(pidDir(root), ec)) {
        const std::string file = entry.path().filename().string();
        const size_t dot = file.rfind('.');
        // "wpa_cli.1234" splits into the name and the pid; an empty name matches every file.
        if (dot == std::string::npos || (!name.empty() && file.substr(0, dot) != name)) continue;
        const pid_t pid = static_cast<pid_t>(std::atol(file.c_str() + dot + 1));
        std::error_code linkError;
        const std::string exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", linkError).string();
        // A pid file can outlive its process and the number can be reused, so the executable must
        // be the fake program itself. The test for a positive pid matters because kill with 0
        // would signal the caller's own process group.
        if (pid > 0 && !linkError && exe == self && ::kill(pid, SIGTERM) == 0) ++killed;
        // Removed whether or not a signal was sent, which clears stale files as well.
        fs::remove(entry.path(), ec);
    }
    return killed;
}

const std::vector<std::string>& toolNames() {
    static const std::vector<std::string> names = {"wpa_cli", "wpa_supplicant", "iwlist",   "udhcpc",
                                                   "hostapd", "udhcpd",         "ifconfig", "ipaddr",
                                                   "killall", "wifi_reconnect"};
    return names;
}

void logCall(const std::string& root, const std::string& name, const std::vector<std::string>& args) {
    fs::create_directories(callDir(root));
    appendLine(callDir(root) + "/" + name + ".log", joined(args));
    // The shared log keeps the order of calls across tools, which the logs per tool cannot show.
    appendLine(callDir(root) + "/wifi-tools.log", joined(args).empty() ? name : name + " " + joined(args));
}

int runTool(const std::string& root, const std::string& name, const std::vector<std::string>& args) {
    // The fake wpa_cli starts this script for its events, so it is left out of the log of tool
    // calls.
    if (name != "wifi_reconnect") logCall(root, name, args);
    if (name == "wpa_cli") return wpaCli(root, args);
    if (name == "wpa_supplicant") return wpaSupplicant(root, args);
    if (name == "hostapd" || name == "udhcpd") return daemon(root, name, args);
    if (name == "killall") return killall(root, args);
    if (name == "ifconfig") return ifconfig(root, args);
    if (name == "ipaddr") return ipaddr(root, args);
    if (name == "udhcpc") return udhcpc(root);
    if (name == "iwlist") return iwlist(root, args);
    if (name == "wifi_reconnect") return wifiReconnect(args);
    std::cout << name << ": not a fake Wi-Fi tool\n";
    return 127;
}

std::vector<std::string> wpaCliWords(const std::string& line) {
    std::vector<std::string> words;
    // A quoted word runs to the last quote of the line, so quotes and spaces inside an SSID stay
    // in it: set_network 0 ssid "a "b" c" gives four words, the last with its outer quotes kept. A
    // lone quote is an ordinary character.
    const size_t lastQuote = line.rfind('"');
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i == line.size()) break;
        size_t end = i;
        if (line[i] == '"' && lastQuote != std::string::npos && lastQuote > i) end = lastQuote + 1;
        while (end < line.size() && line[end] != ' ') ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

std::string renderScan(const std::vector<AccessPoint>& inReach) {
    std::ostringstream out;
    out << kInterface << "     Scan completed :\n";
    int cell = 0;
    for (const AccessPoint& ap : inReach) {
        // The address and channel follow from the position in the list: cell 1 gets an address
        // ending in 01 and channel 2, cell 11 one ending in 0B and channel 1.
        ++cell;
        char address[32];
        std::snprintf(address, sizeof address, "02:00:00:00:00:%02X", cell);
        // -60 dBm gives 50, -30 dBm would give 80 and is held at 70, and -120 dBm is held at 0.
        const int quality = std::clamp(ap.signalDbm + 110, 0, 70);
        out << "          Cell " << (cell < 10 ? "0" : "") << cell << " - Address: " << address << "\n"
            << "                    Channel:" << (cell % 11 + 1) << "\n"
            << "                    Quality=" << quality << "/70  Signal level=" << ap.signalDbm << " dBm  \n"
            << "                    Encryption key:" << (ap.security == Security::Open ? "off" : "on") << "\n"
            << "                    ESSID:\"" << iwlistEscape(ap.ssid) << "\"\n"
            << "                    Mode:Master\n";
        // An open network has no such block, only "Encryption key:off" above.
        if (ap.security != Security::Open) {
            out << "                    IE: IEEE 802.11i/WPA2 Version 1\n"
                << "                        Group Cipher : CCMP\n"
                << "                        Pairwise Ciphers (1) : CCMP\n"
                << "                        Authentication Suites (1) : "
                << (ap.security == Security::Eap ? "802.1x" : "PSK") << "\n";
        }
    }
    out << "\n";
    return out.str();
}

void install(const std::string& root, const std::string& binDir, const std::string& toolPath) {
    const auto link = [&toolPath](const std::string& at) {
        fs::create_directories(fs::path(at).parent_path());
        std::error_code ec;
        // Creating a symlink fails when the name exists, so an old one goes first; a missing one
        // is no error.
        fs::remove(at, ec);
        fs::create_symlink(toolPath, at);
    };
    // The two left out are reached by fixed paths and are linked under the root instead of in
    // binDir.
    for (const std::string& name : toolNames())
        if (name != "iwlist" && name != "wifi_reconnect") link(binDir + "/" + name);
    // endFakes also follows this link to learn which executable is the fake.
    link(underRoot(root, paths::iwlistTool()));
    link(underRoot(root, paths::wifiReconnectScript()));

    const auto writeIfMissing = [](const std::string& path, const std::string& text) {
        // A file the test wrote before installing is kept.
        if (fs::exists(path)) return;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    };
    // The update_config=1 line is what lets save_config succeed.
    writeIfMissing(underRoot(root, paths::wpaSupplicantConf()),
                   "ctrl_interface=/var/run/wpa_supplicant\nupdate_config=1\n");
    writeIfMissing(underRoot(root, paths::hostapdConf()),
                   "interface=wlan0\ndriver=nl80211\nssid=Printer-AP\nhw_mode=g\nchannel=6\n");
    // An existing world is left alone, so installing again does not reset its state.
    if (!fs::exists(worldFile(root))) {
        LockedWorld world(root);
        world->inReach = defaultAccessPoints();
        world.save();
    }
}

}  // namespace fakewifi
