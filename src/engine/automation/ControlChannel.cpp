/*
 * Serves one local client over a Unix stream socket, turning its bytes into script lines and
 * carrying output lines back. Open makes the listening socket; the first ReadLine blocks in
 * Connect until a client of the same user is accepted, and later reads keep that client. Bytes
 * received but not yet handed out wait in _buffer, and _closed marks the end of the stream for
 * both directions. Lines sent before a client is accepted are dropped, so a read has to come
 * first.
 */
#include "engine/automation/ControlChannel.h"

#include "engine/core/EngineLog.h"
#include "engine/platform/ScriptRunner.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

std::unique_ptr<ControlChannel> ControlChannel::Open(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The array must also hold the closing zero, which the zeroed address supplies: Linux has 108
    // bytes there, so 107 characters is the longest path.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        throw ControlError("--control: the path must have 1 to " +
                           std::to_string(sizeof address.sun_path - 1) + " characters, got " +
                           std::to_string(path.size()));
    }
    // lstat does not follow links, so a symbolic link is judged as itself and refused, even when
    // it points to a socket.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode) || existing.st_uid != ::getuid()) {
            throw ControlError("--control: " + path + " already exists and is not a socket of this user");
        }
        // A socket left by a run that was killed.
        ::unlink(path.c_str());
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        throw ControlError(std::string("--control: no socket: ") + std::strerror(errno));
    }
    // Made with no rights for others from the first moment, not narrowed after.
    const mode_t previous = ::umask(0077);
    // bind creates the socket file under the umask in force. The umask belongs to the whole
    // process, so it is put back at once, whether or not bind worked.
    const int bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int bindError = errno;
    ::umask(previous);
    if (bound != 0 || ::listen(listener, 1) != 0) {
        ::close(listener);
        throw ControlError("--control: " + path + " cannot be opened: " + std::strerror(bindError));
    }
    EngineLog::Info("Waiting for a client on the control channel {}", path);
    return std::unique_ptr<ControlChannel>(new ControlChannel(listener, path));
}

ControlChannel::ControlChannel(int listener, std::string path)
    : _listener(listener), _path(std::move(path)) {}

ControlChannel::~ControlChannel() {
    if (_client >= 0) {
        ::close(_client);
    }
    ::close(_listener);
    ::unlink(_path.c_str());
}

// Returns at once when a client is already held. A failed accept gives false, which ReadLine
// reports as the end of input.
bool ControlChannel::Connect() {
    while (_client < 0) {
        const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR) {
                continue;
            }
            EngineLog::Error("The control channel lost its socket: {}", std::strerror(errno));
            return false;
        }
        // The kernel supplies these credentials, not the client. A refused peer is closed and the
        // loop waits for the next one.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
            EngineLog::Warning("The control channel refused a client of another user");
            ::close(client);
            continue;
        }
        _client = client;
    }
    return true;
}

std::optional<std::string> ControlChannel::ReadLine() {
    if (_closed || !Connect()) {
        return std::nullopt;
    }
    while (true) {
        // One chunk may hold several lines: after "key Back\nkey Enter\n" this call returns the
        // first, and the next finds the second here without touching the socket.
        const std::size_t end = _buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        if (_buffer.size() > MAX_SCRIPT_LINE) {
            // Kept one past the limit, so the runner refuses it; the rest up to the newline is dropped.
            std::string line = _buffer.substr(0, MAX_SCRIPT_LINE + 1);
            _buffer.clear();
            char byte = 0;
            // Read byte by byte so that nothing after the newline is taken: the next line stays in
            // the socket for the next call.
            while (::recv(_client, &byte, 1, 0) == 1 && byte != '\n') {
            }
            return line;
        }
        char chunk[4096];
        const ssize_t got = ::recv(_client, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the client's orderly end and a negative value an error; both end the stream for
        // good.
        if (got <= 0) {
            _closed = true;
            if (_buffer.empty()) {
                return std::nullopt;
            }
            // A last line without its newline still counts.
            return std::exchange(_buffer, std::string());
        }
        _buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

void ControlChannel::Send(const std::string& line) {
    if (_client < 0 || _closed) {
        return;
    }
    const std::string text = line + "\n";
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a vanished client into an error result; a plain send would raise
        // SIGPIPE and could end the process. It may also write only part, hence the loop.
        const ssize_t wrote = ::send(_client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(wrote);
    }
}

} // namespace engine
