#include "tests/support/UpdatePackages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "tests/support/TempRoot.h"
#include "tools/ProcessRunner.h"
#include "updatesim/Offers.h"

namespace testsupport {

namespace {

// The check answer's key of each kind.
const std::map<std::string, std::string> kOfferKeys = {{"kernel", "KernelPackage"},
                                                       {"control", "ControlPackage"},
                                                       {"library", "LibraryPackage"},
                                                       {"software", "SoftwarePackage"}};

// Appends kind to ROOT/ran.log and exits with status.
std::string recordingLines(const TempRoot& root, const std::string& kind, int status) {
    return "echo " + kind + " >> '" + root.file("/ran.log") + "'\nexit " + std::to_string(status) + "\n";
}

}  // namespace

std::string md5ListFor(const std::map<std::string, std::string>& files) {
    std::string list;
    // The map iterates in name order, so the same files give the same list whatever order they
    // were added in.
    for (const auto& f : files) list += updatesim::md5Hex(f.second) + "  " + f.first + "\n";
    return list;
}

std::string recordingScript(const TempRoot& root, const std::string& kind, int status) {
    return "#!/bin/sh\n" + recordingLines(root, kind, status);
}

std::string blockingScript(const TempRoot& root, const std::string& kind) {
    return "#!/bin/sh\ntouch '" + root.file("/started") + "'\ni=0\nwhile [ ! -e '" + root.file("/release") +
           "' ] && [ $i -lt 1500 ]; do sleep 0.02; i=$((i+1)); done\n" + recordingLines(root, kind, 0);
}

UpdatePackage goodPackage(const TempRoot& root, const std::string& kind, const std::string& version) {
    UpdatePackage p;
    p.kind = kind;
    p.version = version;
    p.files = {{"run.sh", recordingScript(root, kind)},
               {"bin/" + kind + ".bin", kind + " payload " + version}};
    return p;
}

std::string buildArchive(const TempRoot& root, const UpdatePackage& p) {
    if (!p.rawArchive.empty()) return p.rawArchive;
    const std::string dir = root.file("/build/" + p.kind);
    std::filesystem::remove_all(dir);
    for (const auto& f : p.files) writeFile(dir + "/" + f.first, f.second);
    if (p.files.count("run.sh") && p.executable) ::chmod((dir + "/run.sh").c_str(), 0755);
    if (p.list != "-") writeFile(dir + "/md5sum.list", p.list.empty() ? md5ListFor(p.files) : p.list);
    namespace fs = std::filesystem;
    for (const auto& l : p.symlinks) {
        fs::create_directories(fs::path(dir + "/" + l.first).parent_path());
        fs::create_symlink(l.second, dir + "/" + l.first);
    }
    for (const auto& l : p.hardLinks) fs::create_hard_link(dir + "/" + l.second, dir + "/" + l.first);
    for (const std::string& pipe : p.pipes) {
        fs::create_directories(fs::path(dir + "/" + pipe).parent_path());
        if (::mkfifo((dir + "/" + pipe).c_str(), 0644) != 0) ADD_FAILURE() << "mkfifo " << pipe;
    }
    const std::string out = root.file("/build/" + p.kind + ".tgz");
    // Made on another machine: the members carry an owner who is nobody here.
    std::vector<std::string> tar = {"tar", "--owner=4321", "--group=4321", "-czf", out, "-C", dir, "."};
    if (!p.absolute.empty()) tar.insert(tar.begin() + 1, "--absolute-names");
    for (const auto& a : p.absolute) {
        writeFile(a.first, a.second);
        tar.push_back(a.first);
    }
    if (!tools::runProcess(tar).ok()) ADD_FAILURE() << "tar failed for " << dir;
    // Only the archive holds them now: whatever appears there later came from unpacking it.
    for (const auto& a : p.absolute) fs::remove(a.first);
    return readFile(out);
}

std::map<std::string, std::string> offerPackages(updatesim::FakeUpdateServer& server, const TempRoot& root,
                                                 const std::vector<UpdatePackage>& packages,
                                                 const std::string& session) {
    std::map<std::string, std::string> archives;
    std::vector<updatesim::Offer> offers;
    for (const UpdatePackage& p : packages) {
        const std::string content = buildArchive(root, p);
        archives[p.kind] = content;
        const std::string name = "/files/" + p.kind + "-" + p.version + ".tgz";
        updatesim::Answer file;
        file.content = std::make_shared<const std::string>(content);
        server.setAnswer(name, file);
        // An unknown kind makes at() throw std::out_of_range. An override changes only the
        // announced MD5, not the bytes served.
        offers.push_back({kOfferKeys.at(p.kind), p.version, server.url(name),
                          p.md5Override.empty() ? updatesim::md5Hex(content) : p.md5Override});
    }
    server.setAnswer("/update", updatesim::Answer::json(updatesim::checkAnswer(200, session, offers)));
    return archives;
}

std::string archivePath(const TempRoot& root, const UpdatePackage& p) {
    return root.file("/opt/PROGRAM/" + p.kind + "/" + p.kind + "-" + p.version + ".tgz");
}

std::vector<HostilePackage> hostilePackages(const TempRoot& root, const std::string& outside) {
    const auto spoilt = [&](const char* what, const std::function<void(UpdatePackage&)>& spoil) {
        HostilePackage h{what, goodPackage(root, "control", "2.0.0")};
        h.package.list = md5ListFor(h.package.files);
        spoil(h.package);
        return h;
    };
    const std::string emptyMd5 = updatesim::md5Hex("");
    return {
        spoilt("a named pipe",
               [&](UpdatePackage& p) {
                   p.pipes = {"bin/fifo"};
                   p.list += emptyMd5 + "  bin/fifo\n";
               }),
        spoilt("a link to /dev/zero",
               [&](UpdatePackage& p) {
                   p.symlinks = {{"bin/zero", "/dev/zero"}};
                   p.list += emptyMd5 + "  bin/zero\n";
               }),
        spoilt("a link out of the folder, listed with its target's digest",
               [&](UpdatePackage& p) {
                   p.symlinks = {{"f", outside + "/hostname"}};
                   p.list += updatesim::md5Hex("printer\n") + "  f\n";
               }),
        spoilt("a link to a folder outside",
               [&](UpdatePackage& p) {
                   p.symlinks = {{"bin/up", outside}};
               }),
        spoilt("a hard link",
               [&](UpdatePackage& p) {
                   p.hardLinks = {{"bin/copy", "bin/control.bin"}};
                   p.list += updatesim::md5Hex(p.files["bin/control.bin"]) + "  bin/copy\n";
               }),
        spoilt("an unlisted programming tool",
               [&](UpdatePackage& p) { p.files["IAPCommand"] = "#!/bin/sh\n"; }),
        spoilt("an absolute member",
               [&](UpdatePackage& p) {
                   p.absolute = {{outside + "/evil", "evil"}};
                   p.list += updatesim::md5Hex("evil") + "  " + outside + "/evil\n";
               }),
    };
}

void resetOutside(const std::string& outside) {
    std::filesystem::remove_all(outside);
    writeFile(outside + "/hostname", "printer\n");
}

std::vector<std::string> pathsBelow(const std::string& dir) {
    std::vector<std::string> paths;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace testsupport
