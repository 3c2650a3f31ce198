#pragma once
// libcurl, loaded on first use and released when its last user lets go: the update check runs
// once the printer is online and then every twelve hours, so an idle printer carries neither the
// library nor the two dozen it pulls in (Kerberos, LDAP, SSH, RTMP ...).
#include <curl/curl.h>

#include <memory>

namespace rvupserver {

// The few functions of the library the transport calls.
struct CurlApi {
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyPerform)(CURL*);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    void (*easyCleanup)(CURL*);
    const char* (*easyStrerror)(CURLcode);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);
};

// The loaded and initialised library, shared by everyone who holds it; the last holder to let go
// cleans it up and unloads it. Null when it cannot be loaded (the reason is printed).
std::shared_ptr<const CurlApi> acquireCurl();

}  // namespace rvupserver
