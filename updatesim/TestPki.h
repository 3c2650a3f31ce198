#pragma once
// Certificates made at run time: a private CA and server certificates it signs, so tests and a
// hand run speak real, verified TLS on loopback without any key kept in the repository.
#include <memory>
#include <string>
#include <vector>

namespace updatesim {

// A certificate and its private key, both as PEM text.
struct TlsIdentity {
    std::string certificatePem;
    std::string privateKeyPem;
};

class TestPki {
public:
    // Makes a fresh CA (P-256 key, valid from an hour ago for two days) named commonName.
    explicit TestPki(const std::string& commonName = "update-sim test CA");
    ~TestPki();
    TestPki(const TestPki&) = delete;
    TestPki& operator=(const TestPki&) = delete;

    const std::string& caPem() const { return caPem_; }

    // A server certificate signed by this CA for the given host names and IP addresses.
    TlsIdentity issueServer(const std::vector<std::string>& dnsNames,
                            const std::vector<std::string>& ipAddresses) const;
    // The usual one for a server on loopback: "localhost" and 127.0.0.1.
    TlsIdentity issueLoopback() const { return issueServer({"localhost"}, {"127.0.0.1"}); }

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
    std::string caPem_;
};

}  // namespace updatesim
