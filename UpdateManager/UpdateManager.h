#pragma once
// The firmware-update process. The main window builds the one manager in its constructor.
#include <QObject>

#include "UpdateManager/CurrentVersion.h"

class UpdateManager : public QObject {
    Q_OBJECT
public:
    UpdateManager();

signals:
    // Every new package is downloaded and its MD5 sum matches; emitted on a worker thread.
    void sig_findNewVersion();
};
