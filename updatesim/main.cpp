// update-sim: fake update servers for a run of the program by hand (see README.md).
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "updatesim/FakeUpdateServer.h"
#include "updatesim/Offers.h"

namespace {

// One --offer from the command line. The content is shared, so the answers of all servers point at
// the same bytes.
struct OfferedFile {
    std::string key;
    std::string version;
    std::string name;
    std::shared_ptr<const std::string> content;
};

// Maps the word after --offer to the member name in the check answer; a word not listed here ends
// in the usage text.
const std::map<std::string, std::string> kKindKeys = {{"kernel", "KernelPackage"},
                                                      {"control", "ControlPackage"},
                                                      {"library", "LibraryPackage"},
                                                      {"software", "SoftwarePackage"}};

int usage() {
    std::cerr << "usage: update-sim --dir DIR [--servers N] [--no-ranges] [--delay-ms MS]\n"
                 "                  [--offer kernel|control|library|software VERSION FILE]...\n";
    return 2;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The exception ends up in main's handler, which prints it and exits with 2.
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    int serverCount = 2;
    bool ranges = true;
    int delayMs = 0;
    std::vector<OfferedFile> offers;
    try {
        // An option whose values are missing matches no branch and falls through to usage().
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--dir" && i + 1 < argc) {
                dir = argv[++i];
            } else if (arg == "--servers" && i + 1 < argc) {
                // std::stoi throws on text that is not a number; the handler below turns that into
                // exit code 2.
                serverCount = std::stoi(argv[++i]);
            } else if (arg == "--no-ranges") {
                ranges = false;
            } else if (arg == "--delay-ms" && i + 1 < argc) {
                delayMs = std::stoi(argv[++i]);
            } else if (arg == "--offer" && i + 3 < argc && kKindKeys.count(argv[i + 1])) {
                OfferedFile f;
                f.key = kKindKeys.at(argv[i + 1]);
                f.version = argv[i + 2];
                f.name = std::filesystem::path(argv[i + 3]).filename().string();
                f.content = std::make_shared<const std::string>(readWhole(argv[i + 3]));
                offers.push_back(f);
                // Skips kind, version and file; the loop's own ++i then moves to the next option.
                i += 3;
            } else {
                return usage();
            }
        }
        if (dir.empty() || serverCount < 1) return usage();
        // Must come before canonical(), which fails on a path that does not exist. The absolute
        // result keeps the exported CA path valid from any working directory.
        std::filesystem::create_directories(dir);
        dir = std::filesystem::canonical(dir).string();
    } catch (const std::exception& e) {
        std::cerr << "update-sim: " << e.what() << "\n";
        return 2;
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask. With an unblocked thread around, a signal could be delivered
    // there and kill the process instead of staying pending for sigtimedwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before any server thread starts

    updatesim::TestPki pki;
    const std::string caFile = dir + "/ca.pem";
    // The temporary stream closes at the end of the statement, so the file is written before
    // "ready" appears.
    std::ofstream(caFile) << pki.caPem();
    const updatesim::TlsIdentity identity = pki.issueLoopback();

    std::vector<std::unique_ptr<updatesim::FakeUpdateServer>> servers;
    std::string serverList;
    // Each server has its own port, so the offer list with its URLs is built anew for each one.
    // The certificate names hosts and not ports, so one identity serves them all.
    for (int n = 0; n < serverCount; ++n) {
        servers.push_back(std::make_unique<updatesim::FakeUpdateServer>(identity));
        updatesim::FakeUpdateServer& s = *servers.back();
        std::vector<updatesim::Offer> listed;
        for (const OfferedFile& f : offers) {
            updatesim::Answer file;
            file.content = f.content;
            file.ranges = ranges;
            s.setAnswer("/files/" + f.name, file);
            listed.push_back({f.key, f.version, s.url("/files/" + f.name), updatesim::md5Hex(*f.content)});
        }
        updatesim::Answer check =
            updatesim::Answer::json(updatesim::checkAnswer(200, "update-sim-session", listed));
        // Only the check answer is delayed; files and feedback keep the default of no delay.
        check.delay = std::chrono::milliseconds(delayMs);
        s.setAnswer("/update", check);
        s.setAnswer("/download/feedback", updatesim::Answer::json(updatesim::feedbackAnswer()));
        serverList += (serverList.empty() ? "" : " ") + s.baseUrl();
    }

    // Printed once all servers have their answers, and flushed so that a reader on a pipe sees it
    // at once.
    std::cout << "ready\n"
              << "export PRINTER_UPDATE_SERVERS='" << serverList << "'\n"
              << "export PRINTER_UPDATE_CA_FILE='" << caFile << "'\n"
              << std::flush;

    std::ofstream log(dir + "/requests.log", std::ios::app);
    // How many requests of each server are already printed. This relies on requests() growing only
    // at its end.
    std::vector<size_t> seen(servers.size(), 0);
    const timespec tick{0, 200 * 1000 * 1000};
    // Serves as both the pause and the stop test: it returns -1 after 200 ms without a signal, and
    // the signal's number once SIGINT or SIGTERM is pending.
    while (sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
        for (size_t n = 0; n < servers.size(); ++n) {
            const std::vector<updatesim::Request> all = servers[n]->requests();
            for (; seen[n] < all.size(); ++seen[n]) {
                const updatesim::Request& r = all[seen[n]];
                std::ostringstream line;
                line << servers[n]->port() << " " << r.method << " " << r.target;
                if (r.rangeFrom >= 0) line << " from " << r.rangeFrom;
                // Only the body's first line is logged, which keeps one line per request; without
                // a line break, find gives npos and the whole body is taken.
                if (!r.body.empty()) line << " " << r.body.substr(0, r.body.find('\n'));
                std::cout << line.str() << "\n" << std::flush;
                log << line.str() << "\n" << std::flush;
            }
        }
    }
    return 0;
}
