/*
 * Creates a self-signed CA in memory and signs server certificates with it, using OpenSSL. Both
 * kinds start from the same unsigned certificate with key, serial number, dates and subject; the
 * issuer and extensions follow, and the signature comes last because it covers all of them. A
 * failure caught by the helper check becomes an exception. The CA key stays inside the object,
 * while a server's key leaves as PEM text.
 */
#include "updatesim/TestPki.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace updatesim {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using Cert = std::unique_ptr<X509, X509Free>;

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("TestPki: ") + what);
}

Pkey newKey() {
    Pkey key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");
    return key;
}

long nextSerial() {
    // Shared by every CA in the process and atomic, so concurrent callers get different numbers;
    // the first one is 1001.
    static std::atomic<long> serial{1000};
    return ++serial;
}

void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The key identifier extensions are computed from these two certificates, so the subject must
    // already have its public key.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stored a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

Cert newCertificate(const std::string& commonName, EVP_PKEY* key) {
    Cert cert(X509_new());
    check(cert != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), nextSerial());
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    // Points into the certificate, so it must not be freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return cert;
}

std::string pem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // The bytes belong to the BIO and must be copied before it is freed.
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

std::string pem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    // Without a cipher the key is written unencrypted, so loading it needs no passphrase.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

}  // namespace

struct TestPki::Keys {
    Pkey caKey;
    Cert caCert;
};

TestPki::TestPki(const std::string& commonName) : keys_(new Keys) {
    keys_->caKey = newKey();
    keys_->caCert = newCertificate(commonName, keys_->caKey.get());
    X509* ca = keys_->caCert.get();
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Server certificates take their authority key identifier from this one; "keyid:always" fails
    // if it is absent.
    addExtension(ca, ca, NID_subject_key_identifier, "hash");
    check(X509_sign(ca, keys_->caKey.get(), EVP_sha256()) > 0, "CA signature");
    caPem_ = pem(ca);
}

// Defined here because unique_ptr can only delete Keys where the type is complete.
TestPki::~TestPki() = default;

TlsIdentity TestPki::issueServer(const std::vector<std::string>& dnsNames,
                                 const std::vector<std::string>& ipAddresses) const {
    Pkey key = newKey();
    // With both lists empty, at(0) throws std::out_of_range.
    const std::string commonName = dnsNames.empty() ? ipAddresses.at(0) : dnsNames.front();
    Cert cert = newCertificate(commonName, key.get());
    X509* ca = keys_->caCert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(ca));
    std::string altNames;
    for (const std::string& n : dnsNames) altNames += (altNames.empty() ? "DNS:" : ",DNS:") + n;
    for (const std::string& ip : ipAddresses) altNames += (altNames.empty() ? "IP:" : ",IP:") + ip;
    addExtension(cert.get(), ca, NID_subject_alt_name, altNames);
    addExtension(cert.get(), ca, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), ca, NID_ext_key_usage, "serverAuth");
    addExtension(cert.get(), ca, NID_subject_key_identifier, "hash");
    addExtension(cert.get(), ca, NID_authority_key_identifier, "keyid:always");
    check(X509_sign(cert.get(), keys_->caKey.get(), EVP_sha256()) > 0, "server signature");
    return {pem(cert.get()), pem(key.get())};
}

}  // namespace updatesim
