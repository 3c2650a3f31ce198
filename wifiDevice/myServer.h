#pragma once
// The slicer job server: a desktop slicer connects on TCP 8899, takes control, polls the machine,
// moves and heats it, uploads a print file and starts, pauses, resumes or cancels the print. One
// client is served at a time; a further connection is refused and closed. The server answers
// discovery through its rvsdk::Multicast.
//
// The main window builds the one server in its constructor; it opens no socket and starts no
// thread until orbweaveprintServerStart. Two threads of its own: the accept thread and one client
// thread, which runs every handler, the upload and the board exchanges. Everything that touches a
// screen leaves as a signal, delivered queued on the GUI thread. Both threads wait on a wake-up
// descriptor too, so the destructor ends them and joins them.
#include <pthread.h>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <string>

#include "rvsdk/src/WakeUp.h"
#include "wifiDevice/MachineState.h"
#include "wifiDevice/SlicerSettings.h"

class SerialObject;
class SlicerMachine;
namespace rvsdk {
class Multicast;
}
namespace slicer {
struct UploadRequest;
class FrameReadOrder;
class UploadWriter;
}  // namespace slicer

class myServer : public QObject {
    Q_OBJECT
public:
    myServer();
    ~myServer() override;

    // Before the start: the ports, interface and waits (tests), and what the machine is.
    void setSettings(const SlicerSettings& settings);
    void setMachine(SlicerMachine* machine);

    // Starts discovery, the listening socket and the accept thread. A socket that cannot be opened
    // (the port is taken) is reported and tried again by the accept thread until it opens; a
    // discovery or thread failure is reported and, for the thread, leaves no server for this run.
    void orbweaveprintServerStart();

    // Free bytes of the file system that holds path (superuser reserve included), -1 on failure.
    long long check_free_space(const char* path);

    // The standard CRC-32 of the upload frames; 0 when len is below 1.
    static uint32_t crc32(const char* data, int len);

    // The ports really bound once started (the settings may ask for any free port); 0 when none.
    // The job port is published last, once the server listens.
    uint16_t jobPort() const { return m_jobPort.load(); }
    uint16_t discoveryPort() const { return m_discoveryPort.load(); }

    // What discovery reports and whether a client is being served.
    bool getClientConnectedStatus();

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
    friend void* orbweaveprintserverpthread(void* server);
    friend void* orbweaveprintclientpthread(void* server);
    struct Handler;
    static const Handler kHandlers[];

    // Connection.
    // The port bound, 0 when the socket could not be made ready (printed and logged).
    uint16_t openListeningSocket();
    uint16_t closeListeningSocket();  // 0
    // On the accept thread: opens the socket the start could not, after waits that double up to
    // the longest; false when the server stops first.
    bool openListeningSocketWhenFree();
    void serveConnections();
    void updateClient(int fd);
    void printerIsConnected(int fd);
    void joinClientThread();
    void startClient();
    void finishClient();
    void closeGracefully(int fd);
    void parsingData(const QString& text);
    // An answer, logged; an upload acknowledgement, not logged (one per 4 kB). While further
    // frames wait in the socket, their acknowledgements gather and leave in one send; they are
    // sent before every wait, so a client never waits for one we hold.
    int write_cmd(const QByteArray& text);
    void writeFrameAck(uint32_t seq, bool good);
    void sendFrameAcks();
    bool writeAll(int fd, const QByteArray& text, bool clientAnswer);
    void timeOutConnect();
    void setClientConnectedStatus(bool connected);
    int startThread(pthread_t* thread, void* (*body)(void*));
    SerialObject* link();
    void sendFlow(const QString& code);
    QString sendImmediate(const QString& code);

    // Status and machine commands.
    int cmd_G1(const QString& text);
    int cmd_G28(const QString& args);
    int cmd_G90();
    int cmd_G91();
    int cmd_G92();
    int cmd_M17();
    int cmd_M18();
    int cmd_M23();
    int cmd_M24();
    int cmd_M25();
    int cmd_M26();
    int cmd_M27();
    int cmd_M104(const QString& args);
    int cmd_M105();
    int cmd_M106();
    int cmd_M107();
    int cmd_M108();
    int cmd_M112();
    int cmd_M114();
    int cmd_M115();
    int cmd_M119();
    int cmd_M140(const QString& args);
    int cmd_M146(const QString& args);
    int cmd_M601();
    int cmd_M602();
    int cmd_M610(const QString& args);
    int cmd_M611();
    int cmd_M612();
    int cmd_M650();
    int get_mac_address(std::string& mac);
    int reconnectedMultiCase(std::string name);

    // File upload.
    int cmd_M28(const QString& args);
    int cmd_M29();
    enum class FrameRead { Complete, Aborted, TimedOut, ReadError, Closed, Stopped };
    FrameRead readFrame(unsigned char* frame, slicer::FrameReadOrder& order);
    int receiveFrames(const slicer::UploadRequest& request, slicer::UploadWriter& writer);
    bool keepUpload(slicer::UploadWriter& writer, const std::string& tempPath, const std::string& finalPath);
    void failUploadWrite(uint32_t seq);
    void setFileNewTime(QString const& path);
    void timeOutSendFile();

    const char* machineStatusNames[kStateNameCount];
    const char* moveModeNames[kStateNameCount];
    pthread_mutex_t clientMutex;
    rvsdk::Multicast* multicast = nullptr;
    pthread_t clientThread = 0;
    pthread_t serverThread = 0;
    std::string printerName;
    QString lastFileName;
    int64_t lastFileSize = 0;
    // The most recent valid "M28" completed and its file was kept: only then does "M23" start it.
    bool lastUploadComplete = false;
    bool clientConnected = false;
    int listenFd = 0;
    int m_accept_fd = 0;

    SlicerSettings settings;
    SlicerMachine* machine = nullptr;
    rvsdk::WakeUp wakeUp;
    QByteArray pendingAcks;             // client thread only
    bool clientThreadJoinable = false;  // accept thread only
    bool serverThreadRunning = false;
    std::atomic<uint16_t> m_jobPort{0};  // set last: once it reads non-zero the server is started
    std::atomic<uint16_t> m_discoveryPort{0};
};
