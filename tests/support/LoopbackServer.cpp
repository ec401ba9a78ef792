/*
 * Accepts connections on a thread of its own, reads one request from each, stores it, and sends a
 * fixed answer. Connections are served one after another, so a slow one holds up the next. The
 * mutex guards the stored requests, which the test reads from its own thread.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Clock.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <sstream>

namespace support {

namespace {

// Nothing until all of the request has come.
std::optional<LoopbackServer::Request> parsed(const std::string& bytes) {
    const std::string lengthHeader = "Content-Length: ";
    const std::size_t gap = bytes.find("\r\n\r\n");
    // The blank line that ends the headers has not come yet.
    if (gap == std::string::npos) {
        return std::nullopt;
    }
    LoopbackServer::Request request{.head = bytes.substr(0, gap), .body = bytes.substr(gap + 4)};
    const std::size_t header = request.head.find(lengthHeader);
    // With a length of 10 and 6 bytes of body so far, this asks for more. Without the header, the
    // request counts as complete when the headers end.
    if (header != std::string::npos &&
        request.body.size() < std::stoul(request.head.substr(header + lengthHeader.size()))) {
        return std::nullopt;
    }
    std::istringstream(request.head) >> request.method >> request.path;
    return request;
}

} // namespace

// Overwrites no_proxy for the whole process, so that clients which honour it connect directly.
LoopbackServer::LoopbackServer(int status)
    : _status(status), _listener(::socket(AF_INET, SOCK_STREAM, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, which lets the system pick a free one; getsockname() then reports which it
    // was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(_listener, general, size) != 0 || ::listen(_listener, SOMAXCONN) != 0 ||
        ::getsockname(_listener, general, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] {
        for (int connection = 0; (connection = ::accept(_listener, nullptr, nullptr)) >= 0;) {
            _connections.push_back(connection);
            serve(connection);
        }
    });
}

// The shutdown makes the waiting accept() fail, which ends the thread's loop. Only after the join
// may the connections be walked without a lock, since the thread adds to them.
LoopbackServer::~LoopbackServer() {
    ::shutdown(_listener, SHUT_RDWR);
    _thread.join();
    ::close(_listener);
    for (const int connection : _connections) {
        ::close(connection);
    }
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::serve(int connection) {
    // A client that goes quiet for five seconds makes recv() fail, and its request is dropped.
    const timeval patience{.tv_sec = 5};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string bytes;
    std::optional<Request> request;
    while (!(request = parsed(bytes))) {
        std::array<char, 4096> block{};
        const auto count = ::recv(connection, block.data(), block.size(), 0);
        if (count <= 0) {
            return;
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    const std::scoped_lock lock(_mutex);
    _requests.push_back(*request);
    // The connection stays open in either case until the server is destroyed, so an unanswered
    // client sees silence and no hang-up.
    if (_status != neverAnswer) {
        const std::string answer = "HTTP/1.1 " + std::to_string(_status) +
                                   " Answer\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

bool tickUntilNetwork(const std::function<bool()>& done) {
    constexpr int mostTicks = 5000;
    // 5000 ticks with 2 ms between them allow at least ten seconds of real time.
    for (int tick = 0; tick < mostTicks && !done(); ++tick) {
        engine::Clock::current().tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

} // namespace support
