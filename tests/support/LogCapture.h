#pragma once
// Every log line the program writes while a LogCapture lives, with its level. Lines above debug
// still reach the handler that was installed before.
#include <QtGlobal>
#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether a line holds text; with a level, a line written at that level.
    bool contains(const std::string& text) const;
    bool contains(QtMsgType level, const std::string& text) const;
};

}  // namespace testsupport
