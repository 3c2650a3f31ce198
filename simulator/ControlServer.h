#pragma once
// The control channel for tests: a Unix stream socket where each line a client sends gets one
// answer line. Non-blocking throughout, so a slow or stuck client never holds up the board.
#include <poll.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "simulator/UniqueFd.h"

namespace sim {

class ControlServer {
public:
    using Handler = std::function<std::string(const std::string& line)>;

    ControlServer(const std::string& socketPath, Handler handler);
    ~ControlServer();  // removes the socket file
    ControlServer(const ControlServer&) = delete;
    ControlServer& operator=(const ControlServer&) = delete;

    // Appends the descriptors to wait on; service() then takes the same entries back.
    void addPollFds(std::vector<pollfd>& fds) const;
    void service(const pollfd* fds, size_t count);

private:
    struct Client {
        UniqueFd fd;
        std::string in;
        std::string out;
        bool closing = false;
    };
    void accept();
    void read(Client& client);
    void flush(Client& client);

    std::string path_;
    Handler handler_;
    UniqueFd listener_;
    std::list<Client> clients_;
};

}  // namespace sim
