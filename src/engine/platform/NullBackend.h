#pragma once

#include "engine/platform/IBackend.h"
#include "engine/platform/SteppedClock.h"

#include <cstdint>

namespace engine {

// No video, no audio; the stepped clock makes every run with the same seed and script repeat.
class NullBackend : public IBackend {
public:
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

    std::int64_t FramesStepped() const { return _clock.Frames(); }

private:
    glm::ivec2 _screenSize;
    float _dpi;
    SteppedClock _clock;
};

} // namespace engine
