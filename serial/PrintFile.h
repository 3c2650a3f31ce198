#pragma once
// A print file opened for streaming: plain G-code from its start, or a ".gx" file from the
// G-code offset of its header. Its lines are counted once and then read one by one; the file is
// never held in memory, and neither is a line longer than kMaxLineBytes.
#include <sys/types.h>

#include <string>
#include <vector>

class PrintFile {
public:
    PrintFile() = default;
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // What is kept of a line; far more than any command the board is sent.
    static constexpr std::size_t kMaxLineBytes = 4096;

    // Opens the file, counts its lines and stands at the first; false with error() set when the
    // file cannot be opened or read, or a ".gx" header is missing or points past the end.
    bool open(const std::string& path);
    const std::string& error() const { return error_; }
    // Every line counts, comments and empty lines too, and a last line without line end.
    int total() const { return total_; }

    enum class Next { Line, End, Failed };
    // The next line without its line end. Of a longer line only its first kMaxLineBytes are kept,
    // with ";" behind them when a comment follows in the rest; tooLong then tells whether its
    // command (the text before the comment) runs past what was kept.
    Next next(std::string& line, bool* tooLong = nullptr);
    void close();

private:
    bool fail(const std::string& what);
    bool fill();
    bool countLines();
    // Drops the rest of a cut line up to its line end; whether a command went on in it.
    bool skipRestOfLine(bool& commentFollows);

    int fd_ = -1;
    off_t start_ = 0;
    int total_ = 0;
    std::string error_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false;
};
