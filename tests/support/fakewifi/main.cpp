// fake-wifi-tool: the fake wireless tools in one program, chosen by the name it runs under
// (see README.md). Under its own name: "--install ROOT BINDIR" sets the fakes up for a root.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fakewifi/Tools.h"
#include "tools/Environment.h"

int main(int argc, char** argv) {
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (name == "fake-wifi-tool") {
        if (args.size() != 3 || args[0] != "--install") {
            std::fprintf(stderr, "usage: fake-wifi-tool --install ROOT BINDIR\n");
            return 2;
        }
        fakewifi::install(args[1], args[2], std::filesystem::read_symlink("/proc/self/exe").string());
        return 0;
    }
    // Without a root the fakes would stand for this machine's own tools: they refuse.
    const std::string root = environment::printerRoot();
    if (root.empty()) {
        std::fprintf(stderr, "%s: fake Wi-Fi tool: PRINTER_ROOT is not set\n", name.c_str());
        return 2;
    }
    return fakewifi::runTool(root, name, args);
}
