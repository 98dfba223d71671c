#pragma once

#include "engine/platform/gl/GlBackend.h"

#include <cstdint>

namespace engine {

// An SDL window with a GL ES 3.0 context: resizable, high-DPI aware, vsync, 4x MSAA when the driver has it.
// Frames are paced to the application's target frame rate as well, since vsync may be off or ignored.
// With no display (no DISPLAY or WAYLAND_DISPLAY, or SDL video failing) it logs so and renders offscreen.
class WindowBackend : public GlBackend {
public:
    explicit WindowBackend(GlContextOptions options = {});

    std::string Name() const override { return _fellBack ? "offscreen" : "window"; }
    void Create(Engine& engine) override;
    void Present(Engine& engine) override;

    bool FellBackToOffscreen() const { return _fellBack; }

private:
    bool _fellBack = false;
    std::uint64_t _lastPresent = 0;
};

// Whether a desktop display is there to open a window on.
bool HasDisplay();

} // namespace engine
