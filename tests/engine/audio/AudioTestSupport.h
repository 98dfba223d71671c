#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace engine::test {

constexpr int STEP_FRAMES = 441; // 10 ms at the loopback rate
constexpr double STEP_SECONDS = static_cast<double>(STEP_FRAMES) / AudioDevice::LOOPBACK_RATE;

inline std::shared_ptr<const AudioClip> SineClip(double seconds, const std::string& name = "sine",
                                                 int channels = 1, int rate = AudioDevice::LOOPBACK_RATE) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double value =
            16000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c) {
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(value);
        }
    }
    return AudioClip::FromPcm(name, std::move(samples), channels, rate);
}

// Renders one 10 ms step (zeros on a silent device), then lets the device read the play states.
inline float Step(AudioDevice& device) {
    std::vector<float> out(static_cast<std::size_t>(STEP_FRAMES) * AudioDevice::LOOPBACK_CHANNELS);
    device.RenderSamples(out.data(), STEP_FRAMES);
    device.Update(STEP_SECONDS);
    float peak = 0.0f;
    for (float sample : out) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

// Peak of the output over the given time.
inline float Advance(AudioDevice& device, double seconds) {
    float peak = 0.0f;
    for (double t = 0.0; t < seconds - 1e-9; t += STEP_SECONDS) {
        peak = std::max(peak, Step(device));
    }
    return peak;
}

// Seconds of output until done() holds, or limit when it never does.
inline double SecondsUntil(AudioDevice& device, const std::function<bool()>& done, double limit = 5.0) {
    double elapsed = 0.0;
    while (!done() && elapsed < limit) {
        Step(device);
        elapsed += STEP_SECONDS;
    }
    return elapsed;
}

} // namespace engine::test
