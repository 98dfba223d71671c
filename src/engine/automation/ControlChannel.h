#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

// The control channel cannot be opened: the path is taken, too long, or the socket cannot be made.
class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A live script channel (--control PATH): a local socket at PATH that only this user can open. One client
// connects and sends script lines; every output line of the run is sent back to it. A line longer than the
// script's limit is cut there, so the runner refuses it as it would a script's.
class ControlChannel {
public:
    // Refuses a path that holds anything but a stale socket of this user.
    static std::unique_ptr<ControlChannel> Open(const std::string& path);
    ~ControlChannel();
    ControlChannel(const ControlChannel&) = delete;
    ControlChannel& operator=(const ControlChannel&) = delete;

    // Waits for the client (the first call) and its next line; nothing once it has closed its end.
    std::optional<std::string> ReadLine();
    // Lost when the client has gone: the run ends at its next read.
    void Send(const std::string& line);

private:
    ControlChannel(int listener, std::string path);
    bool Connect();

    int _listener;
    int _client = -1;
    bool _closed = false;
    std::string _path;
    std::string _buffer;
};

} // namespace engine
