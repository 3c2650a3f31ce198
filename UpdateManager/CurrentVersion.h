#pragma once
// What is installed, as the update check reports it to the update servers.
#include <string>

struct current_version {
    std::string serialNumber;
    std::string kernelVersion;
    std::string controlVersion;
    std::string libraryVersion;
    std::string softwareVersion;
};
