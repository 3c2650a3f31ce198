/*
 * Turns the state of the fake wireless world into lines of text and back, and decides which
 * network a station may join. A LockedWorld takes the file lock and parses the world in its
 * constructor, the caller changes it in memory, and save() formats it and replaces the file before
 * the destructor lets the lock go. Changes that are not saved are lost with the object. The
 * functions for the wpa_supplicant configuration and for the tools' escapes work on strings alone
 * and touch neither the lock nor the disk.
 */
#include "tests/support/fakewifi/World.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fakewifi {

namespace {

bool printable(unsigned char c) {
    return c >= 0x20 && c < 0x7f;
}

// The buffer holds exactly the backslash, the x, two digits and the closing zero. The case of the
// digits matters to callers: iwlistEscape needs capitals, wpaCliEscape small letters.
std::string hexByte(unsigned char c, bool upperCase = true) {
    char text[5];
    std::snprintf(text, sizeof text, upperCase ? "\\x%02X" : "\\x%02x", c);
    return text;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A field of the world file: tabs, line feeds, backslashes and control bytes escaped.
std::string escapeField(const std::string& text) {
    // Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable in the file. The loop
    // variable is unsigned because a signed char would make those bytes negative and catch them in
    // the test for control bytes.
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c == 0x7f)
            out += hexByte(c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Reverses escapeField. A backslash before any other character yields that character, which is
// also how a doubled backslash becomes one; a lone backslash at the end is kept.
std::string unescapeField(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        if (next == 't') {
            out += '\t';
        } else if (next == 'n') {
            out += '\n';
        } else if (next == 'x' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // Digits 1 and F give 1 * 16 + 15 = 31. The index then skips both digits, and the
            // loop's own step leaves the last one behind.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += next;
        }
    }
    return out;
}

// Splits at raw tabs first and unescapes each field afterwards; the other order would take an
// escaped tab inside a field for a separator. An empty line still gives one empty field, so
// callers may read the first field without a check.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == '\t') {
            fields.push_back(unescapeField(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(unescapeField(field));
    return fields;
}

// Escaping turns line feeds inside a field into two characters, so one record is always one line
// and parseWorld can read with getline.
std::string joinTabs(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + escapeField(fields[i]);
    return line + "\n";
}

const char* securityName(Security s) {
    return s == Security::Open ? "open" : s == Security::Psk ? "psk" : "eap";
}

// Any unknown or missing name reads as Open; dhcpFrom likewise falls back to Lease.
Security securityFrom(const std::string& name) {
    return name == "psk" ? Security::Psk : name == "eap" ? Security::Eap : Security::Open;
}

const char* dhcpName(DhcpMode m) {
    return m == DhcpMode::Lease ? "lease" : m == DhcpMode::Never ? "never" : "fail";
}

DhcpMode dhcpFrom(const std::string& name) {
    return name == "never" ? DhcpMode::Never : name == "fail" ? DhcpMode::Fail : DhcpMode::Lease;
}

// Gives the empty string unless both quotes are there; the length check keeps a single quote
// character from counting as both.
std::string unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return {};
}

// Compares whole words, so WPA-PSK is not found inside a longer word such as WPA-PSK-SHA256.
bool hasWord(const std::string& words, const std::string& word) {
    std::istringstream in(words);
    for (std::string w; in >> w;)
        if (w == word) return true;
    return false;
}

// Secrets are compared with their quotes on, as the settings keep them: for the secret printer123
// the psk setting must be "printer123" including the quotes. An access point with an empty name
// never matches.
bool accepts(const AccessPoint& ap, const Network& network) {
    if (network.disabled || ap.ssid.empty() || network.ssid() != ap.ssid) return false;
    std::string keyMgmt = network.get("key_mgmt");
    if (keyMgmt.empty()) keyMgmt = "WPA-PSK WPA-EAP";  // wpa_supplicant's default
    switch (ap.security) {
        case Security::Open:
            // The default above lacks NONE, so an open network is joined only when its key_mgmt
            // setting says NONE.
            return hasWord(keyMgmt, "NONE");
        case Security::Psk:
            return hasWord(keyMgmt, "WPA-PSK") && network.get("psk") == "\"" + ap.secret + "\"";
        case Security::Eap:
            return hasWord(keyMgmt, "WPA-EAP") && network.get("identity") == "\"" + ap.identity + "\"" &&
                   network.get("password") == "\"" + ap.secret + "\"";
    }
    return false;
}

}  // namespace

// An unset key and a key set to nothing look the same to the caller.
std::string Network::get(const std::string& key) const {
    for (const auto& [k, v] : settings)
        if (k == key) return v;
    return {};
}

// Replaces a value in place, so a key set twice stays single and the settings keep the order in
// which they are later written out.
void Network::set(const std::string& key, const std::string& value) {
    for (auto& [k, v] : settings) {
        if (k == key) {
            v = value;
            return;
        }
    }
    settings.emplace_back(key, value);
}

// The value 486f6d65 is read in pairs, 48 6f 6d 65, and gives Home. A pair with a non-hexadecimal
// character makes the whole name empty, and accepts() then matches nothing with it.
std::string Network::ssid() const {
    const std::string value = get("ssid");
    if (!value.empty() && value.front() == '"') return unquoted(value);
    std::string bytes;
    for (size_t i = 0; i + 1 < value.size(); i += 2) {
        const int high = hexValue(value[i]);
        const int low = hexValue(value[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The pointer leads into the networks vector, so adding or removing networks can invalidate it. An
// unknown id gives null.
Network* World::network(int id) {
    for (Network& n : networks)
        if (n.id == id) return &n;
    return nullptr;
}

// The order of the networks list decides, not the signal strength: the outer loop runs over
// networks, and the first one accepted anywhere wins. Calling it again while joined does nothing,
// so CONNECTED is queued once per join.
void World::associate() {
    if (!supplicant || !interfaceUp || current >= 0) return;
    for (const Network& n : networks) {
        for (const AccessPoint& ap : inReach) {
            if (accepts(ap, n)) {
                current = n.id;
                events.push_back("CONNECTED");
                return;
            }
        }
    }
}

void World::disconnect() {
    // Without a current network no event is queued, so repeated calls leave a single DISCONNECTED.
    if (current < 0) return;
    current = -1;
    events.push_back("DISCONNECTED");
}

std::vector<AccessPoint> defaultAccessPoints() {
    // The name of zero bytes is built from a count, because a string literal converted to
    // std::string would end at its first zero.
    return {
        {"PrinterLab", Security::Psk, -48, "printer123", ""},
        {"Office Guest", Security::Open, -62, "", ""},
        {"Caf\xC3\xA9 Corner", Security::Psk, -70, "croissant", ""},
        {"Home", Security::Psk, -80, "home12345", ""},
        {"Home", Security::Psk, -55, "home12345", ""},
        {"Campus", Security::Eap, -75, "campus-pass", "student"},
        {"", Security::Psk, -58, "hidden-one", ""},
        {std::string(4, '\0'), Security::Psk, -85, "hidden-two", ""},
        {"Workshop", Security::Psk, -97, "workshop5", ""},
        {"Lobby Cell 5", Security::Open, -121, "", ""},
    };
}

std::string worldDir(const std::string& root) {
    return root + "/.fakewifi";
}

std::string worldFile(const std::string& root) {
    return worldDir(root) + "/world";
}

std::string cannedScanFile(const std::string& root) {
    return worldDir(root) + "/scan";
}

std::string pidDir(const std::string& root) {
    return worldDir(root) + "/pids";
}

std::string callDir(const std::string& root) {
    return root + "/.fakecalls";
}

// Each record starts with its key, which lets parseWorld take the lines in any order; only the
// order among access points, networks and events carries meaning.
std::string formatWorld(const World& w) {
    std::string text;
    text += joinTabs({"supplicant", w.supplicant ? "1" : "0"});
    text += joinTabs({"hostapd", w.hostapd ? "1" : "0"});
    text += joinTabs({"udhcpd", w.udhcpd ? "1" : "0"});
    text += joinTabs({"interface", w.interfaceUp ? "up" : "down"});
    text += joinTabs({"address", w.address});
    text += joinTabs({"conf", w.confPath});
    text += joinTabs({"current", std::to_string(w.current)});
    text += joinTabs({"scan_busy", std::to_string(w.scanBusyRuns)});
    text += joinTabs({"dhcp", dhcpName(w.dhcp), std::to_string(w.dhcpDelayMs)});
    for (const AccessPoint& ap : w.inReach)
        text += joinTabs(
            {"ap", securityName(ap.security), std::to_string(ap.signalDbm), ap.ssid, ap.secret, ap.identity});
    for (const Network& n : w.networks) {
        std::vector<std::string> fields = {"network", std::to_string(n.id),
                                           n.disabled ? "disabled" : "enabled"};
        // Settings follow the three fixed fields as a flat run of key, value, key, value.
        for (const auto& [k, v] : n.settings) {
            fields.push_back(k);
            fields.push_back(v);
        }
        text += joinTabs(fields);
    }
    for (const std::string& e : w.events) text += joinTabs({"event", e});
    return text;
}

// Starts from a default World and overwrites what the text names, so empty text gives the defaults
// and unknown keys are skipped.
World parseWorld(const std::string& text) {
    World w;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = splitTabs(line);
        const std::string& key = f[0];
        // A missing field reads as an empty string, which atoi turns into 0.
        const auto at = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
        if (key == "supplicant") {
            w.supplicant = at(1) == "1";
        } else if (key == "hostapd") {
            w.hostapd = at(1) == "1";
        } else if (key == "udhcpd") {
            w.udhcpd = at(1) == "1";
        } else if (key == "interface") {
            w.interfaceUp = at(1) == "up";
        } else if (key == "address") {
            w.address = at(1);
        } else if (key == "conf") {
            w.confPath = at(1);
        } else if (key == "current") {
            w.current = std::atoi(at(1).c_str());
        } else if (key == "scan_busy") {
            w.scanBusyRuns = std::atoi(at(1).c_str());
        } else if (key == "dhcp") {
            w.dhcp = dhcpFrom(at(1));
            w.dhcpDelayMs = std::atoi(at(2).c_str());
        } else if (key == "ap") {
            // The record has security and signal before the name, while the struct starts with the
            // name, hence the order 3, 1, 2, 4, 5.
            w.inReach.push_back({at(3), securityFrom(at(1)), std::atoi(at(2).c_str()), at(4), at(5)});
        } else if (key == "network") {
            Network n;
            n.id = std::atoi(at(1).c_str());
            n.disabled = at(2) != "enabled";
            // Steps by two from the first setting; a last key without a value is dropped.
            for (size_t i = 3; i + 1 < f.size(); i += 2) n.settings.emplace_back(f[i], f[i + 1]);
            w.networks.push_back(n);
        } else if (key == "event") {
            w.events.push_back(at(1));
        }
    }
    return w;
}

// The lock sits on a file of its own because save() replaces the world file, and a lock on that
// would stay with the old one. flock waits until the holder is done, and it also blocks a second
// LockedWorld for the same root in the same process, so never nest them.
LockedWorld::LockedWorld(const std::string& root) : root_(root) {
    std::filesystem::create_directories(worldDir(root));
    const std::string lockPath = worldDir(root) + "/lock";
    // Close-on-exec keeps a program started meanwhile from inheriting the descriptor and holding
    // the lock on.
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + lockPath);
    // A world file that does not exist yet reads as empty text and so gives the default world.
    std::ifstream in(worldFile(root), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    world_ = parseWorld(text.str());
}

// Closing the descriptor releases the lock, unless a forked child still holds a copy of it.
LockedWorld::~LockedWorld() {
    ::close(lockFd_);
}

void LockedWorld::save() {
    const std::string path = worldFile(root_);
    // A fixed temporary name is enough, since only the holder of the lock writes it. The rename
    // swaps the file in one step, and the inner block closes the stream first so that its buffer
    // is written out before that.
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << formatWorld(world_);
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

// Ids are given by position from 0. A block counts as enabled unless it says disabled=1, unlike a
// default Network, which starts disabled; the flag is kept out of the settings.
std::vector<Network> readSupplicantConf(const std::string& text) {
    std::vector<Network> networks;
    std::istringstream in(text);
    Network* open = nullptr;
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find_first_not_of(" \t");
        const std::string trimmed = start == std::string::npos ? "" : line.substr(start);
        if (trimmed == "network={") {
            networks.push_back(Network{static_cast<int>(networks.size()), false, {}});
            // Points into the vector, which the next push_back may move; it is set anew right
            // after each one.
            open = &networks.back();
        } else if (trimmed == "}") {
            open = nullptr;
        } else if (open) {
            // Only the first equals sign separates, so a value may contain more of them.
            const size_t eq = trimmed.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = trimmed.substr(0, eq);
            const std::string value = trimmed.substr(eq + 1);
            if (key == "disabled")
                open->disabled = value == "1";
            else
                open->set(key, value);
        }
    }
    return networks;
}

// Ids are not written: networks 0 and 2 come back from readSupplicantConf as 0 and 1.
std::string writeSupplicantConf(const std::string& oldText, const std::vector<Network>& networks) {
    std::string text = oldText.substr(0, oldText.find("network={"));
    // Trimming the end of the kept lines stops blank lines from piling up with each rewrite, as
    // every block brings its own blank line.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    if (!text.empty()) text += '\n';
    for (const Network& n : networks) {
        text += "\nnetwork={\n";
        for (const auto& [k, v] : n.settings) text += "\t" + k + "=" + v + "\n";
        if (n.disabled) text += "\tdisabled=1\n";
        text += "}\n";
    }
    return text;
}

// The bytes C3 A9 come out as \xC3\xA9. A name that literally contains \x41 comes out as \x5Cx41,
// so a reader does not take it for the letter A; any other backslash stays as it is.
std::string iwlistEscape(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // A backslash that would read as an escape is escaped itself.
        const bool looksEscaped = c == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x' &&
                                  hexValue(bytes[i + 2]) >= 0 && hexValue(bytes[i + 3]) >= 0;
        out += printable(c) && !looksEscaped ? std::string(1, static_cast<char>(c)) : hexByte(c);
    }
    return out;
}

// Here every backslash is doubled, whatever follows it, so no look-ahead is needed.
std::string wpaCliEscape(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\033':
                out += "\\e";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += printable(c) ? std::string(1, static_cast<char>(c)) : hexByte(c, false);
        }
    }
    return out;
}

}  // namespace fakewifi
