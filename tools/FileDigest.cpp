/*
 * Feeds a descriptor's remaining bytes into the caller's hash and renders the result as hex; the
 * descriptor stays open.
 */
#include "tools/FileDigest.h"

#include <unistd.h>

#include <cerrno>

namespace tools {
namespace {

constexpr size_t kHashBlock = 4096;

}  // namespace

bool hashToEnd(int fd, QCryptographicHash& hash) {
    char block[kHashBlock];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        // At most 4096 bytes, so the cast loses nothing.
        hash.addData(block, static_cast<int>(n));
    }
}

std::string hexDigest(const QCryptographicHash& hash) {
    return hash.result().toHex().toStdString();
}

}  // namespace tools
