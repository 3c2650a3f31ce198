#include "tests/support/UpdateServers.h"

#include <cstdlib>

#include "tests/support/TempRoot.h"
#include "updatesim/Offers.h"

namespace testsupport {
namespace {

void save(const char* name, std::string& value, bool& had) {
    const char* v = std::getenv(name);
    // Tells an unset variable from an empty one, so restore can unset it again.
    had = v != nullptr;
    if (v) value = v;
}

void restore(const char* name, const std::string& value, bool had) {
    if (had)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

UpdateServers::UpdateServers(const std::string& caDir)
    : first_(pki_.issueLoopback()), second_(pki_.issueLoopback()), caFile_(caDir + "/update-ca.pem") {
    writeFile(caFile_, pki_.caPem());
    save("PRINTER_UPDATE_SERVERS", savedServers_, hadServers_);
    save("PRINTER_UPDATE_CA_FILE", savedCaFile_, hadCaFile_);
    ::setenv("PRINTER_UPDATE_SERVERS", (first_.baseUrl() + " " + second_.baseUrl()).c_str(), 1);
    ::setenv("PRINTER_UPDATE_CA_FILE", caFile_.c_str(), 1);
}

UpdateServers::~UpdateServers() {
    first_.stop();
    second_.stop();
    restore("PRINTER_UPDATE_SERVERS", savedServers_, hadServers_);
    restore("PRINTER_UPDATE_CA_FILE", savedCaFile_, hadCaFile_);
}

std::vector<HostileAnswer> hostileCheckAnswers(const std::string& redirectTo, const std::string& plainUrl) {
    using updatesim::Answer;
    Answer endless = Answer::json("");
    endless.endless = true;
    Answer moved = Answer::redirect(redirectTo, 307);
    moved.body = updatesim::checkAnswer(200, "stolen", {{"KernelPackage", "9.9.9", "https://h/k.tgz", "aa"}});
    return {
        {"nested 1001 deep", Answer::json(updatesim::nestedAnswer(1001))},
        {"nested 5000 deep", Answer::json(updatesim::nestedAnswer(5000))},
        {"2 MiB", Answer::json(updatesim::checkAnswer(200, "s", {}) + std::string(2 * 1024 * 1024, ' '))},
        {"endless, chunked", endless},
        {"a redirect to the mirror", moved},
        {"a redirect to http", Answer::redirect(plainUrl, 302)},
    };
}

}  // namespace testsupport
