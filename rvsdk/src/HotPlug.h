#pragma once
// Watches the kernel for USB-disk partitions coming and going and for network links going up and
// down, and reports each through one callback on its own thread. Its static helpers mount a FAT
// partition the way the printer needs it, unmount it, and look up where a device is mounted.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace rvsdk {

enum DeviceEvent { DeviceAdded = 0, DeviceRemoved = 1 };

class HotPlug {
public:
    enum DeviceType { UsbDisk = 0, NetworkLink = 1 };

    using Callback = std::function<void(DeviceType type, const std::string& name, DeviceEvent event)>;

    // The two descriptors the monitor reads; it owns and closes them. The default source opens
    // and binds the kernel's route-link and uevent sockets; tests hand in socket pairs.
    struct Sockets {
        int route = -1;
        int uevent = -1;
    };
    // False when the sockets cannot be had (the monitor then ends at once, still counted started).
    using SocketSource = std::function<bool(Sockets& sockets)>;

    // How a partition is mounted and unmounted: 0 or the negated error number.
    struct Mounter {
        std::function<int(const std::string& source, const std::string& target, const std::string& type,
                          const std::string& options)>
            mount;
        std::function<int(const std::string& target)> unmount;
    };

    HotPlug();
    explicit HotPlug(SocketSource source);
    ~HotPlug();
    HotPlug(const HotPlug&) = delete;
    HotPlug& operator=(const HotPlug&) = delete;

    // Starts the monitor with this callback; while it runs, prints "already started" and keeps
    // the first callback. 0, or the negated error number.
    int start(Callback callback);
    // Wakes the monitor, waits for it to end and marks it not started. 0.
    int stop();
    bool started() const { return m_started; }
    void notifyChanged(DeviceType type, const std::string& name, DeviceEvent event);

    // Mounts "/dev/" + device (under the root) on mountPoint as vfat with the printer's options
    // and codepage; an empty device does nothing.
    static int mountDev(const std::string& device, const std::string& mountPoint,
                        const std::string& codepage);
    static int unmountDev(const std::string& mountPoint);
    // Where "/dev/" + device is mounted according to /proc/mounts; empty when it is not. 0, -22
    // for an empty device, or the negated error number when the table cannot be read.
    static int getMountPoint(const std::string& device, std::string& mountPoint);
    // The option text of a FAT mount.
    static std::string mountOptions(const std::string& codepage);

    // Replaces mount(2) and umount(2) for the whole process (tests record mounts); an empty
    // Mounter restores the system calls.
    static void setMounter(Mounter mounter);

    // What one read of each socket reports, for the monitor and its tests. A uevent is the text up
    // to its first NUL; a route read may hold several messages.
    static bool parseUevent(const char* data, std::size_t size, std::string& partition, DeviceEvent& event);
    static void parseLinkMessages(const char* data, std::size_t size,
                                  const std::function<void(const std::string&, DeviceEvent)>& report);

private:
    void run();
    void readRoute(int fd, bool checkSender);
    void readUevent(int fd, bool checkSender);

    SocketSource m_source;
    Callback m_callback;
    std::thread m_thread;
    std::atomic<bool> m_started{false};
    int m_wake = -1;  // eventfd: stop() writes it, the monitor's poll wakes
};

}  // namespace rvsdk
