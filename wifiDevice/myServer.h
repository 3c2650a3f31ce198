#pragma once
// The slicer job server. The main window builds the one server in its constructor; it opens no
// socket and starts no thread until it is started.
#include <pthread.h>

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "wifiDevice/MachineState.h"

class myServer : public QObject {
    Q_OBJECT
public:
    myServer();
    ~myServer() override;

    // Free bytes of the file system that holds path (superuser reserve included), -1 on failure.
    long long check_free_space(const char* path);

signals:
    void sig_M601();
    void sig_M602();
    void sig_dialogShow(QString text);
    void sig_dialogClose();
    void sig_dialogOneButtonShow(QString title, QString text);
    void sig_startprint(QString path);
    void sig_printresume();
    void sig_printpause();
    void sig_printcancel();
    void sig_showMemoryList();

private:
    const char* machineStatusNames[kStateNameCount];
    const char* moveModeNames[kStateNameCount];
    pthread_mutex_t clientMutex;
    pthread_t clientThread = 0;
    pthread_t serverThread = 0;
    std::string printerName;
    QString lastFileName;
    int64_t lastFileSize = 0;
    bool clientConnected = false;
    int listenFd = 0;
    int m_accept_fd = 0;
};
