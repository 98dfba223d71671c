#pragma once

#include "engine/platform/SteppedClock.h"
#include "engine/platform/gl/GlBackend.h"

namespace engine {

// GL ES without a window (SDL's "offscreen" driver on EGL), drawing into a framebuffer of the asked size.
// Like the null backend it runs on the stepped clock, so scripted screenshots repeat.
class OffscreenBackend : public GlBackend {
public:
    explicit OffscreenBackend(GlContextOptions options = {});

    std::string Name() const override { return "offscreen"; }
    void Create(Engine& engine) override;
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;

private:
    SteppedClock _clock;
};

} // namespace engine
