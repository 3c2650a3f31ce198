#include "rvupserver/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace rvupserver {
namespace {

// The soname of Debian's libcurl built on OpenSSL, as the package installs it.
const char* const kLibraryName = "libcurl.so.4";

struct Loaded : CurlApi {
    void* handle = nullptr;
    void (*globalCleanup)() = nullptr;
};

std::mutex loadMutex;
std::weak_ptr<const CurlApi> current;  // under loadMutex

template <typename F>
bool bind(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(::dlsym(handle, name));
    return out != nullptr;
}

void unload(Loaded* library) {
    std::lock_guard<std::mutex> lock(loadMutex);
    library->globalCleanup();
    ::dlclose(library->handle);
    delete library;
}

}  // namespace

std::shared_ptr<const CurlApi> acquireCurl() {
    std::lock_guard<std::mutex> lock(loadMutex);
    if (std::shared_ptr<const CurlApi> held = current.lock()) return held;
    void* handle = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::printf("cannot load %s: %s\n", kLibraryName, ::dlerror());
        return nullptr;
    }
    auto* library = new Loaded;
    library->handle = handle;
    CURLcode (*globalInit)(long) = nullptr;
    const bool bound = bind(handle, "curl_global_init", globalInit) &&
                       bind(handle, "curl_global_cleanup", library->globalCleanup) &&
                       bind(handle, "curl_easy_init", library->easyInit) &&
                       bind(handle, "curl_easy_setopt", library->easySetopt) &&
                       bind(handle, "curl_easy_perform", library->easyPerform) &&
                       bind(handle, "curl_easy_getinfo", library->easyGetinfo) &&
                       bind(handle, "curl_easy_cleanup", library->easyCleanup) &&
                       bind(handle, "curl_easy_strerror", library->easyStrerror) &&
                       bind(handle, "curl_slist_append", library->slistAppend) &&
                       bind(handle, "curl_slist_free_all", library->slistFreeAll);
    if (!bound || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::printf("cannot use %s: %s\n", kLibraryName, bound ? "curl_global_init failed" : ::dlerror());
        ::dlclose(handle);
        delete library;
        return nullptr;
    }
    std::shared_ptr<const CurlApi> held(library, unload);
    current = held;
    return held;
}

}  // namespace rvupserver
