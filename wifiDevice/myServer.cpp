#include "wifiDevice/myServer.h"

#include <sys/statfs.h>

#include <QtDebug>
#include <algorithm>

#include "Config/Config.h"

namespace {
const char* const kModule = "wifiDevice/myServer";
}

myServer::myServer() : QObject(nullptr) {
    qCritical() << kModule << __func__;
    std::copy(kMachineStatusNames, kMachineStatusNames + kStateNameCount, machineStatusNames);
    std::copy(kMoveModeNames, kMoveModeNames + kStateNameCount, moveModeNames);
    printerName = getConfigFile()->configFile()->getPrinterName();
    pthread_mutex_init(&clientMutex, nullptr);
}

myServer::~myServer() {
    qCritical() << kModule << __func__;
    pthread_mutex_destroy(&clientMutex);
}

long long myServer::check_free_space(const char* path) {
    struct statfs fs {};
    if (statfs(path, &fs) != 0) {
        qDebug() << kModule << __func__ << "check free space failed: ";
        return -1;
    }
    const long long freeBytes = static_cast<long long>(fs.f_bsize) * static_cast<long long>(fs.f_bfree);
    qCritical() << kModule << __func__ << "check free space: freespace = " << freeBytes;
    return freeBytes;
}
