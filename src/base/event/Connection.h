#pragma once

#include <memory>

namespace ov::base {

// A listener connection that is not bound to an owner: it ends when this object goes out of scope or is
// disconnected. Move-only, so exactly one scope owns it.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<const void> token) : _token(std::move(token)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;
    ~Connection() = default;

    bool Connected() const { return _token != nullptr; }
    void Disconnect() { _token.reset(); }

private:
    std::shared_ptr<const void> _token;
};

} // namespace ov::base
