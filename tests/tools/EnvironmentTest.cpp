#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/Environment.h"

namespace {

// Sets a variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

}  // namespace

TEST(Environment, WifiInterfaceDefaultsToWlan0) {
    {
        ScopedVariable unset("PRINTER_WIFI_IFACE", nullptr);
        EXPECT_EQ(environment::wifiInterface(), "wlan0");
    }
    ScopedVariable lo("PRINTER_WIFI_IFACE", "lo");
    EXPECT_EQ(environment::wifiInterface(), "lo");
}

TEST(Environment, UpdateServersAreTheBlankSeparatedUrlsOrThePlaceholders) {
    {
        ScopedVariable two("PRINTER_UPDATE_SERVERS", "  https://127.0.0.1:4431 https://127.0.0.1:4432 ");
        EXPECT_EQ(environment::updateServers(),
                  (std::vector<std::string>{"https://127.0.0.1:4431", "https://127.0.0.1:4432"}));
    }
    for (const char* value : {static_cast<const char*>(nullptr), "", "   "}) {
        ScopedVariable none("PRINTER_UPDATE_SERVERS", value);
        const auto servers = environment::updateServers();
        ASSERT_EQ(servers.size(), 2u);
        for (const auto& url : servers) {
            EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
            EXPECT_NE(url.find(".invalid:10443"), std::string::npos) << url;
        }
    }
    EXPECT_NE(environment::updateTestServer().find(".invalid:11002"), std::string::npos);
}

TEST(Environment, CaFileIsTheSettingOrEmptyForTheSystemStore) {
    {
        ScopedVariable unset("PRINTER_UPDATE_CA_FILE", nullptr);
        EXPECT_EQ(environment::updateCaFile(), "");
    }
    ScopedVariable set("PRINTER_UPDATE_CA_FILE", "/tmp/ca.pem");
    EXPECT_EQ(environment::updateCaFile(), "/tmp/ca.pem");
}
