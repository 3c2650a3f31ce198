#pragma once
// The barcode scanner: a keyboard on a Linux input device that types a code and Enter. A reader
// thread turns its key events into lines. No widget here: the serial-number page is told through
// the two handlers, which run on the reader thread.
#include <linux/input.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace barcode {

// The longest line taken as a code; a longer one is no serial number and is dropped whole.
inline constexpr std::size_t kMaxLineLength = 40;

// The character a key code types (US layout, digits and upper-case letters only), 0 for a key
// that types nothing, Shift and the other modifiers included.
char keyCharacter(int code);

// Collects the characters of one line from key events: presses and repeats of mapped keys; the
// Enter key ends the line.
class LineAssembler {
public:
    // True when the event ended a line, which is then in line (empty for Enter alone, and for a
    // line longer than kMaxLineLength).
    bool feed(const input_event& event, std::string& line);

private:
    std::string pending;
    bool overlong = false;
};

class Reader {
public:
    using LineHandler = std::function<void(const std::string& line)>;
    using EndHandler = std::function<void()>;

    Reader(std::string devicePath, LineHandler onLine, EndHandler onEnd);
    // Stops the thread and closes the device.
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Opens the device, switches its keyboard LEDs off and starts the thread: 1 (also when it
    // runs already); 0 when the thread cannot start; minus the error number when the device cannot
    // be read or opened or refuses the LED writes; -EINVAL when it reports no key events. A device
    // that answers no input-device query (a pipe standing in for the scanner) is read as it is.
    int start();
    // Ends the thread (a flag and a wake-up, then a join) and closes the device. Always 0.
    int stop();
    // The thread runs: it ends by stop(), or when the device fails or ends (onEnd is then called).
    bool running() const { return active; }

private:
    void run();
    void closeDevice();

    const std::string devicePath;
    const LineHandler onLine;
    const EndHandler onEnd;
    int deviceFd = -1;
    int wakeFd = -1;
    std::atomic<bool> active{false};
    std::thread thread;
};

}  // namespace barcode
