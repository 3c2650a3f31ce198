#pragma once
// Two fake update servers on loopback (see updatesim/README.md), with the settings pointed at
// them: PRINTER_UPDATE_SERVERS names both, PRINTER_UPDATE_CA_FILE the CA made for this test.
// The destructor restores both settings.
#include <string>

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

}  // namespace testsupport
