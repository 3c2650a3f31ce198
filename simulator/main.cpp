// printer-sim: the motion board on a pseudo-terminal, for running the program off the printer.
#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "simulator/BoardServer.h"
#include "simulator/CommandLine.h"
#include "simulator/SimPaths.h"
#include "tools/Paths.h"

int main(int argc, char** argv) {
    sim::CommandLine commandLine;
    try {
        commandLine = sim::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "printer-sim: " << e.what() << "\n" << sim::kUsage;
        return 2;
    }
    // Paced bytes are 87 us apart; the default 50 us timer slack would eat most of that.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    std::signal(SIGPIPE, SIG_IGN);

    std::string root = std::filesystem::absolute(commandLine.root).lexically_normal().string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    ::setenv("PRINTER_ROOT", root.c_str(), 1);  // the board's device and GPIO files lie under it
    try {
        sim::BoardServer server({paths::motionBoardTty(), paths::gpioDir(), sim::frameLogPath(root),
                                 sim::controlSocketPath(root)});
        for (const auto& [name, value] : commandLine.settings) {
            std::string error = server.configure(name, value);
            if (!error.empty()) {
                std::cerr << "printer-sim: " << error << "\n" << sim::kUsage;
                return 2;
            }
        }
        std::cout << "ready" << std::endl;
        server.run();
    } catch (const std::exception& e) {
        std::cerr << "printer-sim: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
