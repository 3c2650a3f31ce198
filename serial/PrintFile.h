#pragma once
// A print file opened for streaming: plain G-code from its start, or a ".gx" file from the
// G-code offset of its header. Its lines are counted once and then read one by one; the file is
// never held in memory.
#include <sys/types.h>

#include <string>
#include <vector>

class PrintFile {
public:
    PrintFile() = default;
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // A ".gx" job: the text after the last "." of the file name, trimmed, is "gx".
    static bool isGx(const std::string& path);

    // Opens the file, counts its lines and stands at the first; false with error() set when the
    // file cannot be opened or read, or a ".gx" header is missing or points past the end.
    bool open(const std::string& path);
    const std::string& error() const { return error_; }
    // Every line counts, comments and empty lines too, and a last line without line end.
    int total() const { return total_; }

    enum class Next { Line, End, Failed };
    // The next line without its line end.
    Next next(std::string& line);
    void close();

private:
    bool fail(const std::string& what);
    bool fill();
    bool countLines();

    int fd_ = -1;
    off_t start_ = 0;
    int total_ = 0;
    std::string error_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false;
};
