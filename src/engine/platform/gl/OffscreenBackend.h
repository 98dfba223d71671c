#pragma once

#include "engine/platform/gl/GlBackend.h"

namespace engine {

// GL ES without a window (SDL's "offscreen" driver on EGL), drawing into a framebuffer of the asked size.
// Like the null backend its clock moves exactly 1/60 s per frame, so scripted screenshots repeat.
class OffscreenBackend : public GlBackend {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit OffscreenBackend(GlContextOptions options = {});

    std::string Name() const override { return "offscreen"; }
    void Create(Engine& engine) override;
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;

    std::int64_t ClockMicros() const;

private:
    std::int64_t _frames = 0;
    std::int64_t _utcStart = 0;
};

} // namespace engine
