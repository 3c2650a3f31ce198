// The slicer's status answers, machine commands, print control, printer name and control
// hand-over. Every handler runs on the client thread and answers in the form
// "CMD <command> Received.\r\n", body, "ok\r\n".
#include <fcntl.h>
#include <unistd.h>

#include <QtDebug>
#include <cerrno>

#include "Config/Config.h"
#include "rvsdk/src/Multicast.h"
#include "serial/BoardCommands.h"
#include "tools/LogSite.h"
#include "tools/Paths.h"
#include "tools/ProgramVersion.h"
#include "tools/SerialNumberFile.h"
#include "wifiDevice/CommandText.h"
#include "wifiDevice/SlicerMachine.h"
#include "wifiDevice/myServer.h"

namespace {

const char* const kMachineType = "Pentaro Vimor";
const char* const kNoEndstopText = "Endstop: X-max: 0 Y-max: 0 Z-min: 0\r\n";
// The M114 body for a board reply without position words. It brings its own line end and therefore
// does not go through line().
const char* const kDefaultPosition = "X:10 Y:10 Z:10 A:5 B:0\r\n";
constexpr int kMacReadMax = 32;
constexpr int kMacTextMin = 17;

QByteArray line(const QString& text) {
    return text.toUtf8() + "\r\n";
}

QString quoted(const QString& text) {
    return '"' + text + '"';
}

// An index outside the table reports entry 0, so both -1 and 8 read as "READY" instead of reaching
// past the array.
const char* stateName(const char* const* names, int index) {
    return names[(index >= 0 && index < kStateNameCount) ? index : 0];
}

}  // namespace

// text has to be the whole command, because no "G1" is put in front here, unlike the handlers that
// receive arguments alone. The slicer gets its answer before anything is sent, and M17 goes ahead
// of the move.
int myServer::cmd_G1(const QString& text) {
    write_cmd(slicer::answer("G1"));
    sendFlow("M17");
    sendFlow(slicer::firstLine(text));
    return 0;
}

// Acknowledges the command and logs its arguments; nothing is passed to the board.
int myServer::cmd_G28(const QString& args) {
    LOG_DEBUG() << "cmd=" << quoted(args);
    write_cmd(slicer::answer("G28"));
    return 0;
}

int myServer::cmd_G90() {
    write_cmd(slicer::answer("G90"));
    sendFlow("G90");
    return 0;
}

int myServer::cmd_G91() {
    write_cmd(slicer::answer("G91"));
    sendFlow("G91");
    return 0;
}

int myServer::cmd_G92() {
    write_cmd(slicer::answer("G92"));
    return 0;
}

int myServer::cmd_M17() {
    sendFlow("M17");
    write_cmd(slicer::answer("M17"));
    return 0;
}

int myServer::cmd_M18() {
    sendFlow("M18");
    write_cmd(slicer::answer("M18"));
    return 0;
}

// args still begins with the blank that followed the digits, so joining restores the command:
// "~M104 S210 T0" leaves " S210 T0", which becomes "M104 S210 T0". firstLine drops whatever
// followed in the same read, so a second command does not travel along.
int myServer::cmd_M104(const QString& args) {
    LOG_DEBUG() << "args=" << quoted(args);
    sendFlow("M104" + slicer::firstLine(args));
    write_cmd(slicer::answer("M104"));
    return 0;
}

int myServer::cmd_M140(const QString& args) {
    LOG_DEBUG() << "args=" << quoted(args);
    sendFlow("M140" + slicer::firstLine(args));
    write_cmd(slicer::answer("M140"));
    return 0;
}

// Takes no arguments, so the board gets S255 whatever value the slicer sent.
int myServer::cmd_M106() {
    write_cmd(slicer::answer("M106"));
    sendImmediate("M106 S255");
    return 0;
}

int myServer::cmd_M107() {
    write_cmd(slicer::answer("M107"));
    sendImmediate("M107");
    return 0;
}

int myServer::cmd_M108() {
    write_cmd(slicer::answer("M108"));
    return 0;
}

int myServer::cmd_M112() {
    write_cmd(slicer::answer("M112"));
    sendImmediate("M112");
    return 0;
}

// The board is not sent M146 itself but M145 or M144, chosen from the first argument word.
int myServer::cmd_M146(const QString& args) {
    LOG_DEBUG() << "args=" << quoted(args);
    write_cmd(slicer::answer("M146"));
    sendImmediate(slicer::lightCommand(args));
    return 0;
}

int myServer::cmd_M611() {
    write_cmd(slicer::answer("M611"));
    return 0;
}

int myServer::cmd_M612() {
    write_cmd(slicer::answer("M612"));
    return 0;
}

int myServer::cmd_M650() {
    write_cmd(slicer::answer("M650", "X: 1.0 Y: 0.5\r\n"));
    return 0;
}

// Without a print page the nozzle target is reported as 0, while the platform target is reported
// either way. A nozzle at 205 heading for 210 with the platform at 60 of 60 reads "T0:205 /210
// B:60/60" during a job and "T0:205 /0 B:60/60" otherwise.
int myServer::cmd_M105() {
    const QString temperatures =
        machine->printPageOpen()
            ? QString::asprintf("T0:%d /%d B:%d/%d", machine->nozzleTemp(), machine->nozzleTarget(),
                                machine->platformTemp(), machine->platformTarget())
            : QString::asprintf("T0:%d /0 B:%d/%d", machine->nozzleTemp(), machine->platformTemp(),
                                machine->platformTarget());
    write_cmd(slicer::answer("M105", line(temperatures)));
    return 0;
}

// The two numbers are a percentage out of 100, not byte counts. The cast drops the fraction, so a
// progress of 0.567 is reported as 56/100; without a print page it is 0/100.
int myServer::cmd_M27() {
    const long long percent =
        machine->printPageOpen() ? static_cast<long long>(machine->printProgress() * 100.0f) : 0;
    write_cmd(slicer::answer("M27", line(QString::asprintf("SD printing byte %lld/%lld", percent, 100LL))));
    return 0;
}

int myServer::cmd_M114() {
    // The board is asked before the slicer is answered, since its reply supplies the body. Four
    // words are taken from it and a fixed " B:0" is added, so "ok X:1 Y:2 Z:3 A:4 B:5" is reported
    // as "X:1 Y:2 Z:3 A:4 B:0".
    const QString words = slicer::positionWords(sendImmediate("M114"));
    write_cmd(slicer::answer("M114", words.isEmpty() ? QByteArray(kDefaultPosition) : line(words + " B:0")));
    return 0;
}

int myServer::cmd_M115() {
    const std::optional<std::string> serialNumber = serialnumber::readFromFile();
    if (!serialNumber) LOG_CRITICAL() << " Failed to open SERIAL_NUMBER_FILE";
    const QStringList volume = QString(board::kBuildVolume).split('X');
    QByteArray body;
    body += line(QString("Machine Type: ") + kMachineType);
    body += line("Machine Name: " + QString::fromStdString(getConfigFile()->configFile()->getPrinterName()));
    body += line("Firmware: v" + QString::fromStdString(program::version()));
    body += line("SN: " + QString::fromStdString(serialNumber.value_or(std::string())));
    body += line("X: " + volume.value(0).trimmed() + " Y: " + volume.value(1).trimmed() +
                 " Z: " + volume.value(2).trimmed());
    body += line("Tool Count: 1");
    std::string mac;
    if (get_mac_address(mac) == 0) body += "Mac Address: " + QByteArray::fromStdString(mac) + "\r\n";
    write_cmd(slicer::answer("M115", body));
    return 0;
}

// Returns 0 with mac filled in, or a negative number with mac untouched. cmd_M115 compares the
// result with 0 and does not tell the failures apart.
int myServer::get_mac_address(std::string& mac) {
    const std::string path = paths::macFile();
    if (::access(path.c_str(), R_OK) != 0) return -EEXIST;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char bytes[kMacReadMax];
    const ssize_t n = ::read(fd, bytes, sizeof bytes);
    ::close(fd);
    // This also catches a failed read, whose -1 is below the minimum, so the cast to size_t that
    // follows gets no negative length. Going through c_str() ends the text at the first zero byte,
    // if there is one.
    if (n < kMacTextMin) return -EINVAL;
    // As the file holds it: a line break at its end stays in the text.
    mac = std::string(bytes, static_cast<size_t>(n)).c_str();
    return 0;
}

int myServer::cmd_M119() {
    const QString endstops = machine->endstopText();
    QByteArray body = endstops.isEmpty() ? QByteArray(kNoEndstopText) : endstops.toUtf8();
    body += "\r\n";
    body += QByteArray("MachineStatus: ") +
            stateName(machineStatusNames, static_cast<int>(machine->machineStatus())) + "\r\n";
    body +=
        QByteArray("MoveMode: ") + stateName(moveModeNames, static_cast<int>(machine->moveMode())) + "\r\n";
    body += "Status: S:0 L:0 J:0 F:0\r\n";
    write_cmd(slicer::answer("M119", body));
    return 0;
}

// File name and size are those the last accepted "M28" stored. The answer goes out before the
// upload check, so it reads the same whether or not a print starts.
int myServer::cmd_M23() {
    LOG_CRITICAL();
    write_cmd(slicer::answer("M23", "File opened: " + lastFileName.toUtf8() +
                                        " Size: " + QByteArray::number(static_cast<qlonglong>(lastFileSize)) +
                                        "\r\nFile selected\r\n"));
    LOG_CRITICAL() << "start print..........." << quoted(lastFileName);
    // Only a file that arrived whole: never what a failed upload left, never the bare folder.
    if (!lastUploadComplete) {
        LOG_WARNING() << "no completed upload to start";
        return 0;
    }
    // The path is put together from the data folder and the final name, which is where keepUpload
    // moved the finished file.
    emit sig_startprint(QString::fromStdString(paths::dataDir()) + "/" + lastFileName);
    return 0;
}

// Like pause and cancel below, this answers first and leaves the work to whoever receives the
// signal; the answer confirms receipt, not the result.
int myServer::cmd_M24() {
    LOG_CRITICAL();
    write_cmd(slicer::answer("M24"));
    emit sig_printresume();
    return 0;
}

int myServer::cmd_M25() {
    LOG_CRITICAL();
    write_cmd(slicer::answer("M25"));
    emit sig_printpause();
    return 0;
}

int myServer::cmd_M26() {
    LOG_CRITICAL();
    write_cmd(slicer::answer("M26"));
    emit sig_printcancel();
    return 0;
}

// The name must be stored before reconnectedMultiCase runs, because that call reads it back from
// the configuration and ignores its argument.
int myServer::cmd_M610(const QString& args) {
    LOG_CRITICAL() << "args=" << quoted(args);
    const std::string name = slicer::printerNameFromArgument(args);
    getConfigFile()->configFile()->setPrinterName(name);
    write_cmd(slicer::answer("M610"));
    reconnectedMultiCase(name);
    return 0;
}

int myServer::reconnectedMultiCase(std::string) {
    printerName = getConfigFile()->configFile()->getPrinterName();
    // Without a multicast object only the server's own copy of the name changes.
    if (multicast) multicast->setPrinterName(printerName);
    return 0;
}

// A refusal is visible to the slicer in the body alone, since the return value is 0 either way.
// When control is free, the connected status is set before the success answer; receiveFrames takes
// upload frames only while that status holds.
int myServer::cmd_M601() {
    LOG_CRITICAL();
    if (machine->controlHeld()) {
        write_cmd(slicer::answer("M601", "Control failed.\r\n"));
        return 0;
    }
    setClientConnectedStatus(true);
    write_cmd(slicer::answer("M601", "Control Success.\r\n"));
    emit sig_M601();
    return 0;
}

int myServer::cmd_M602() {
    LOG_CRITICAL() << "m_accept_fd:" << m_accept_fd;
    // The answer is written before the connected status is cleared, because clearing it ends the
    // connection.
    write_cmd(slicer::answer("M602", "Control Release.\r\n"));
    setClientConnectedStatus(false);
    return 0;
}
