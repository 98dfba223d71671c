#pragma once

#include "engine/platform/gl/GlBackend.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

// An SDL window with a GL ES 3.0 context: resizable, high-DPI aware, vsync, 4x MSAA when the driver has it.
// Frames are paced to the application's target frame rate as well, since vsync may be off or ignored.
// With no display (no DISPLAY or WAYLAND_DISPLAY, or one SDL cannot open) Create throws DisplayUnavailable.
class WindowBackend : public GlBackend {
public:
    explicit WindowBackend(GlContextOptions options = {});

    std::string Name() const override { return "window"; }
    void Create(Engine& engine) override;
    void Present(Engine& engine) override;

private:
    std::uint64_t _lastPresent = 0;
};

// No window can be opened; the message says why and how to run without one.
class DisplayUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a desktop display is there to open a window on.
bool HasDisplay();

} // namespace engine
