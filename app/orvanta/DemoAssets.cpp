/*
 * Computes the demo's pop sound and button-like shape from formulas. PopClip fills a PCM buffer
 * sample by sample from a swept sine and an envelope; RoundedRect fills a pixel buffer whose
 * colour stays white while its alpha follows the distance to the outline.
 */
#include "DemoAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace ov::app {

namespace {

constexpr double POP_START_HZ = 880.0;
constexpr double POP_END_HZ = 220.0;
constexpr double POP_ATTACK_SECONDS = 0.004;
constexpr double POP_DECAY_PER_SECOND = 32.0;
constexpr double POP_PEAK = 0.7;

} // namespace

std::shared_ptr<const engine::AudioClip> DemoAssets::PopClip() {
    // 0.14 s at 44100 Hz gives 6174 frames.
    const int frames = static_cast<int>(POP_SECONDS * POP_SAMPLE_RATE);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / POP_SAMPLE_RATE;
        // An exponential sweep sounds like one falling note rather than a slide that slows down.
        const double hz = POP_START_HZ * std::pow(POP_END_HZ / POP_START_HZ, t / POP_SECONDS);
        // Phase is summed step by step because the frequency changes; a sine of hz times t would
        // sweep at the wrong rate. Halfway through, at 0.07 s, hz is 440.
        phase += 2.0 * std::numbers::pi * hz / POP_SAMPLE_RATE;
        const double attack = std::min(1.0, t / POP_ATTACK_SECONDS);
        // The attack rises from 0 over the first 4 ms, so the clip starts without a click; by the
        // end the decay has brought the level to about 1 percent.
        const double envelope = attack * std::exp(-POP_DECAY_PER_SECOND * t);
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(std::sin(phase) * envelope * POP_PEAK * 32767.0));
    }
    return engine::AudioClip::FromPcm("demo pop", std::move(samples), 1, POP_SAMPLE_RATE);
}

std::shared_ptr<engine::Texture> DemoAssets::RoundedRect(int width, int height, float cornerRadius) {
    // A radius beyond half the shorter side would make the corners overlap: for 100 x 40 a radius
    // of 50 becomes 20.
    const float radius = std::clamp(cornerRadius, 0.0f, 0.5f * static_cast<float>(std::min(width, height)));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    const float halfW = 0.5f * static_cast<float>(width);
    const float halfH = 0.5f * static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Signed distance from the pixel centre to the rounded outline; one pixel of ramp smooths it.
            const float px = std::abs(static_cast<float>(x) + 0.5f - halfW) - (halfW - radius);
            const float py = std::abs(static_cast<float>(y) + 0.5f - halfH) - (halfH - radius);
            const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f));
            const float distance = outside + std::min(std::max(px, py), 0.0f) - radius;
            // Distance is negative inside. Pixels along a straight side have their centres half a
            // pixel in, at -0.5, so they stay fully opaque, and the ramp shows only at the
            // corners.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return std::make_shared<engine::Texture>(width, height, std::move(rgba));
}

} // namespace ov::app
