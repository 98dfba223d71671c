/*
 * A small software synthesiser working on mono float buffers. Tones and noise bursts are added
 * onto what a buffer already holds, so sounds are layered by repeated calls, and the filter,
 * levelling and fade then rework the whole buffer in place. Times are given in seconds and
 * converted to sample counts in one place. The wrapping option treats the buffer as a ring, for
 * loops.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ov::assetgen {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// All waves stay within -1 to 1. The arcsine of a sine is a triangle reaching half of pi, hence
// the factor 2 / pi, and dividing by tanh(3) brings the rounded square's peaks back to 1.
float Shape(Synth::Wave wave, double phase) {
    const double s = std::sin(phase);
    switch (wave) {
    case Synth::Wave::SINE:
        return static_cast<float>(s);
    case Synth::Wave::TRIANGLE:
        return static_cast<float>(2.0 / std::numbers::pi * std::asin(s));
    case Synth::Wave::SOFT_SQUARE:
        return static_cast<float>(std::tanh(3.0 * s) / std::tanh(3.0));
    }
    return 0.0f;
}

// Rise and decay both give 1 at the end of the attack, so they join without a jump. With a decay
// of 0.05 the level is down to about 0.37 after another 0.05 s. The floor on the decay prevents a
// division by zero.
double Envelope(double t, double attack, double decay) {
    if (t < 0.0) {
        return 0.0;
    }
    if (attack > 0.0 && t < attack) {
        // Sine-shaped rise: no corner at the start.
        return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    }
    return std::exp(-(t - attack) / std::max(decay, 1e-4));
}

} // namespace

// A xorshift step, fully determined by the state before it. A state of zero would stay zero for
// good. The division maps the state to -1 to 1.
float Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

std::size_t Synth::Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

Samples Synth::Silence(double seconds) {
    return Samples(Frames(seconds), 0.0f);
}

double Synth::NoteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void Synth::AddTone(Samples& out, const Tone& tone, bool wrap) {
    if (out.empty()) {
        return;
    }
    const std::size_t first = Frames(tone.start);
    const std::size_t count = Frames(tone.length);
    // Gliding on a logarithmic scale makes the pitch move evenly to the ear: halfway from 800 to
    // 200 Hz is 400 Hz. Both frequencies must be above zero.
    const double glide = std::log(tone.freqEnd / tone.freqStart);
    // The last few milliseconds fade to zero so the note never ends on a step.
    const double release = std::min(0.01, tone.length * 0.25);
    double phase = 0.0;
    double modPhase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = first + i;
        if (at >= out.size() && !wrap) {
            break;
        }
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 1.0;
        double freq = tone.freqStart * std::exp(glide * progress);
        if (tone.vibratoDepth > 0.0) {
            freq *= 1.0 + tone.vibratoDepth * std::sin(TWO_PI * tone.vibratoRate * t);
        }
        double env = Envelope(t, tone.attack, tone.decay);
        const double remaining = tone.length - t;
        if (remaining < release) {
            env *= std::max(remaining, 0.0) / release;
        }
        double modulation = 0.0;
        if (tone.fmRatio > 0.0 && tone.fmIndex > 0.0) {
            modulation = tone.fmIndex * env * std::sin(modPhase);
            modPhase += TWO_PI * freq * tone.fmRatio / SAMPLE_RATE;
        }
        out[at % out.size()] +=
            tone.amplitude * static_cast<float>(env) * Shape(tone.wave, phase + modulation);
        // Phase is summed up sample by sample instead of computed from the time, so a changing
        // frequency bends the wave without breaks.
        phase += TWO_PI * freq / SAMPLE_RATE;
    }
}

void Synth::AddNoise(Samples& out, const NoiseBurst& burst) {
    Noise noise(burst.seed);
    const std::size_t first = Frames(burst.start);
    const std::size_t count = Frames(burst.length);
    // State-variable filter: band-pass output.
    double low = 0.0;
    double band = 0.0;
    const double damping = 1.0 / std::max(burst.resonance, 0.5);
    const double sweep = std::log(burst.centreEnd / burst.centreStart);
    const double release = std::min(0.005, burst.length * 0.25);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 1.0;
        const double centre = burst.centreStart * std::exp(sweep * progress);
        // Capping the centre at a sixth of the sample rate keeps this coefficient at 1 or below,
        // since 2 sin(pi / 6) is 1; the filter can blow up at larger values.
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, SAMPLE_RATE / 6.0) / SAMPLE_RATE);
        const double input = noise.Next();
        low += f * band;
        const double high = input - low - damping * band;
        band += f * high;
        double env = Envelope(t, burst.attack, burst.decay);
        const double remaining = burst.length - t;
        if (remaining < release) {
            env *= std::max(remaining, 0.0) / release;
        }
        out[first + i] += burst.amplitude * static_cast<float>(env * band);
    }
}

void Synth::LowPass(Samples& out, double cutoff, bool wrap) {
    if (out.empty()) {
        return;
    }
    const double alpha = 1.0 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE);
    double state = 0.0;
    // For a loop, run once to settle the filter on the buffer's end, then filter for real from there.
    if (wrap) {
        for (float sample : out) {
            state += alpha * (sample - state);
        }
    }
    for (float& sample : out) {
        state += alpha * (sample - state);
        sample = static_cast<float>(state);
    }
}

void Synth::Normalize(Samples& out, float peak) {
    float loudest = 0.0f;
    for (float sample : out) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent buffer stays as it is, as there is no peak to divide by.
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (float& sample : out) {
        sample *= gain;
    }
}

void Synth::FadeEdges(Samples& out, double seconds) {
    // Limiting the fade to half the buffer keeps the two ramps from overlapping. With 4 frames the
    // gains are 0, 0.25, 0.5 and 0.75 from each end inwards.
    const std::size_t frames = std::min(Frames(seconds), out.size() / 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(frames);
        out[i] *= gain;
        out[out.size() - 1 - i] *= gain;
    }
}

} // namespace ov::assetgen
