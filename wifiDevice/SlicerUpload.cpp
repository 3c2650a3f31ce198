// The slicer's file upload: "M28" announces size and name, frames of 4112 bytes follow on the same
// connection, each checked by CRC-32 and acknowledged, and the file takes its final name in "/data"
// once exactly the announced bytes are written and on storage. "M29" closes the transfer.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtDebug>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include "tools/AtomicFile.h"
#include "tools/DurableFile.h"
#include "tools/LogSite.h"
#include "tools/PathManager.h"
#include "tools/Paths.h"
#include "tools/ProcessRunner.h"
#include "tools/Singleton.h"
#include "wifiDevice/CommandText.h"
#include "wifiDevice/SlicerMachine.h"
#include "wifiDevice/UploadFrame.h"
#include "wifiDevice/UploadWriter.h"
#include "wifiDevice/myServer.h"

namespace {

// Fewer bytes than this at the start of a frame, with nothing after them, are the client's abort.
constexpr int kAbortBelow = 10;
const char* const kCounterFileName = "sysDateForFile.conf";

QString quoted(const QString& text) {
    return '"' + text + '"';
}

}  // namespace

uint32_t myServer::crc32(const char* data, int len) {
    if (len < 1) return 0;
    return slicer::crc32Of(reinterpret_cast<const unsigned char*>(data), static_cast<uint32_t>(len));
}

int myServer::cmd_M28(const QString& args) {
    LOG_CRITICAL() << "args=" << quoted(args);
    const std::optional<slicer::UploadRequest> request = slicer::parseUploadArgs(args);
    if (!request) {
        LOG_DEBUG() << "invalid args: " << args;
        return -1;
    }
    const QString dataDir = QString::fromStdString(paths::dataDir());
    if (!slicer::uploadNameAllowed(*request, slicer::reservedDataNames(), dataDir, machine->printingFile())) {
        LOG_WARNING() << "refused file name: " << quoted(request->name);
        return -1;
    }
    LOG_DEBUG() << "filesize: " << request->size << "filepath: " << request->path
                << "filename: " << request->name << "filename_temp: " << request->tempName;
    // This "M28" names the file "M23" starts, once it has arrived whole.
    lastFileName = request->name;
    lastFileSize = request->size;
    lastUploadComplete = false;

    if (check_free_space(paths::dataDir().c_str()) < request->size) {
        write_cmd(slicer::answer("M28", "out of space\r\n"));
        emit sig_dialogOneButtonShow(QString(), tr("Storage space is not enough"));
        return -1;
    }
    const std::string tempPath = (dataDir + "/" + request->tempName).toStdString();
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        write_cmd(slicer::answer("M28", "open failed, File: " + request->path.toUtf8() + "\r\n"));
        ::unlink(tempPath.c_str());
        return -1;
    }
    emit sig_dialogShow(tr("Receive file"));
    write_cmd(slicer::answer("M28", "Writing to file: " + request->path.toUtf8() + "\r\n"));
    LOG_CRITICAL() << "start receive file!";
    int result;
    {
        slicer::UploadWriter writer(fd);
        result = receiveFrames(*request, writer);
    }
    sendFrameAcks();
    if (result != 0) ::unlink(tempPath.c_str());
    return result;
}

int myServer::receiveFrames(const slicer::UploadRequest& request, slicer::UploadWriter& writer) {
    const std::string dataDir = paths::dataDir();
    const std::string tempPath = dataDir + "/" + request.tempName.toStdString();
    const std::string finalPath = dataDir + "/" + request.name.toStdString();
    unsigned char frame[slicer::kFrameSize];
    int64_t written = 0;
    std::optional<uint32_t> lastSeq;
    slicer::FrameReadOrder order;
    while (getClientConnectedStatus()) {
        switch (readFrame(frame, order)) {
            case FrameRead::Complete:
                break;
            case FrameRead::Aborted:
                LOG_CRITICAL() << "Abort file transfer";
                emit sig_dialogOneButtonShow(tr("Receive file failure"), tr("Abort file transfer"));
                emit sig_dialogClose();
                return -1;
            case FrameRead::TimedOut:
            case FrameRead::ReadError:
                setClientConnectedStatus(false);
                timeOutSendFile();
                return -1;
            case FrameRead::Closed:
                LOG_CRITICAL() << "ret = 0";
                return -1;
            case FrameRead::Stopped:
                return -1;
        }
        const slicer::UploadPacket packet = slicer::decodeFrame(frame);
        if (lastSeq && packet.seq == *lastSeq) {
            // The client missed our acknowledgement and sent the frame again.
            writeFrameAck(packet.seq, true);
            continue;
        }
        if (!slicer::frameGood(packet)) {
            LOG_DEBUG() << "magic = " << packet.magic << "seq = " << packet.seq << "len = " << packet.len
                        << "crc = " << packet.crc;
            if (packet.len <= slicer::kFramePayloadMax)
                LOG_DEBUG() << "crc fail " << slicer::crc32Of(packet.payload, packet.len);
            writeFrameAck(packet.seq, false);
            LOG_DEBUG() << "ack = " << slicer::frameAck(packet.seq, false);
            emit sig_dialogClose();
            emit sig_dialogShow(tr("CRC ERROR"));
            continue;
        }
        // A write that failed is told at the next frame, or at the last one at the latest.
        if (!writer.append(packet.payload, packet.len)) {
            LOG_CRITICAL() << "write failed: " << std::strerror(writer.error());
            failUploadWrite(packet.seq);
            return -1;
        }
        written += packet.len;
        lastSeq = packet.seq;
        if (written != request.size) {
            writeFrameAck(packet.seq, true);
            continue;
        }
        LOG_CRITICAL() << "write file successful!";
        // The last frame is acknowledged only once the file is kept, so a client is never told
        // that a file arrived which did not.
        if (!keepUpload(writer, tempPath, finalPath)) {
            failUploadWrite(packet.seq);
            return -1;
        }
        writeFrameAck(packet.seq, true);
        sendFrameAcks();
        lastUploadComplete = true;
        return 0;
    }
    return -1;
}

myServer::FrameRead myServer::readFrame(unsigned char* frame, slicer::FrameReadOrder& order) {
    int have = 0;
    bool waitFirst = !order.readFirst();
    bool firstRead = !waitFirst;  // the coming read is the frame's first, before any wait
    while (have < slicer::kFrameSize) {
        if (wakeUp.rung()) return FrameRead::Stopped;
        if (waitFirst) {
            waitFirst = false;
            sendFrameAcks();
            const auto wait = wakeUp.waitFor(m_accept_fd, POLLIN, settings.frameWait);
            if (wait == rvsdk::WakeUp::Wait::Woken) return FrameRead::Stopped;
            if (wait == rvsdk::WakeUp::Wait::Failed) {
                perror("select failed");
                LOG_CRITICAL() << "read select failed";
                waitFirst = true;
                continue;
            }
            if (wait == rvsdk::WakeUp::Wait::TimedOut) {
                LOG_CRITICAL() << "read select time out";
                return FrameRead::TimedOut;
            }
        }
        // Never more than the frame still misses: the next frame may already be on its way.
        const ssize_t n =
            ::recv(m_accept_fd, frame + have, static_cast<size_t>(slicer::kFrameSize - have), MSG_DONTWAIT);
        const bool nothing = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (firstRead) {
            firstRead = false;
            order.firstReadFound(!nothing);
        }
        if (nothing) {
            waitFirst = true;
            continue;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            LOG_CRITICAL() << "network disconnect";
            return FrameRead::ReadError;
        }
        if (n == 0) return FrameRead::Closed;
        have += static_cast<int>(n);
        // A frame that begins with a few bytes is an abort ("~M29\r\n") only when nothing follows
        // them: a pipelining client's frame may arrive cut at any byte.
        if (have < kAbortBelow) {
            sendFrameAcks();
            const auto more = wakeUp.waitFor(m_accept_fd, POLLIN, settings.abortGrace);
            if (more == rvsdk::WakeUp::Wait::Woken) return FrameRead::Stopped;
            if (more == rvsdk::WakeUp::Wait::TimedOut) return FrameRead::Aborted;
        }
    }
    return FrameRead::Complete;
}

bool myServer::keepUpload(slicer::UploadWriter& writer, const std::string& tempPath,
                          const std::string& finalPath) {
    if (!writer.finish()) {
        LOG_CRITICAL() << "the received file did not reach storage: " << std::strerror(writer.error());
        return false;
    }
    setFileNewTime(QString::fromStdString(tempPath));
    if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) {
        LOG_CRITICAL() << "rename failed: " << std::strerror(errno) << QString::fromStdString(finalPath);
        return false;
    }
    tools::syncFolder(paths::dataDir());
    return true;
}

void myServer::failUploadWrite(uint32_t seq) {
    writeFrameAck(seq, false);
    sendFrameAcks();
    // The frames still on their way must not be read as commands: the connection ends.
    setClientConnectedStatus(false);
    emit sig_dialogOneButtonShow(tr("Receive file failure"), tr("The file could not be saved."));
    emit sig_dialogClose();
}

int myServer::cmd_M29() {
    write_cmd(slicer::answer("M29", "Done saving file.\r\n"));
    emit sig_dialogClose();
    emit sig_showMemoryList();
    return 0;
}

void myServer::timeOutSendFile() {
    LOG_CRITICAL();
    emit sig_M602();
    emit sig_dialogOneButtonShow(tr("Receive file failure"), tr("Please check network,\ntry again!"));
    emit sig_dialogClose();
}

void myServer::setFileNewTime(QString const& path) {
    const std::string counterFile =
        settings.counterFile.empty()
            ? (Singleton<PathManager>::getInstance()->confDir + kCounterFileName).toStdString()
            : settings.counterFile;
    // The counter is never created here: without it received files get no stamp.
    const std::optional<std::string> stored = tools::readRecordFile(counterFile);
    if (!stored) return;
    const std::string text = stored->c_str();
    LOG_DEBUG() << "timeValue = " << quoted(QString::fromStdString(text));
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < LLONG_MAX) ++value;
    LOG_DEBUG() << "timeValue after = " << value;
    if (!tools::writeFileAtomically(counterFile, std::to_string(value))) return;
    const tools::ProcessResult touched =
        tools::runProcess({"touch", "-a", "-d", std::to_string(value), path.toStdString()});
    if (!touched.ok()) LOG_DEBUG() << "touch time value = " << touched.exitStatus;
}
