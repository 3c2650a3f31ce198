/*
 * Collects text helpers and a few process helpers. The text functions return new strings and treat
 * only ASCII blanks and letters specially, so UTF-8 bytes pass through unchanged whatever the
 * locale. killall() finds processes by reading their status files under the proc directory, using
 * split() to pick out the name, and system() runs a command and reduces its outcome to 0 or -1.
 */
#include "rvsdk/src/Utils.h"

#include <dirent.h>
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>

#include "rvsdk/src/Diagnostics.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"

namespace rvsdk {
namespace {

// The C locale's isspace, without the undefined behaviour of a negative char and without the
// current locale turning a byte of a UTF-8 sequence into a blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameChar(char a, char b, bool caseSensitive) {
    return a == b || (!caseSensitive && asciiLower(a) == asciiLower(b));
}

// Does no bounds check: the caller must make sure that offset + part.size() is within text. An
// empty part matches.
bool equalFrom(const std::string& text, size_t offset, const std::string& part, bool caseSensitive) {
    for (size_t i = 0; i < part.size(); ++i)
        if (!sameChar(text[offset + i], part[i], caseSensitive)) return false;
    return true;
}

bool isProcessId(const char* name) {
    // Without this an empty name would pass the loop below and count as a number.
    if (!*name) return false;
    for (const char* p = name; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    return true;
}

// The second word of the first line of /proc/<pid>/status: "Name:" and the process's name.
std::string processName(const std::string& statusPath) {
    std::ifstream in(statusPath);
    std::string firstLine;
    // A process may end between the directory listing and this read; the name is then empty.
    if (!std::getline(in, firstLine)) return {};
    std::vector<std::string> words = Utils::split(firstLine);
    // "Name:" and the value are separated by a tab, so "Name:\tprintd" splits into two words and
    // gives "printd".
    return words.size() >= 2 ? words[1] : std::string();
}

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    return line;
}

}  // namespace

std::string Utils::leftTrim(const std::string& text) {
    size_t first = 0;
    while (first < text.size() && isBlank(text[first])) ++first;
    // For text made only of blanks, first equals the size, and substr then gives an empty string.
    return text.substr(first);
}

std::string Utils::rightTrim(const std::string& text) {
    size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    return text.substr(0, end);
}

std::string Utils::trim(const std::string& text) {
    return leftTrim(rightTrim(text));
}

std::string Utils::toUpper(const std::string& text) {
    std::string out(text);
    for (char& c : out) c = asciiUpper(c);
    return out;
}

std::string Utils::toLower(const std::string& text) {
    std::string out(text);
    for (char& c : out) c = asciiLower(c);
    return out;
}

std::vector<std::string> Utils::split(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        // Blanks at the end leave start equal to i, so no empty word is added: " a  b " gives "a"
        // and "b".
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::vector<std::string> Utils::split(const std::string& text, const std::string& regex, bool keepEmpty) {
    std::vector<std::string> pieces;
    std::regex separator;
    try {
        separator.assign(regex);
    } catch (const std::regex_error& e) {
        RVSDK_PRINT("split: bad regex (%s), %s\n", regex.c_str(), e.what());
        return pieces;
    }
    auto add = [&](std::string piece) {
        // Trimmed before the empty test, so a piece of blanks counts as empty.
        piece = trim(piece);
        if (!piece.empty() || keepEmpty) pieces.push_back(piece);
    };
    // Each match closes the piece before it, and the text after the last match is added at the
    // end. "a, b,,c" split at "," gives "a", "b", "" and "c" with keepEmpty, and "a", "b", "c"
    // without.
    size_t pieceStart = 0;
    for (std::sregex_iterator m(text.begin(), text.end(), separator), end; m != end; ++m) {
        size_t matchStart = static_cast<size_t>(m->position(0));
        add(text.substr(pieceStart, matchStart - pieceStart));
        pieceStart = matchStart + static_cast<size_t>(m->length(0));
    }
    add(text.substr(pieceStart));
    return pieces;
}

std::string Utils::combine(const std::string& directory, const std::string& name) {
    // "" and "a" give "./a", "/tmp" and "a" give "/tmp/a", and "/tmp/" gets no second slash. An
    // empty name returns a non-empty directory unchanged.
    if (directory.empty()) return "./" + name;
    if (directory.back() == '/' || name.empty()) return directory + name;
    return directory + "/" + name;
}

bool Utils::startWith(const std::string& text, const std::string& prefix, bool caseSensitive) {
    return text.size() >= prefix.size() && equalFrom(text, 0, prefix, caseSensitive);
}

bool Utils::endWith(const std::string& text, const std::string& suffix, bool caseSensitive) {
    // The size test comes first because the unsigned subtraction would wrap for a suffix longer
    // than the text. For "part.GCODE" and ".gcode" the comparison starts at 10 - 6 = 4 and matches
    // when case is ignored.
    return text.size() >= suffix.size() &&
           equalFrom(text, text.size() - suffix.size(), suffix, caseSensitive);
}

bool Utils::isThreadExists(pthread_t thread) {
    if (thread == 0) return false;
    return pthread_kill(thread, 0) != ESRCH;
}

int Utils::killall(const std::string& name) {
    const std::string proc = paths::procDir();
    DIR* dir = ::opendir(proc.c_str());
    if (!dir) {
        int err = errno;
        RVSDK_PRINT("Utils: opendir '/proc' error, %s\n", std::strerror(err));
        return -err;
    }
    // Stays 0 when no process matches. A failed kill does not end the search, and the last failure
    // is the one returned.
    int result = 0;
    while (dirent* entry = ::readdir(dir)) {
        // Some file systems do not fill in d_type, so an unknown type is let through and the
        // all-digits name decides.
        if ((entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) || !isProcessId(entry->d_name)) continue;
        // Linux keeps at most 15 characters of a user program's name here, so name is compared
        // with that short form.
        if (processName(proc + "/" + entry->d_name + "/status") != name) continue;
        if (::kill(static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10)), SIGKILL) != 0) {
            int err = errno;
            RVSDK_PRINT("Utils: kill SIGKILL %s error, %s\n", name.c_str(), std::strerror(err));
            result = -err;
        }
    }
    ::closedir(dir);
    return result;
}

int Utils::system(const std::vector<std::string>& command) {
    // An empty command counts as success and starts nothing.
    if (command.empty()) return 0;
    tools::ProcessOptions options;
    options.captureOutput = true;  // read and dropped, as the output has no reader
    tools::ProcessResult run = tools::runProcess(command, options);
    if (!run.started) {
        RVSDK_PRINT("system: popen error, %s\n", std::strerror(ENOENT));
        return -1;
    }
    if (run.exitStatus == 0) return 0;
    // Puts the exit code where a wait status holds it, for the message only: exit code 3 is
    // printed as status 768 and value 3. A negative exitStatus is printed as status -1.
    const int rawStatus = run.exitStatus >= 0 ? run.exitStatus << 8 : -1;
    RVSDK_PRINT("system: cmd (%s) return status (%d), return value(%d)\n", joined(command).c_str(), rawStatus,
                run.exitStatus);
    return -1;
}

}  // namespace rvsdk
