#pragma once

#include "engine/platform/IBackend.h"

#include <cstdint>

namespace engine {

// No video, no audio. Its clock moves exactly 1/60 s per frame, so a run with the same seed and script
// repeats; wall-clock UTC starts at the real time of creation and moves with that clock.
class NullBackend : public IBackend {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit NullBackend(glm::ivec2 screenSize = {540, 960}, float dpi = 160.0f);

    std::string Name() const override { return "null"; }
    void Create(Engine& engine) override;
    void PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    void Destroy(Engine& engine) override;

    glm::ivec2 ScreenSize() const override { return _screenSize; }
    float Dpi() const override { return _dpi; }
    bool HasVideo() const override { return false; }
    bool HasAudio() const override { return false; }

    std::int64_t FramesStepped() const { return _frames; }
    std::int64_t ClockMicros() const;

private:
    glm::ivec2 _screenSize;
    float _dpi;
    std::int64_t _frames = 0;
    std::int64_t _utcStart = 0;
};

} // namespace engine
