#include "wifiDevice/myServer.h"

#include <sys/statfs.h>

#include <QtDebug>
#include <algorithm>

#include "Config/Config.h"
#include "tools/LogSite.h"

myServer::myServer() : QObject(nullptr) {
    LOG_CRITICAL();
    std::copy(kMachineStatusNames, kMachineStatusNames + kStateNameCount, machineStatusNames);
    std::copy(kMoveModeNames, kMoveModeNames + kStateNameCount, moveModeNames);
    printerName = getConfigFile()->configFile()->getPrinterName();
    pthread_mutex_init(&clientMutex, nullptr);
}

myServer::~myServer() {
    LOG_CRITICAL();
    pthread_mutex_destroy(&clientMutex);
}

long long myServer::check_free_space(const char* path) {
    struct statfs fs {};
    if (statfs(path, &fs) != 0) {
        LOG_DEBUG() << "check free space failed: ";
        return -1;
    }
    const long long freeBytes = static_cast<long long>(fs.f_bsize) * static_cast<long long>(fs.f_bfree);
    LOG_CRITICAL() << "check free space: freespace = " << freeBytes;
    return freeBytes;
}
