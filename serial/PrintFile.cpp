/*
 * Reads a print file line by line through one fixed buffer, after a first pass that counts the
 * lines. Opening picks the start offset, counts to the end and seeks back; next then hands out
 * lines, refilling the buffer whenever it holds no complete one. The bytes from begin_ up to end_
 * are those read but not yet handed out.
 */
#include "serial/PrintFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cerrno>
#include <cstring>

#include "serial/Header.h"

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// A signal can interrupt a read before any byte arrives; that is tried again, so callers see data,
// 0 at the end, or a real error.
ssize_t readSome(int fd, char* into, std::size_t size) {
    ssize_t got;
    do got = ::read(fd, into, size);
    while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

PrintFile::~PrintFile() {
    close();
}

// Callers build the text before close runs, so closing cannot overwrite the errno it came from.
bool PrintFile::fail(const std::string& what) {
    error_ = what;
    close();
    return false;
}

bool PrintFile::open(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return fail(std::strerror(errno));
    if (isGxFileName(path)) {
        unsigned char bytes[Header::kSize];
        const ssize_t got = ::pread(fd_, bytes, sizeof bytes, 0);
        if (got < 0) return fail(std::strerror(errno));
        if (got != Header::kSize) return fail("the file is shorter than its header");
        const Header header = decodeHeader(bytes);
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return fail(std::strerror(errno));
        // An offset equal to the size passes and gives a job of zero lines.
        if (header.gcodeOffset > static_cast<std::uint64_t>(st.st_size))
            return fail("the G-code offset lies past the end of the file");
        start_ = static_cast<off_t>(header.gcodeOffset);
    }
    buffer_.resize(kBufferSize);
    return countLines();
}

bool PrintFile::countLines() {
    if (::lseek(fd_, start_, SEEK_SET) < 0) return fail(std::strerror(errno));
    total_ = 0;
    bool openLine = false;
    for (;;) {
        const ssize_t got = readSome(fd_, buffer_.data(), buffer_.size());
        if (got < 0) return fail(std::strerror(errno));
        if (got == 0) break;
        const char* at = buffer_.data();
        const char* const stop = at + got;
        while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(stop - at))) {
            ++total_;
            at = static_cast<const char*>(found) + 1;
        }
        // True when the chunk stops inside a line: "G28", a line end and "G1 X5" count one line
        // end plus the open line, 2 in total.
        openLine = at != stop;
    }
    if (openLine) ++total_;
    if (::lseek(fd_, start_, SEEK_SET) < 0) return fail(std::strerror(errno));
    begin_ = end_ = 0;
    eof_ = false;
    return true;
}

// Callers leave at most kMaxLineBytes unread, so there is room behind them; with none, read would
// return 0 and pass for the end of the file.
bool PrintFile::fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    const ssize_t got = readSome(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    if (got == 0) eof_ = true;
    end_ += static_cast<std::size_t>(got);
    return true;
}

PrintFile::Next PrintFile::next(std::string& line, bool* tooLong) {
    if (tooLong) *tooLong = false;
    if (fd_ < 0) return Next::Failed;
    std::size_t searched = begin_;
    for (;;) {
        const char* from = buffer_.data() + searched;
        const void* found = std::memchr(from, '\n', end_ - searched);
        const std::size_t lineEnd = found ? static_cast<const char*>(found) - buffer_.data() : end_;
        // Without a line end so far, lineEnd is end_, so an overlong line is cut before its end is
        // found. Exactly 4096 bytes still pass whole.
        if (lineEnd - begin_ > kMaxLineBytes) break;
        if (found) {
            line.assign(buffer_.data() + begin_, lineEnd - begin_);
            begin_ = lineEnd + 1;
            return Next::Line;
        }
        if (eof_) {
            if (begin_ == end_) return Next::End;
            line.assign(buffer_.data() + begin_, end_ - begin_);
            begin_ = end_;
            return Next::Line;
        }
        // fill moves the unread bytes to the front, so their count is the index where new ones
        // begin, and nothing is searched twice.
        searched = end_ - begin_;
        if (!fill()) return Next::Failed;
    }
    // A line longer than what is kept: its beginning, and the rest dropped unread into memory.
    line.assign(buffer_.data() + begin_, kMaxLineBytes);
    begin_ += kMaxLineBytes;
    const bool commented = line.find(';') != std::string::npos;
    bool commentFollows = false;
    const bool commandGoesOn = skipRestOfLine(commentFollows);
    if (!error_.empty()) return Next::Failed;
    // A 4096-byte command followed by " ;x" comes back with ";" appended, 4097 characters, and
    // tooLong stays false.
    if (!commented && commentFollows) line += ';';
    if (tooLong) *tooLong = !commented && commandGoesOn;
    return Next::Line;
}

bool PrintFile::skipRestOfLine(bool& commentFollows) {
    bool commandGoesOn = false;
    for (;;) {
        for (; begin_ < end_; ++begin_) {
            const char c = buffer_[begin_];
            if (c == '\n') {
                ++begin_;
                return commandGoesOn;
            }
            if (c == ';') commentFollows = true;
            // Blanks and a carriage return before the line end do not make a command too long.
            if (!commentFollows && c != ' ' && c != '\t' && c != '\r') commandGoesOn = true;
        }
        if (eof_) return commandGoesOn;
        if (!fill()) return commandGoesOn;
    }
}

void PrintFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
