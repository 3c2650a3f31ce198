/*
 * Reports disk partitions coming and going and network links going up and down, and mounts,
 * unmounts and looks up such partitions. start creates an eventfd and a thread; the thread gets
 * its two sockets from the socket source, polls them with the eventfd and turns each datagram into
 * callback calls. stop writes to the eventfd and joins, so it cannot succeed from within the
 * callback, which runs on that same thread. The mount functions are independent of the monitor and
 * share only the process-wide mounter, which a mutex guards.
 */
#include "rvsdk/src/HotPlug.h"

#include <linux/if.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/regex.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

#include "rvsdk/src/Diagnostics.h"
#include "rvsdk/src/IOBase.h"
#include "rvsdk/src/Utils.h"
#include "tools/Paths.h"

namespace rvsdk {
namespace {

constexpr int kReceiveBuffer = 4096;
constexpr int kUeventGroup = 1;

std::mutex mounterMutex;
HotPlug::Mounter customMounter;

// Returns the negated error number, because mountDev negates the result again for strerror; a
// replacement mounter has to keep to the same sign.
int systemMount(const std::string& source, const std::string& target, const std::string& type,
                const std::string& options) {
    if (::mount(source.c_str(), target.c_str(), type.c_str(), 0, options.c_str()) == 0) return 0;
    return -errno;
}

int systemUnmount(const std::string& target) {
    if (::umount(target.c_str()) == 0) return 0;
    return -errno;
}

// Returns a copy with each empty half filled by the system call, so the lock is not held during a
// mount that may take long, and only one half need be replaced.
HotPlug::Mounter currentMounter() {
    std::lock_guard<std::mutex> lock(mounterMutex);
    HotPlug::Mounter mounter = customMounter;
    if (!mounter.mount) mounter.mount = systemMount;
    if (!mounter.unmount) mounter.unmount = systemUnmount;
    return mounter;
}

// bindFailure serves as the format string, so it must contain exactly one %s for the error text.
int openNetlink(int type, int protocol, unsigned groups, const char* bindFailure) {
    const int fd = ::socket(AF_NETLINK, type | SOCK_CLOEXEC, protocol);
    if (fd < 0) {
        RVSDK_PRINT("socket fail, %s\n", std::strerror(errno));
        return -1;
    }
    const int size = kReceiveBuffer;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    // Port 0: the kernel gives the process id when it is free and another one when a socket of
    // the process already holds it, where a fixed process id would fail the bind.
    address.nl_pid = 0;
    address.nl_groups = groups;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        RVSDK_PRINT(bindFailure, std::strerror(errno));
        IOBase::close(fd);
        return -1;
    }
    return fd;
}

// If the second socket fails, the first stays open in sockets, and run closes it.
bool openKernelSockets(HotPlug::Sockets& sockets) {
    sockets.route = openNetlink(SOCK_RAW, NETLINK_ROUTE, RTMGRP_LINK, "bind to eth fd failed: %s\n");
    if (sockets.route < 0) return false;
    sockets.uevent =
        openNetlink(SOCK_DGRAM, NETLINK_KOBJECT_UEVENT, kUeventGroup, "bind to usb fd failed: %s\n");
    return sockets.uevent >= 0;
}

// A netlink socket hears from anybody allowed to send to its group; only the kernel (port 0)
// speaks for devices and links. A descriptor of another kind was handed in by the monitor's owner.
bool isNetlink(int fd) {
    // When the query fails, as for a descriptor that is no socket, the answer is false and the
    // sender is not checked.
    int domain = 0;
    socklen_t length = sizeof domain;
    return ::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &length) == 0 && domain == AF_NETLINK;
}

// One datagram; -1 on failure, else its length. fromKernel tells whether the kernel sent it.
ssize_t receive(int fd, char* buffer, std::size_t size, bool& fromKernel) {
    sockaddr_nl sender{};
    socklen_t length = sizeof sender;
    ssize_t got;
    // MSG_DONTWAIT matters when poll woke for an error or hang-up without data: a blocking call
    // would hold the thread, and stop would wait in join.
    do got = ::recvfrom(fd, buffer, size, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&sender), &length);
    while (got < 0 && errno == EINTR);
    // On a failed receive the sender is still zeroed, so its family does not match and the result
    // is false.
    fromKernel = length >= sizeof sender && sender.nl_family == AF_NETLINK && sender.nl_pid == 0;
    return got;
}

}  // namespace

HotPlug::HotPlug() : HotPlug(openKernelSockets) {}

HotPlug::HotPlug(SocketSource source) : m_source(std::move(source)) {}

HotPlug::~HotPlug() {
    // Destroying a std::thread that is still joinable would terminate the program.
    stop();
}

int HotPlug::start(Callback callback) {
    // A second start counts as success but keeps the first callback; the new one is dropped.
    if (m_started) {
        RVSDK_PRINT("already started\n");
        return 0;
    }
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wake < 0) {
        const int error = errno;
        RVSDK_PRINT("create thread failed, %s\n", std::strerror(error));
        return -error;
    }
    // Set before the thread exists, because the thread reads m_callback without a lock.
    m_callback = std::move(callback);
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        RVSDK_PRINT("create thread failed, %s\n", e.what());
        // Undoes the eventfd so that a later start begins from a clean state.
        IOBase::close(m_wake);
        m_wake = -1;
        return -e.code().value();
    }
    m_started = true;
    return 0;
}

int HotPlug::stop() {
    if (!m_started) return 0;
    // Called from the callback, join would wait for itself, so the call is refused and the monitor
    // keeps running.
    if (std::this_thread::get_id() == m_thread.get_id()) {
        RVSDK_PRINT("cancel thread fail, %s\n", std::strerror(EDEADLK));
        return -EDEADLK;
    }
    const std::uint64_t one = 1;
    // Any nonzero count makes the eventfd readable. Nothing reads it back, so it stays readable
    // until it is closed and the request cannot be missed.
    if (::write(m_wake, &one, sizeof one) < 0) RVSDK_PRINT("cancel thread fail, %s\n", std::strerror(errno));
    m_thread.join();
    IOBase::close(m_wake);
    m_wake = -1;
    m_started = false;
    return 0;
}

void HotPlug::notifyChanged(DeviceType type, const std::string& name, DeviceEvent event) {
    if (m_callback) m_callback(type, name, event);
}

void HotPlug::run() {
    Sockets sockets;
    // The source may have opened one socket before failing, so each is closed on its own test. The
    // thread then ends, and stop still joins it.
    if (!m_source(sockets)) {
        if (sockets.route >= 0) IOBase::close(sockets.route);
        if (sockets.uevent >= 0) IOBase::close(sockets.uevent);
        return;
    }
    const bool checkRouteSender = isNetlink(sockets.route);
    const bool checkUeventSender = isNetlink(sockets.uevent);
    for (;;) {
        pollfd fds[3] = {{m_wake, POLLIN, 0}, {sockets.route, POLLIN, 0}, {sockets.uevent, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno != EINTR) RVSDK_PRINT("poll error: %s\n", std::strerror(errno));
            // After a failed poll the revents fields hold no result, so they must not be examined.
            continue;
        }
        // Tested first, so a stop request wins over messages that are already waiting.
        if (fds[0].revents) break;
        // Reading comes before the hang-up test, so a datagram that arrived together with the
        // hang-up is still delivered.
        if (fds[1].revents) readRoute(sockets.route, checkRouteSender);
        if (fds[2].revents) readUevent(sockets.uevent, checkUeventSender);
        // A peer that hung up (a test's pair) would wake the poll for ever.
        if ((fds[1].revents | fds[2].revents) & (POLLHUP | POLLERR | POLLNVAL)) {
            // Waits for the eventfd alone, so the thread rests until stop is called.
            pollfd wake{m_wake, POLLIN, 0};
            ::poll(&wake, 1, -1);
            break;
        }
    }
    IOBase::close(sockets.route);
    IOBase::close(sockets.uevent);
}

void HotPlug::readRoute(int fd, bool checkSender) {
    char buffer[kReceiveBuffer];
    bool fromKernel = false;
    const ssize_t got = receive(fd, buffer, sizeof buffer, fromKernel);
    if (got <= 0 || (checkSender && !fromKernel)) return;
    parseLinkMessages(
        buffer, static_cast<std::size_t>(got),
        [this](const std::string& name, DeviceEvent event) { notifyChanged(NetworkLink, name, event); });
}

void HotPlug::readUevent(int fd, bool checkSender) {
    char buffer[kReceiveBuffer];
    bool fromKernel = false;
    const ssize_t got = receive(fd, buffer, sizeof buffer - 1, fromKernel);
    if (got < 0) {
        // EAGAIN only means that poll woke without a datagram, which is no error worth printing.
        if (errno != EAGAIN) RVSDK_PRINT("read from usbfd failed: %s\n", std::strerror(errno));
        return;
    }
    if (checkSender && !fromKernel) return;
    std::string partition;
    DeviceEvent event;
    // event has no value until parseUevent returns true, so it is used only inside this branch.
    if (parseUevent(buffer, static_cast<std::size_t>(got), partition, event))
        notifyChanged(UsbDisk, partition, event);
}

// "add@/devices/x/block/sda/sda1" gives DeviceAdded and "sda1". The same path ending at "sda" is
// the whole disk and does not match; on false both outputs are left untouched.
bool HotPlug::parseUevent(const char* data, std::size_t size, std::string& partition, DeviceEvent& event) {
    static const boost::regex pattern("(add|remove)@.*/block/sd[a-z]{1}/(sd[a-z]{1}[0-9]+)");
    // A uevent is a series of NUL-terminated strings; only the first, the "action@path" header, is
    // searched, and strnlen stays within size when there is no NUL.
    const std::string text(data, strnlen(data, size));
    boost::smatch match;
    if (!boost::regex_search(text, match, pattern)) return false;
    event = match[1] == "add" ? DeviceAdded : DeviceRemoved;
    partition = match[2];
    return true;
}

void HotPlug::parseLinkMessages(const char* data, std::size_t size,
                                const std::function<void(const std::string&, DeviceEvent)>& report) {
    // NLMSG_OK and RTA_OK keep every step inside what was read, whatever the lengths claim.
    int remaining = static_cast<int>(size);
    for (auto* message = reinterpret_cast<const nlmsghdr*>(data); NLMSG_OK(message, remaining);
         message = NLMSG_NEXT(message, remaining)) {
        if (message->nlmsg_type != RTM_NEWLINK) continue;
        // The fixed part must be complete before it is read, and the unsigned subtraction below
        // would wrap for a shorter message. With 16-byte headers the minimum is 32, so a length of
        // 20 is skipped.
        if (message->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg))) continue;
        const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(message));
        // What remains after both headers is attributes: a message of 60 bytes leaves 60 - 32 =
        // 28.
        int attributesLength = static_cast<int>(message->nlmsg_len - NLMSG_LENGTH(sizeof(ifinfomsg)));
        std::string name;
        for (auto* attribute = IFLA_RTA(info); RTA_OK(attribute, attributesLength);
             attribute = RTA_NEXT(attribute, attributesLength)) {
            if (attribute->rta_type != IFLA_IFNAME) continue;
            const char* text = static_cast<const char*>(RTA_DATA(attribute));
            // The payload normally includes the terminator; strnlen drops it and stays inside the
            // payload if there is none.
            name.assign(text, strnlen(text, RTA_PAYLOAD(attribute)));
        }
        if (name.empty()) continue;
        // RTM_NEWLINK is also sent when an existing interface changes, so the flag decides. A
        // pulled cable clears IFF_LOWER_UP and is reported as DeviceRemoved though the interface
        // still exists, and the same state may be reported more than once.
        report(name, (info->ifi_flags & IFF_LOWER_UP) ? DeviceAdded : DeviceRemoved);
    }
}

std::string HotPlug::mountOptions(const std::string& codepage) {
    return "codepage=" + codepage + ",iocharset=utf8,shortname=mixed,errors=remount-ro";
}

int HotPlug::mountDev(const std::string& device, const std::string& mountPoint, const std::string& codepage) {
    // An empty name gives 0 without calling the mounter.
    if (device.empty()) return 0;
    const std::string source = paths::resolve("/dev/" + device);
    const int result = currentMounter().mount(source, mountPoint, "vfat", mountOptions(codepage));
    if (result != 0) RVSDK_PRINT("mount /dev/%s fail, errmsg (%s)\n", device.c_str(), std::strerror(-result));
    return result;
}

int HotPlug::unmountDev(const std::string& mountPoint) {
    const int result = currentMounter().unmount(mountPoint);
    if (result != 0) RVSDK_PRINT("umount %s fail, %s\n", mountPoint.c_str(), std::strerror(-result));
    return result;
}

// A result of 0 with an empty mountPoint means the table was read but the device is not mounted.
// The line "/dev/sda1 /mnt/usb vfat rw 0 0" gives "/mnt/usb" for "sda1".
int HotPlug::getMountPoint(const std::string& device, std::string& mountPoint) {
    mountPoint.clear();
    if (device.empty()) return -EINVAL;
    const std::string table = paths::procMounts();
    if (::access(table.c_str(), R_OK) != 0) {
        const int error = errno;
        RVSDK_PRINT("access %s fail, %s\n", table.c_str(), std::strerror(error));
        return -error;
    }
    std::ifstream in(table);
    if (!in) {
        // A stream need not set errno; EIO keeps the failure from being returned as 0.
        const int error = errno ? errno : EIO;
        RVSDK_PRINT("open %s fail, %s\n", table.c_str(), std::strerror(error));
        return -error;
    }
    const std::string source = "/dev/" + device;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = Utils::split(line);
        // The whole word is compared, so "sda1" does not match "/dev/sda10". The first matching
        // line wins.
        if (words.size() >= 3 && words[0] == source) {
            mountPoint = words[1];
            break;
        }
    }
    return 0;
}

// Passing a Mounter with empty members brings the system calls back; a mount already under way
// keeps the copy it took.
void HotPlug::setMounter(Mounter mounter) {
    std::lock_guard<std::mutex> lock(mounterMutex);
    customMounter = std::move(mounter);
}

}  // namespace rvsdk
