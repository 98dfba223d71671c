#pragma once

#include <memory>

namespace engine {
class AudioClip;
class Texture;
} // namespace engine

namespace ov::app {

// What the renderer test scene draws and plays, made in code so the demo needs no asset files.
class DemoAssets {
public:
    static constexpr int POP_SAMPLE_RATE = 44100;
    static constexpr double POP_SECONDS = 0.14;

    // A short bubbly pop: a sine falling from about 880 Hz to 220 Hz under a fast attack and an
    // exponential decay, mono 16-bit.
    static std::shared_ptr<const engine::AudioClip> PopClip();
    // A white rounded rectangle with smoothed edges (coverage in the alpha channel), to be tinted.
    static std::shared_ptr<engine::Texture> RoundedRect(int width, int height, float cornerRadius);
};

} // namespace ov::app
