#pragma once
// The terminal that reaches the motion board: settings, the "~" command frame, one reply line
// and the one-byte probe. Not thread-safe: SerialObject serialises every use.
#include <termios.h>

#include <cstddef>
#include <string>

class Serial {
public:
    static constexpr std::size_t MAX_COM_BUF = 512;       // room for one reply line
    static constexpr std::size_t MAX_COMMAND_SIZE = 253;  // "~" + command + "\r\n" fits 256 bytes

    // Keeps the path; opens nothing.
    explicit Serial(const std::string& path);
    ~Serial();
    Serial(const Serial&) = delete;
    Serial& operator=(const Serial&) = delete;

    static bool fitsFrame(const std::string& cmd) { return cmd.size() <= MAX_COMMAND_SIZE; }

    // 0 when open (already, or now and configured), -1 with errmsg() set.
    int open();
    // Puts the saved settings back and closes; 0 also when closed already. The descriptor is
    // closed even when the settings cannot be put back (the other end hung up): -1 then.
    int close();
    // Writes one frame; a command that does not fit is refused (-1, nothing written).
    int send(const std::string& cmd);
    // Reads one reply line (more than 2 bytes, ending in LF): the bytes read, or -1 after about
    // 12 s of silence or on a read error. A full buffer without LF gives MAX_COM_BUF. In every
    // case but a line, reply holds "read data failed,please retry\n".
    int recv(std::string& reply);
    // The last reply broke the one-line form (it filled the buffer, or held a line feed before
    // its end): the rest of it may still be coming.
    bool lastReplyBroken() const { return m_lastReplyBroken; }
    // Whether bytes wait in the input that no command asked for.
    bool inputPending() const;
    // Reads and drops what arrives until the line has been quiet for quietMs, at most limitMs.
    // Once the replies known to be on their way (lines, counted by their line ends) have come,
    // a quiet of briefQuietMs ends it.
    void drainUntilQuiet(int quietMs, int limitMs, int lines = 0, int briefQuietMs = 0);
    // Discards pending input and output.
    int tcflush();
    std::string& errmsg() { return m_error; }
    // Sends 0x41 up to three times and waits for 0x06: 0 on acknowledgement, -1 otherwise.
    int dumpBoot();
    // Called by the print engine at the end of every job; the link itself keeps no job state.
    void controlInit() {}

private:
    int closeOnSystemError();
    void waitForTheRest(std::size_t received) const;
    int writeProbe();
    int waitForByte(unsigned char& byte);

    std::string m_path;
    int m_fd = -1;
    termios m_savedSettings{};
    termios m_settings{};
    std::string m_error = "success";
    bool m_lastReplyBroken = false;
    std::size_t m_expectedReplySize = 0;  // the length of the last reply line
};
