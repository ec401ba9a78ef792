#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

// A real HTTP server on 127.0.0.1 that keeps what it is sent.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string head; // the request line and the headers
        std::string body;
    };

    static constexpr int neverAnswer = 0;

    explicit LoopbackServer(int status = 200);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    std::vector<Request> requests() const;

private:
    void serve(int connection);

    int _status;
    int _listener;
    int _port = 0;
    std::vector<int> _connections;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

// Ticks, leaving the network real time in between, until `done`. False if that does not come.
bool tickUntilNetwork(const std::function<bool()>& done);

} // namespace support
