#include "wifiDevice/myServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>

#include "Config/Config.h"
#include "rvsdk/src/Multicast.h"
#include "serial/SerialObject.h"
#include "tools/DeviceIdentity.h"
#include "tools/Environment.h"
#include "tools/LogSite.h"
#include "wifiDevice/CommandText.h"
#include "wifiDevice/SlicerMachine.h"
#include "wifiDevice/UploadFrame.h"

using namespace std::chrono_literals;

namespace {

constexpr int kBuffCheckPin = 131;
constexpr int kCommandReadMax = 100;
constexpr int kBacklog = 1;
constexpr auto kAcceptBackoffMax = 1000ms;
// Acknowledgements of frames read one after another from a full socket go out together.
constexpr int kPendingAcksMax = 1024;
// Closing a socket with unread bytes sends a reset, which can destroy our last answer on its way:
// the bytes are read away first, until the peer closes or stays quiet.
constexpr auto kDrainQuiet = 200ms;
// Bounds the whole drain: a peer that sends something every 100 ms is never quiet for kDrainQuiet
// and would otherwise hold the thread for good.
constexpr auto kDrainMax = 2000ms;

QString quoted(const QString& text) {
    return '"' + text + '"';
}

// The system's text for errno; logging leaves errno as it is.
QString errorText() {
    return QString::fromUtf8(std::strerror(errno));
}

}  // namespace

// Letter and number together select an entry. The lambdas capture nothing, so they convert to this
// plain function pointer, which gives handlers with different parameters one common signature.
struct myServer::Handler {
    char letter;
    long number;
    int (*run)(myServer& server, const slicer::Command& command, const QString& text);
};

// The dispatch table: every command the protocol knows. Handlers that take arguments get the
// argument text, G1 the whole text as received.
const myServer::Handler myServer::kHandlers[] = {
    {'G', 1, [](myServer& s, const slicer::Command&, const QString& t) { return s.cmd_G1(t); }},
    {'G', 28, [](myServer& s, const slicer::Command& c, const QString&) { return s.cmd_G28(c.args); }},
    {'G', 90, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_G90(); }},
    {'G', 91, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_G91(); }},
    {'G', 92, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_G92(); }},
    {'M', 17, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M17(); }},
    {'M', 18, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M18(); }},
    {'M', 23, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M23(); }},
    {'M', 24, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M24(); }},
    {'M', 25, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M25(); }},
    {'M', 26, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M26(); }},
    {'M', 27, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M27(); }},
    {'M', 28, [](myServer& s, const slicer::Command& c, const QString&) { return s.cmd_M28(c.args); }},
    {'M', 29, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M29(); }},
    {'M', 104, [](myServer& s, const slicer::Command& c, const QString&) { return s.cmd_M104(c.args); }},
    {'M', 105, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M105(); }},
    {'M', 106, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M106(); }},
    {'M', 107, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M107(); }},
    {'M', 108, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M108(); }},
    {'M', 112, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M112(); }},
    {'M', 114, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M114(); }},
    {'M', 115, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M115(); }},
    {'M', 119, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M119(); }},
    {'M', 140, [](myServer& s, const slicer::Command& c, const QString&) { return s.cmd_M140(c.args); }},
    {'M', 146, [](myServer& s, const slicer::Command& c, const QString&) { return s.cmd_M146(c.args); }},
    {'M', 601, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M601(); }},
    {'M', 602, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M602(); }},
    {'M', 610, [](myServer& s, const slicer::Command& c, const QString&) { return s.cmd_M610(c.args); }},
    {'M', 611, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M611(); }},
    {'M', 612, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M612(); }},
    {'M', 650, [](myServer& s, const slicer::Command&, const QString&) { return s.cmd_M650(); }},
};

// Thread entry for the accept loop. The pointer must be the myServer* that startThread passed as
// this, because the cast back from void* is unchecked.
void* orbweaveprintserverpthread(void* server) {
    static_cast<myServer*>(server)->serveConnections();
    return nullptr;
}

void* orbweaveprintclientpthread(void* server) {
    static_cast<myServer*>(server)->startClient();
    return nullptr;
}

myServer::myServer() : QObject(nullptr) {
    LOG_CRITICAL();
    std::copy(kMachineStatusNames, kMachineStatusNames + kStateNameCount, machineStatusNames);
    std::copy(kMoveModeNames, kMoveModeNames + kStateNameCount, moveModeNames);
    printerName = getConfigFile()->configFile()->getPrinterName();
    pthread_mutex_init(&clientMutex, nullptr);
}

// The order matters. The accept thread is joined first, since it alone starts client threads and
// changes clientThreadJoinable; after that no new client can appear and the last one can be
// joined. Multicast goes next because finishClient still uses it, and the mutex goes last because
// both threads lock it.
myServer::~myServer() {
    LOG_CRITICAL();
    wakeUp.ring();
    if (serverThreadRunning) pthread_join(serverThread, nullptr);
    joinClientThread();
    if (multicast) {
        multicast->stop();
        delete multicast;
    }
    // Zero stands for "no socket" in listenFd, so descriptor 0 is never closed here.
    if (listenFd > 0) ::close(listenFd);
    pthread_mutex_destroy(&clientMutex);
}

void myServer::setSettings(const SlicerSettings& value) {
    settings = value;
}

// The pointer is only stored and the destructor does not delete it, so the machine must stay alive
// until the destructor has joined both threads.
void myServer::setMachine(SlicerMachine* value) {
    machine = value;
}

// A thread starter from the settings takes the place of pthread_create and must follow its
// convention: 0 means started, anything else is treated as a failure.
int myServer::startThread(pthread_t* thread, void* (*body)(void*)) {
    return settings.startThread ? settings.startThread(thread, body, this)
                                : pthread_create(thread, nullptr, body, this);
}

void myServer::orbweaveprintServerStart() {
    LOG_CRITICAL();
    if (!machine) {
        LOG_CRITICAL() << "no machine to serve";
        return;
    }
    const uint16_t bound = openListeningSocket();
    // Discovery runs even while the job socket is not open; it announces the port really bound.
    const uint16_t vid = static_cast<uint16_t>(std::strtoul(device::kVendorId, nullptr, 16));
    const uint16_t pid = static_cast<uint16_t>(std::strtoul(device::kProductId, nullptr, 16));
    multicast =
        new rvsdk::Multicast(printerName, vid, pid, bound ? bound : settings.jobPort, settings.discoveryPort);
    multicast->setStatus(rvsdk::Multicast::Idle);
    const std::string ifname =
        settings.discoveryInterface.empty() ? environment::wifiInterface() : settings.discoveryInterface;
    if (multicast->start(ifname, std::string()) != 0) LOG_CRITICAL() << "multicast start error";
    m_discoveryPort = multicast->boundPort();
    // Without its socket the accept thread opens it, trying again until it can.
    if (startThread(&serverThread, orbweaveprintserverpthread) != 0) {
        LOG_CRITICAL() << "creare pthread error";
        return;
    }
    serverThreadRunning = true;
    if (bound) m_jobPort = bound;
}

uint16_t myServer::openListeningSocket() {
    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) {
        logsite::printAndLog(LOG_CRITICAL(), "socket:" + errorText());
        listenFd = 0;
        return 0;
    }
    const int on = 1;
    if (::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) < 0) {
        const QString error = errorText();
        perror("setsockopt error\n");
        LOG_CRITICAL() << "setsockopt error:" << error;
        return closeListeningSocket();
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(settings.jobPort);
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
        logsite::printAndLog(LOG_CRITICAL(), "bind:" + errorText());
        return closeListeningSocket();
    }
    if (::listen(listenFd, kBacklog) < 0) {
        logsite::printAndLog(LOG_CRITICAL(), "listen:" + errorText());
        return closeListeningSocket();
    }
    socklen_t length = sizeof address;
    if (::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return settings.jobPort;
    return ntohs(address.sin_port);
}

uint16_t myServer::closeListeningSocket() {
    ::close(listenFd);
    listenFd = 0;
    return 0;
}

bool myServer::openListeningSocketWhenFree() {
    auto wait = settings.bindRetryFirst;
    while (listenFd <= 0) {
        LOG_CRITICAL() << "no slicer server: port" << settings.jobPort << "is not open, next try in"
                       << wait.count() << "ms";
        if (wakeUp.waitFor(-1, 0, wait) == rvsdk::WakeUp::Wait::Woken) return false;
        wait = std::min<std::chrono::milliseconds>(wait * 2, settings.bindRetryLongest);
        const uint16_t bound = openListeningSocket();
        if (!bound) continue;
        LOG_CRITICAL() << "the slicer server listens on port" << bound;
        m_jobPort = bound;
    }
    return true;
}

void myServer::serveConnections() {
    if (!openListeningSocketWhenFree()) return;
    auto backoff = settings.acceptBackoff;
    for (;;) {
        LOG_CRITICAL() << "wait for a connection";
        const auto wait = wakeUp.waitFor(listenFd, POLLIN, -1ms);
        if (wait == rvsdk::WakeUp::Wait::Woken) return;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = wait == rvsdk::WakeUp::Wait::Failed
                           ? -1
                           : ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            // Out of descriptors, a connection reset before it was taken...: the service goes on.
            LOG_CRITICAL() << "accept:" << std::strerror(errno);
            if (wakeUp.waitFor(-1, 0, backoff) == rvsdk::WakeUp::Wait::Woken) return;
            backoff = std::min<std::chrono::milliseconds>(backoff * 2, kAcceptBackoffMax);
            continue;
        }
        backoff = settings.acceptBackoff;
        char dotted[INET_ADDRSTRLEN] = "";
        ::inet_ntop(AF_INET, &peer.sin_addr, dotted, sizeof dotted);
        LOG_CRITICAL() << "Remote: IP :" << quoted(dotted);
        if (!getClientConnectedStatus()) {
            // The closing steps of the last client end before the next one begins.
            joinClientThread();
            updateClient(fd);
        } else {
            printerIsConnected(fd);
        }
    }
}

// A client thread that has returned still has to be joined to free its resources, so the flag
// stays set after the client has left, until the next client is accepted or the destructor runs.
void myServer::joinClientThread() {
    if (!clientThreadJoinable) return;
    pthread_join(clientThread, nullptr);
    clientThreadJoinable = false;
}

void myServer::updateClient(int fd) {
    // Answers and acknowledgements go out at once, not held back to be joined with the next.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Descriptor and flag are set before the thread starts: startClient tests the flag first and
    // would end at once if it were still false.
    m_accept_fd = fd;
    setClientConnectedStatus(true);
    if (multicast) multicast->setStatus(rvsdk::Multicast::Connected);
    if (startThread(&clientThread, orbweaveprintclientpthread) != 0) {
        LOG_CRITICAL() << "creare pthread error";
        // With no client thread to do it, the accept thread runs the closing steps itself, which
        // also clears the flag so that the next connection can be served.
        finishClient();
        return;
    }
    clientThreadJoinable = true;
}

void myServer::printerIsConnected(int fd) {
    const QByteArray refusal = slicer::answer("M601", "Control failed.\r\n");
    // Passing false keeps this write apart from the client being served: it does not depend on
    // that client's connected flag, and a timeout does not emit sig_M602 while that client holds
    // control.
    writeAll(fd, refusal, false);
    LOG_DEBUG() << "ack: " << refusal;
    // This runs on the accept thread, so further connections wait until the drain is over, about
    // two seconds at the longest.
    closeGracefully(fd);
}

void myServer::closeGracefully(int fd) {
    ::shutdown(fd, SHUT_WR);
    char discard[512];
    const auto end = std::chrono::steady_clock::now() + kDrainMax;
    while (std::chrono::steady_clock::now() < end) {
        // Silence, a wake-up and a failed wait all end the drain, so the destructor is not held up
        // by a peer that keeps sending.
        if (wakeUp.waitFor(fd, POLLIN, kDrainQuiet) != rvsdk::WakeUp::Wait::Ready) break;
        // MSG_DONTWAIT keeps the loop within its time limit even if the socket turns out to have
        // nothing to read after all.
        const ssize_t n = ::recv(fd, discard, sizeof discard, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) break;
    }
    ::close(fd);
}

bool myServer::getClientConnectedStatus() {
    pthread_mutex_lock(&clientMutex);
    const bool connected = clientConnected;
    pthread_mutex_unlock(&clientMutex);
    return connected;
}

void myServer::setClientConnectedStatus(bool connected) {
    pthread_mutex_lock(&clientMutex);
    clientConnected = connected;
    pthread_mutex_unlock(&clientMutex);
}

// Body of the client thread. Handlers run inside this loop, so no further command is read until
// the current one has returned. Each way out of the loop leads to finishClient.
void myServer::startClient() {
    LOG_CRITICAL();
    char buffer[kCommandReadMax];
    while (getClientConnectedStatus()) {
        // The keep-alive limit restarts with each pass, so it measures the silence between two
        // reads and not the length of the session.
        const auto wait = wakeUp.waitFor(m_accept_fd, POLLIN, settings.keepAlive);
        if (wait == rvsdk::WakeUp::Wait::Woken) break;
        if (wait == rvsdk::WakeUp::Wait::Failed) {
            perror("select failed");
            LOG_CRITICAL() << "read select failed";
            continue;
        }
        if (wait == rvsdk::WakeUp::Wait::TimedOut) {
            LOG_CRITICAL() << "read select time out";
            setClientConnectedStatus(false);
            // This emits sig_M602, and finishClient emits it again, so a receiver gets the signal
            // twice after a timeout.
            timeOutConnect();
            break;
        }
        std::memset(buffer, 0, sizeof buffer);
        // What one recv returns is handled as one command text of at most kCommandReadMax bytes;
        // nothing is carried over to the next pass.
        const ssize_t n = ::recv(m_accept_fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            LOG_CRITICAL() << "network disconnect";
            setClientConnectedStatus(false);
            break;
        }
        // A result of zero is the peer's orderly close, not an empty message.
        if (n == 0) {
            LOG_CRITICAL() << "the client closed the connection";
            setClientConnectedStatus(false);
            break;
        }
        // A handler that throws ends this client the ordinary way, so the next one is served.
        try {
            parsingData(slicer::commandText(buffer, static_cast<int>(n)));
        } catch (const std::exception& e) {
            LOG_CRITICAL() << "catch " << e.what();
            // Clearing the flag is what ends the loop here: the while condition fails on the next
            // test and finishClient follows.
            setClientConnectedStatus(false);
        } catch (const QString& text) {
            LOG_CRITICAL() << "catch " << text;
            setClientConnectedStatus(false);
        } catch (const char* text) {
            LOG_CRITICAL() << "catch " << text;
            setClientConnectedStatus(false);
        } catch (...) {
            LOG_CRITICAL() << "catch(...)";
            setClientConnectedStatus(false);
        }
    }
    finishClient();
}

// Runs on the client thread, or on the accept thread when no client thread could be started. The
// flag is cleared here as well because a wake-up or a failed thread start arrives with it still
// set.
void myServer::finishClient() {
    LOG_CRITICAL() << "isConnected == false";
    setClientConnectedStatus(false);
    if (multicast) multicast->setStatus(rvsdk::Multicast::Idle);
    closeGracefully(m_accept_fd);
    // Reset after the close, since the kernel may give the same descriptor number to the next
    // connection.
    m_accept_fd = 0;
    emit sig_dialogClose();
    emit sig_M602();
}

// Text that does not parse is dropped without a log line, and an unknown command is only logged;
// neither gets an answer from here. The handler's return value is not used.
void myServer::parsingData(const QString& text) {
    const std::optional<slicer::Command> command = slicer::parseCommand(text);
    if (!command) return;
    for (const Handler& handler : kHandlers) {
        if (handler.letter == command->letter && handler.number == command->number) {
            handler.run(*this, *command, text);
            return;
        }
    }
    LOG_DEBUG() << "invalid cmd: " << text;
}

// Returns 0 whatever writeAll reports, so a handler cannot tell from the result whether its answer
// went out.
int myServer::write_cmd(const QByteArray& text) {
    writeAll(m_accept_fd, text, true);
    LOG_DEBUG() << "ack: " << text;
    return 0;
}

void myServer::writeFrameAck(uint32_t seq, bool good) {
    pendingAcks += slicer::frameAck(seq, good);
    if (pendingAcks.size() >= kPendingAcksMax) sendFrameAcks();
}

void myServer::sendFrameAcks() {
    if (pendingAcks.isEmpty()) return;
    writeAll(m_accept_fd, pendingAcks, true);
    pendingAcks.clear();
}

// Sends the whole text or returns false. The socket may take only a part: of 5000 bytes it might
// accept 3000, and the next pass then sends the remaining 2000 from offset 3000.
bool myServer::writeAll(int fd, const QByteArray& text, bool clientAnswer) {
    int done = 0;
    while (done < text.size()) {
        // Checked before each send, so an answer to the served client is given up as soon as that
        // client counts as disconnected.
        if (clientAnswer && !getClientConnectedStatus()) return false;
        if (wakeUp.rung()) return false;
        // Straight into the socket while it has room; the wait is for a full socket only.
        const ssize_t n = ::send(fd, text.constData() + done, static_cast<size_t>(text.size() - done),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            done += static_cast<int>(n);
            continue;
        }
        if (errno == EINTR) continue;
        // Because of MSG_NOSIGNAL, a peer that has gone shows up here as an EPIPE error instead of
        // a SIGPIPE, which by default would end the whole process.
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            LOG_CRITICAL() << "socket write error";
            return false;
        }
        // The limit applies to each wait for room, not to the whole text, so a slow peer that
        // keeps reading is not cut off.
        const auto wait = wakeUp.waitFor(fd, POLLOUT, settings.writeWait);
        if (wait == rvsdk::WakeUp::Wait::Woken) return false;
        if (wait == rvsdk::WakeUp::Wait::Failed) {
            perror("select failed");
            LOG_CRITICAL() << "write select failed";
            return false;
        }
        if (wait == rvsdk::WakeUp::Wait::TimedOut) {
            LOG_CRITICAL() << "write select time out";
            if (clientAnswer) timeOutConnect();
            return false;
        }
    }
    return true;
}

void myServer::timeOutConnect() {
    LOG_CRITICAL();
    emit sig_M602();
}

// Returns null when the link is not open, so callers have to test the result before they use it.
SerialObject* myServer::link() {
    SerialObject* serial = SerialObject::getInstance(QString(), kBuffCheckPin);
    if (!serial) LOG_CRITICAL() << "the motion-board link is not open";
    return serial;
}

void myServer::sendFlow(const QString& code) {
    if (SerialObject* serial = link()) serial->serialSendCode(code);
}

// An empty string is returned when there is no link, so a caller that reads the reply must cope
// with an empty one.
QString myServer::sendImmediate(const QString& code) {
    SerialObject* serial = link();
    return serial ? serial->serialCheckCode(code) : QString();
}

long long myServer::check_free_space(const char* path) {
    struct statfs fs {};
    if (statfs(path, &fs) != 0) {
        LOG_DEBUG() << "check free space failed: " << path;
        return -1;
    }
    // Both factors are widened before the multiplication: 4096-byte blocks times 2,000,000 free
    // blocks is 8,192,000,000, which would overflow 32 bits.
    const long long freeBytes = static_cast<long long>(fs.f_bsize) * static_cast<long long>(fs.f_bfree);
    LOG_CRITICAL() << "check free space: freespace = " << freeBytes;
    return freeBytes;
}
