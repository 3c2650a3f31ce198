#pragma once
// Small probes of what a test cannot ask the program: whether anyone connected to a port, and
// which libraries this process has mapped.
#include <string>

namespace testsupport {

// A plain TCP listener on loopback that tells whether anyone connected to it.
class PlainListener {
public:
    PlainListener();
    ~PlainListener();
    PlainListener(const PlainListener&) = delete;
    PlainListener& operator=(const PlainListener&) = delete;

    int port() const { return port_; }
    // "scheme://127.0.0.1:PORT/x".
    std::string url(const std::string& scheme = "http") const;
    // Takes one waiting connection, if any.
    bool connected() const;

private:
    int fd_ = -1;
    int port_ = 0;
};

// Whether a library whose file name holds name ("/libcurl.so") is mapped into this process.
bool libraryMapped(const std::string& name);
// Whether libcurl is mapped into this process.
bool curlLoaded();

}  // namespace testsupport
