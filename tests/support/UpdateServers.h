#pragma once
// Two fake update servers on loopback (see updatesim/README.md), with the settings pointed at
// them: PRINTER_UPDATE_SERVERS names both, PRINTER_UPDATE_CA_FILE the CA made for this test.
// The destructor restores both settings.
#include <string>
#include <vector>

#include "updatesim/FakeUpdateServer.h"
#include "updatesim/TestPki.h"

namespace testsupport {

class UpdateServers {
public:
    // The CA file is written into caDir (a test's temporary folder).
    explicit UpdateServers(const std::string& caDir);
    ~UpdateServers();
    UpdateServers(const UpdateServers&) = delete;
    UpdateServers& operator=(const UpdateServers&) = delete;

    updatesim::FakeUpdateServer& first() { return first_; }
    updatesim::FakeUpdateServer& second() { return second_; }
    updatesim::TestPki& pki() { return pki_; }
    const std::string& caFile() const { return caFile_; }

private:
    updatesim::TestPki pki_;
    updatesim::FakeUpdateServer first_;
    updatesim::FakeUpdateServer second_;
    std::string caFile_;
    std::string savedServers_;
    std::string savedCaFile_;
    bool hadServers_ = false;
    bool hadCaFile_ = false;
};

// Check answers that once ended the program, grew it without bound or carried its identity to
// another origin: nested 1001 and 5000 deep, 2 MiB, endless, a redirect to redirectTo (with a body
// that offers a package) and one to plainUrl. Each must be a failed check.
struct HostileAnswer {
    const char* what;
    updatesim::Answer answer;
};
std::vector<HostileAnswer> hostileCheckAnswers(const std::string& redirectTo, const std::string& plainUrl);

}  // namespace testsupport
