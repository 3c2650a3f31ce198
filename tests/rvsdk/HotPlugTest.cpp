// The hot-plug monitor fed over socket pairs (and, for the sender check, over real netlink sockets
// in a network namespace of the test's own), and the mount helpers with a recording mounter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/if.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rvsdk/src/HotPlug.h"
#include "tests/support/TempRoot.h"

namespace {

using rvsdk::HotPlug;
using testing::ElementsAre;
using testing::HasSubstr;

// A link message as the kernel sends it: header, interface info, optional name attribute.
std::string linkMessage(const char* name, unsigned flags, int type = RTM_NEWLINK) {
    std::string attributes;
    if (name) {
        // The terminating NUL counts as payload. For "wlan0" that is 6 bytes, so rta_len becomes
        // 10 (a 4-byte attribute header plus 6) and RTA_SPACE pads the attribute to 12.
        const size_t payload = std::strlen(name) + 1;
        std::string attribute(RTA_SPACE(payload), '\0');
        auto* rta = reinterpret_cast<rtattr*>(attribute.data());
        rta->rta_type = IFLA_IFNAME;
        rta->rta_len = static_cast<unsigned short>(RTA_LENGTH(payload));
        std::memcpy(RTA_DATA(rta), name, payload);
        attributes = attribute;
    }
    // Netlink header and ifinfomsg take 16 bytes each, so the attributes start at offset 32; a
    // "wlan0" message is 44 bytes long in all.
    std::string message(NLMSG_SPACE(sizeof(ifinfomsg)), '\0');
    auto* info = reinterpret_cast<ifinfomsg*>(NLMSG_DATA(reinterpret_cast<nlmsghdr*>(message.data())));
    info->ifi_flags = flags;
    message += attributes;
    // The header pointer is taken only after the append, because growing the string may move its
    // buffer. The length includes the attribute's padding, so messages joined end to end can be
    // walked from one header to the next.
    auto* header = reinterpret_cast<nlmsghdr*>(message.data());
    header->nlmsg_type = static_cast<unsigned short>(type);
    header->nlmsg_len = static_cast<unsigned>(message.size());
    return message;
}

// Fields are separated by NUL bytes, which have to be added as one-character strings because a
// literal would end at them. The second field says ACTION=add whatever the action is, so a
// "remove@" case passes only if the parser goes by the first field.
std::string uevent(const std::string& action) {
    return action + std::string(1, '\0') + "ACTION=add" + std::string(1, '\0') + "SUBSYSTEM=block";
}

// Turns the parser's callbacks into strings in the order they arrive, so one comparison checks
// names, directions, order and count. Whatever is not DeviceAdded shows as "down".
std::vector<std::string> linkEvents(const std::string& bytes) {
    std::vector<std::string> events;
    HotPlug::parseLinkMessages(bytes.data(), bytes.size(),
                               [&](const std::string& name, rvsdk::DeviceEvent event) {
                                   events.push_back(name + (event == rvsdk::DeviceAdded ? " up" : " down"));
                               });
    return events;
}

TEST(HotPlugUevent, OnlyPartitionsOfScsiDisksCount) {
    // Rows with reported set to false carry only placeholders for partition and event; the loop
    // skips them before those are compared.
    struct Case {
        std::string text;
        bool reported;
        std::string partition;
        rvsdk::DeviceEvent event;
    } cases[] = {
        {"add@/devices/platform/usb/1-1/host0/target0:0:0/0:0:0:0/block/sda/sda1", true, "sda1",
         rvsdk::DeviceAdded},
        {"remove@/devices/platform/usb/1-1/host0/block/sda/sda1", true, "sda1", rvsdk::DeviceRemoved},
        {"add@/devices/pci0000:00/usb2/block/sdb/sdb12", true, "sdb12", rvsdk::DeviceAdded},
        {"add@/devices/platform/usb/1-1/host0/block/sda", false, "", {}},
        {"add@/devices/platform/mmc0/block/mmcblk0/mmcblk0p1", false, "", {}},
        {"change@/devices/platform/usb/block/sda/sda1", false, "", {}},
        {"bind@/devices/platform/usb/1-1", false, "", {}},
    };
    for (const Case& c : cases) {
        std::string partition;
        rvsdk::DeviceEvent event{};
        const std::string bytes = uevent(c.text);
        // The outputs are checked only after a true result, so the test demands nothing of them
        // when the parser refuses a message.
        EXPECT_EQ(HotPlug::parseUevent(bytes.data(), bytes.size(), partition, event), c.reported) << c.text;
        if (!c.reported) continue;
        EXPECT_EQ(partition, c.partition) << c.text;
        EXPECT_EQ(event, c.event) << c.text;
    }
}

TEST(HotPlugUevent, OnlyTheFirstFieldIsExamined) {
    // The first field is exactly 18 characters long, and the NUL is appended separately. The
    // second field holds a text that would be reported if it stood first, so a parser searching
    // the whole buffer would return true here.
    const std::string bytes = std::string("bind@/devices/usb1", 18) + '\0' + "DEVPATH=add@/block/sda/sda1";
    std::string partition;
    rvsdk::DeviceEvent event;
    EXPECT_FALSE(HotPlug::parseUevent(bytes.data(), bytes.size(), partition, event));
}

// IFF_UP alone is not enough: without IFF_LOWER_UP the link counts as down. RTM_DELLINK yields no
// event even with the flag set, and two messages in one buffer yield two events in buffer order.
TEST(HotPlugLink, LowerUpMeansAddedAndAMessageWithoutNameIsIgnored) {
    EXPECT_THAT(linkEvents(linkMessage("wlan0", IFF_UP | IFF_LOWER_UP)), ElementsAre("wlan0 up"));
    EXPECT_THAT(linkEvents(linkMessage("wlan0", IFF_UP)), ElementsAre("wlan0 down"));
    EXPECT_THAT(linkEvents(linkMessage(nullptr, IFF_LOWER_UP)), ElementsAre());
    EXPECT_THAT(linkEvents(linkMessage("wlan0", IFF_LOWER_UP, RTM_DELLINK)), ElementsAre());
    EXPECT_THAT(linkEvents(linkMessage("eth0", IFF_LOWER_UP) + linkMessage("wlan0", 0)),
                ElementsAre("eth0 up", "wlan0 down"));
}

TEST(HotPlugLink, LengthsThatClaimMoreThanWasReadEndTheWalk) {
    // A message whose header claims more than the read holds.
    std::string bytes = linkMessage("wlan0", IFF_LOWER_UP);
    // The buffer holds 44 bytes, so a claim of 4000 has to stop the walk before the name is
    // reported.
    reinterpret_cast<nlmsghdr*>(bytes.data())->nlmsg_len = 4000;
    EXPECT_THAT(linkEvents(bytes), ElementsAre());
    // A name attribute whose length runs past its message.
    std::string attr = linkMessage("wlan0", IFF_LOWER_UP);
    // IFLA_RTA gives the first attribute behind the ifinfomsg, here the name. Only its length is
    // changed; the message header stays correct, so the attribute's own bound is what gets tested.
    auto* rta = IFLA_RTA(static_cast<ifinfomsg*>(NLMSG_DATA(reinterpret_cast<nlmsghdr*>(attr.data()))));
    rta->rta_len = 3000;
    EXPECT_THAT(linkEvents(attr), ElementsAre());
    // A name that fills its attribute without a terminating NUL stays inside it.
    std::string unterminated = linkMessage("wlan0", IFF_LOWER_UP);
    auto* name =
        IFLA_RTA(static_cast<ifinfomsg*>(NLMSG_DATA(reinterpret_cast<nlmsghdr*>(unterminated.data()))));
    // RTA_LENGTH(5) is 9, the 4-byte attribute header and the five letters of "wlan0". The NUL is
    // no longer part of the attribute, so the name has to be bounded by rta_len.
    name->rta_len = static_cast<unsigned short>(RTA_LENGTH(5));
    // The padded attribute still takes 12 bytes, so the message length is 32 + 12 = 44 and matches
    // the resized buffer.
    reinterpret_cast<nlmsghdr*>(unterminated.data())->nlmsg_len =
        static_cast<unsigned>(NLMSG_SPACE(sizeof(ifinfomsg)) + RTA_SPACE(5));
    unterminated.resize(NLMSG_SPACE(sizeof(ifinfomsg)) + RTA_SPACE(5));
    EXPECT_THAT(linkEvents(unterminated), ElementsAre("wlan0 up"));
    // A read shorter than one header.
    EXPECT_THAT(linkEvents(bytes.substr(0, 10)), ElementsAre());
}

// What a monitor reported, waited for without fixed sleeps.
class Reports {
public:
    // The tag is copied into the callback and tells apart callbacks given to different start
    // calls. The object itself is captured by pointer, so it must outlive every call the monitor
    // may still make.
    HotPlug::Callback callback(const std::string& tag = "") {
        return [this, tag](HotPlug::DeviceType type, const std::string& name, rvsdk::DeviceEvent event) {
            std::lock_guard<std::mutex> lock(mutex_);
            items_.push_back(tag + (type == HotPlug::UsbDisk ? "usb " : "link ") + name +
                             (event == rvsdk::DeviceAdded ? " added" : " removed"));
            changed_.notify_all();
        };
    }
    // Returns as soon as count reports are there, or after 20 seconds with whatever has come, so a
    // missing event shows up as a failed comparison and not as a hang. The result holds everything
    // since construction: a later call must expect the earlier reports too.
    std::vector<std::string> waitFor(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(20), [&] { return items_.size() >= count; });
        return items_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> items_;
};

// Two datagram socket pairs: the monitor gets one end of each, the test writes to the other.
class PairedMonitor : public testing::Test {
protected:
    // Datagram sockets keep message boundaries, so each send arrives as one read, as it would from
    // netlink. Index 0 is the monitor's end and index 1 the test's.
    PairedMonitor() {
        socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, route);
        socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, uevents);
    }
    // The monitor is stopped here, in the destructor body, because reports is declared after it
    // and would otherwise be destroyed first while the callback still points to it. Only the
    // test's ends are closed; the others belong to the monitor.
    ~PairedMonitor() override {
        monitor.stop();
        ::close(route[1]);
        ::close(uevents[1]);
    }
    // The lambda reads the arrays when it is called, not when it is made. The monitor member can
    // therefore be built before the constructor body fills them, and a pair created after a stop
    // is used by the next start.
    HotPlug::SocketSource source() {
        return [this](HotPlug::Sockets& sockets) {
            sockets.route = route[0];
            sockets.uevent = uevents[0];
            return true;
        };
    }
    void sendRoute(const std::string& bytes) { ::send(route[1], bytes.data(), bytes.size(), 0); }
    void sendUevent(const std::string& bytes) { ::send(uevents[1], bytes.data(), bytes.size(), 0); }

    int route[2];
    int uevents[2];
    HotPlug monitor{source()};
    Reports reports;
};

TEST_F(PairedMonitor, ReportsEventsInOrderRouteMessagesFirst) {
    // Both readable before the monitor's first wait.
    sendUevent(uevent("add@/devices/usb/block/sda/sda1"));
    sendRoute(linkMessage("wlan0", IFF_LOWER_UP));
    ASSERT_EQ(monitor.start(reports.callback()), 0);
    EXPECT_THAT(reports.waitFor(2), ElementsAre("link wlan0 added", "usb sda1 added"));
    // A whole disk gives no report. The removal sent after it arrives as the third item, which
    // proves the skip without waiting for something not to happen.
    sendUevent(uevent("add@/devices/usb/block/sda"));
    sendUevent(uevent("remove@/devices/usb/block/sda/sda1"));
    EXPECT_THAT(reports.waitFor(3), ElementsAre("link wlan0 added", "usb sda1 added", "usb sda1 removed"));
}

TEST_F(PairedMonitor, ASecondStartKeepsTheFirstCallback) {
    ASSERT_EQ(monitor.start(reports.callback("first ")), 0);
    testing::internal::CaptureStderr();
    // A repeated start returns 0 like the first and shows only in the message on stderr. The
    // "first " tag on the later report proves that the new callback was not taken.
    EXPECT_EQ(monitor.start(reports.callback("second ")), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("already started\n"));
    sendUevent(uevent("add@/block/sdc/sdc2"));
    EXPECT_THAT(reports.waitFor(1), ElementsAre("first usb sdc2 added"));
}

TEST_F(PairedMonitor, StopWakesTheMonitorAndALaterStartRunsAgain) {
    ASSERT_EQ(monitor.start(reports.callback()), 0);
    EXPECT_EQ(monitor.stop(), 0);
    EXPECT_FALSE(monitor.started());
    // Stopping a monitor that is not running succeeds as well, which also lets the fixture's
    // destructor call stop unconditionally.
    EXPECT_EQ(monitor.stop(), 0);
    // The stopped monitor closed its ends; a new pair serves the next run.
    ::close(route[1]);
    ::close(uevents[1]);
    socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, route);
    socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, uevents);
    ASSERT_EQ(monitor.start(reports.callback()), 0);
    // Flags of 0 lack IFF_LOWER_UP, so the report is a removal. It arrives over the new pair,
    // showing that the restart asked the source again.
    sendRoute(linkMessage("eth0", 0));
    EXPECT_THAT(reports.waitFor(1), ElementsAre("link eth0 removed"));
}

TEST(HotPlugMonitor, AMonitorWithoutSocketsEndsAndStillCountsAsStarted) {
    // A source returning false leaves the monitor with nothing to watch. It still counts as
    // started until stop is called, so a second start is answered with "already started".
    HotPlug monitor([](HotPlug::Sockets&) { return false; });
    Reports reports;
    ASSERT_EQ(monitor.start(reports.callback()), 0);
    EXPECT_TRUE(monitor.started());
    testing::internal::CaptureStderr();
    EXPECT_EQ(monitor.start(reports.callback()), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("already started"));
    EXPECT_EQ(monitor.stop(), 0);
}

// Real netlink sockets in a network namespace of this test, so nothing reaches the machine's own
// device manager: a uevent sent by a user process is not taken for the kernel's.
TEST(HotPlugMonitor, UeventsFromAUserProcessAreIgnored) {
    int listener = -1, sender = -1, routeEnds[2];
    std::string failure;
    // unshare moves only the calling thread into the new namespace, so it runs in a thread of its
    // own and the rest of the test process stays where it was. The sockets keep the namespace they
    // were created in after that thread ends.
    std::thread([&] {
        if (::unshare(CLONE_NEWNET) != 0) {
            failure = std::strerror(errno);
            return;
        }
        listener = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
        sender = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = 1;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            failure = std::strerror(errno);
    }).join();
    // Creating a network namespace usually needs privileges; where it is refused the test is
    // skipped, not failed.
    if (!failure.empty()) GTEST_SKIP() << "no network namespace: " << failure;
    socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, routeEnds);
    // The duplicate shares the listener's receive queue, so the test can look into the queue
    // through a descriptor of its own while the monitor owns the original.
    const int listenerCopy = ::dup(listener);

    Reports reports;
    HotPlug monitor([&](HotPlug::Sockets& sockets) {
        sockets.route = routeEnds[0];
        sockets.uevent = listener;
        return true;
    });
    ASSERT_EQ(monitor.start(reports.callback()), 0);
    // The sender addresses the same group mask the listener is bound to, so the datagram does
    // reach the monitor's socket.
    sockaddr_nl group{};
    group.nl_family = AF_NETLINK;
    group.nl_groups = 1;
    // The fixture test above gets a report for this very text, so only the sender can be the
    // reason that none comes here.
    const std::string forged = uevent("add@/devices/usb/block/sda/sda1");
    ASSERT_EQ(
        ::sendto(sender, forged.data(), forged.size(), 0, reinterpret_cast<sockaddr*>(&group), sizeof group),
        static_cast<ssize_t>(forged.size()));
    // Once the monitor has taken the datagram, a link message shows it has moved on.
    char peek;
    // MSG_PEEK leaves the datagram in the queue, and MSG_DONTWAIT makes recv return -1 once the
    // queue is empty. The loop ends then, or after 4000 rounds of 5 ms, about 20 seconds.
    for (int i = 0; i < 4000 && ::recv(listenerCopy, &peek, 1, MSG_PEEK | MSG_DONTWAIT) > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string link = linkMessage("wlan0", IFF_LOWER_UP);
    ::send(routeEnds[1], link.data(), link.size(), 0);
    // The match demands exactly one item, so a report for the uevent ahead of the link message
    // would fail it.
    EXPECT_THAT(reports.waitFor(1), ElementsAre("link wlan0 added"));
    monitor.stop();
    ::close(listenerCopy);
    ::close(sender);
    ::close(routeEnds[1]);
}

struct MountCall {
    std::string source, target, type, options;
};

// Replaces the real mount and unmount calls with recording ones, so the tests need neither
// privileges nor a device. setMounter is called on the class and not on an object, so the
// replacement holds for the whole process until it is changed again.
class Mounting : public testing::Test {
protected:
    Mounting() {
        HotPlug::setMounter({[this](const std::string& source, const std::string& target,
                                    const std::string& type, const std::string& options) {
                                 mounts.push_back({source, target, type, options});
                                 // Read at the time of the call, so a test can set mountResult
                                 // after construction to make the next mount fail.
                                 return mountResult;
                             },
                             [this](const std::string& target) {
                                 unmounts.push_back(target);
                                 return 0;
                             }});
    }
    // The recording lambdas point to this fixture and must not stay installed once it is gone.
    ~Mounting() override { HotPlug::setMounter({}); }

    testsupport::TempRoot root;
    std::vector<MountCall> mounts;
    std::vector<std::string> unmounts;
    int mountResult = 0;
};

TEST_F(Mounting, APartitionIsMountedAsVfatWithThePrintersOptions) {
    EXPECT_EQ(HotPlug::mountDev("sda1", root.file("/media"), "936"), 0);
    ASSERT_EQ(mounts.size(), 1u);
    // The device name is turned into a path below the temporary root, while the target is passed
    // on as given.
    EXPECT_EQ(mounts[0].source, root.file("/dev/sda1"));
    EXPECT_EQ(mounts[0].target, root.file("/media"));
    EXPECT_EQ(mounts[0].type, "vfat");
    // The third argument of mountDev, "936", ends up as the codepage; the other options are fixed.
    EXPECT_EQ(mounts[0].options, "codepage=936,iocharset=utf8,shortname=mixed,errors=remount-ro");
    EXPECT_EQ(HotPlug::unmountDev(root.file("/media")), 0);
    EXPECT_THAT(unmounts, ElementsAre(root.file("/media")));
}

TEST_F(Mounting, AnEmptyDeviceMountsNothingAndAFailureIsReported) {
    // With no device there is nothing to do, which counts as success: 0 is returned and the
    // mounter is not called.
    EXPECT_EQ(HotPlug::mountDev("", "/media", "936"), 0);
    EXPECT_TRUE(mounts.empty());
    mountResult = -EINVAL;
    testing::internal::CaptureStderr();
    // The mounter's negative errno value comes back unchanged, and its text appears in the
    // message. The message names the plain device path, without the temporary root.
    EXPECT_EQ(HotPlug::mountDev("sdb1", "/media", "936"), -EINVAL);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("mount /dev/sdb1 fail, errmsg (Invalid argument)"));
}

TEST_F(Mounting, TheMountPointComesFromTheMountTable) {
    // Starts with a stale value to show that the output is cleared even when the call fails; at
    // this point the root has no mount table.
    std::string point = "stale";
    testing::internal::CaptureStderr();
    EXPECT_LT(HotPlug::getMountPoint("sda1", point), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("access"));
    EXPECT_EQ(point, "");
    // "/dev/sda" must not be taken for "sda1", which needs a comparison of the whole field. "sda1"
    // is listed twice and the first entry wins, giving "/media" and not "/y".
    root.write(
        "/proc/mounts",
        "proc /proc proc rw 0 0\n/dev/sda /x vfat rw 0 0\n/dev/sda1 /media vfat rw 0 0\n/dev/sda1 /y\n");
    EXPECT_EQ(HotPlug::getMountPoint("sda1", point), 0);
    EXPECT_EQ(point, "/media");
    // A device missing from the table is no error: the result is 0 with an empty mount point. An
    // empty device name, below, is one.
    EXPECT_EQ(HotPlug::getMountPoint("sdb1", point), 0);
    EXPECT_EQ(point, "");
    EXPECT_EQ(HotPlug::getMountPoint("", point), -22);
}

}  // namespace
