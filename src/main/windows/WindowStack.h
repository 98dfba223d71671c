#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace ov::main {

class IStackedWindow;

// The open windows of the loaded scenes for the automation's "state" line: bottom first, each
// {"name", "entries"} with a list window's items as {"name", "enabled"}.
class WindowStack {
public:
    static nlohmann::ordered_json Describe(const engine::Engine& engine);
    // The window opened last of those open; null when none is.
    static IStackedWindow* Top(const engine::Engine& engine);
};

} // namespace ov::main
