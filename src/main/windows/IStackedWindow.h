#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ov::main {

// One item of a list window, as scripts see it.
struct WindowEntry {
    std::string name;
    bool enabled = true;
};

// A window as the automation's window stack sees it: open from its Show until its Hide, ordered by when it
// opened; list windows name their items.
class IStackedWindow {
public:
    virtual ~IStackedWindow() = default;

    virtual bool IsOpen() const = 0;
    // Larger for windows opened later.
    virtual std::uint64_t OpenedAt() const = 0;
    virtual std::vector<WindowEntry> Entries() const { return {}; }
};

// Keeps a window's open state and the order windows opened in.
class WindowOpening {
public:
    void Opened();
    void Closed() { _open = false; }
    bool IsOpen() const { return _open; }
    std::uint64_t OpenedAt() const { return _openedAt; }

private:
    bool _open = false;
    std::uint64_t _openedAt = 0;
};

} // namespace ov::main
