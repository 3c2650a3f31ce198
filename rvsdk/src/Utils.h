#pragma once
// String, thread and process helpers of the SDK. White space and letter case are those of ASCII:
// bytes above 127 (UTF-8 file names on USB disks) are never white space and never change case.
#include <pthread.h>

#include <string>
#include <vector>

namespace rvsdk {

class Utils {
public:
    static std::string leftTrim(const std::string& text);
    static std::string rightTrim(const std::string& text);
    static std::string trim(const std::string& text);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);

    // The maximal runs of non-blank characters, in order.
    static std::vector<std::string> split(const std::string& text);
    // text cut at every match of regex, each piece trimmed; empty pieces only when keepEmpty.
    static std::vector<std::string> split(const std::string& text, const std::string& regex, bool keepEmpty);

    // directory + "/" + name; "./" + name for an empty directory; no second "/" when directory
    // already ends in one or name is empty.
    static std::string combine(const std::string& directory, const std::string& name);

    // caseSensitive false ignores the case of ASCII letters. The empty prefix/suffix always matches.
    static bool startWith(const std::string& text, const std::string& prefix, bool caseSensitive);
    static bool endWith(const std::string& text, const std::string& suffix, bool caseSensitive);

    // False for 0 and for a thread a null signal reports as gone. A thread that has ended but was
    // not joined still counts as existing, so owners of workers track "running" themselves.
    static bool isThreadExists(pthread_t thread);

    // SIGKILL to every process of that name; 0 or the negated error number of the last failure.
    static int killall(const std::string& name);

    // Runs the tool (no shell) and discards its output; 0 when it exited with status 0, else -1.
    // An empty command gives 0 at once.
    static int system(const std::vector<std::string>& command);
};

}  // namespace rvsdk
