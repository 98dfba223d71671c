/*
 * Orders the open windows by when they were last opened, to find the top one or describe them all
 * as JSON. No list is stored: each call searches the engine's objects afresh, and the only shared
 * state is the counter that numbers the openings.
 */
#include "main/windows/WindowStack.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/windows/IStackedWindow.h"

#include <algorithm>
#include <atomic>

namespace ov::main {

void WindowOpening::Opened() {
    // One counter for all windows. If A opens (1), then B (2), then A again (3), A is back on top.
    static std::atomic<std::uint64_t> openings{0};
    _open = true;
    _openedAt = ++openings;
}

namespace {

// Bottom first.
std::vector<IStackedWindow*> OpenWindows(const engine::Engine& engine) {
    std::vector<IStackedWindow*> open = engine.FindObjectsOfType<IStackedWindow>(false);
    // Drops windows that are still active but already closing.
    std::erase_if(open, [](const IStackedWindow* window) { return !window->IsOpen(); });
    std::stable_sort(open.begin(), open.end(), [](const IStackedWindow* a, const IStackedWindow* b) {
        return a->OpenedAt() < b->OpenedAt();
    });
    return open;
}

} // namespace

IStackedWindow* WindowStack::Top(const engine::Engine& engine) {
    const std::vector<IStackedWindow*> open = OpenWindows(engine);
    return open.empty() ? nullptr : open.back();
}

nlohmann::ordered_json WindowStack::Describe(const engine::Engine& engine) {
    const std::vector<IStackedWindow*> open = OpenWindows(engine);
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (const IStackedWindow* window : open) {
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const WindowEntry& entry : window->Entries()) {
            entries.push_back({{"name", entry.name}, {"enabled", entry.enabled}});
        }
        // IStackedWindow has to be implemented by a component; the reference cast throws
        // std::bad_cast otherwise.
        const auto& component = dynamic_cast<const engine::Component&>(*window);
        stack.push_back({{"name", component.gameObject().Name()}, {"entries", std::move(entries)}});
    }
    return stack;
}

} // namespace ov::main
