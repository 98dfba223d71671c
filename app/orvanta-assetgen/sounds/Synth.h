#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ov::assetgen {

constexpr int SAMPLE_RATE = 44100;

// Mono samples in -1..1.
using Samples = std::vector<float>;

// A small deterministic white-noise source (xorshift), so every run writes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next();

private:
    std::uint32_t _state;
};

// The building blocks of the game's sounds. Times are seconds from the start of the buffer; everything is
// mixed into the buffer (added), and notes running past its end wrap to the start when asked, which is how
// the music loop joins without a seam.
class Synth {
public:
    enum class Wave { SINE, TRIANGLE, SOFT_SQUARE };

    struct Tone {
        double start = 0.0;
        double length = 0.1;
        double freqStart = 440.0;
        // Exponential glide to this frequency over the length; equal to freqStart for a steady pitch.
        double freqEnd = 440.0;
        float amplitude = 0.5f;
        double attack = 0.005;
        // Time for the level to fall to about a third (exponential decay after the attack).
        double decay = 0.1;
        Wave wave = Wave::SINE;
        // Simple two-operator FM: modulator at ratio x carrier frequency, index fading with the envelope.
        double fmRatio = 0.0;
        double fmIndex = 0.0;
        // Slow pitch wobble in Hz and its depth as a fraction of the frequency.
        double vibratoRate = 0.0;
        double vibratoDepth = 0.0;
    };

    struct NoiseBurst {
        double start = 0.0;
        double length = 0.05;
        float amplitude = 0.3f;
        double attack = 0.001;
        double decay = 0.02;
        // Resonant band-pass centre sweeping exponentially from centreStart to centreEnd (Hz).
        double centreStart = 2000.0;
        double centreEnd = 2000.0;
        // Higher is narrower.
        double resonance = 2.0;
        std::uint32_t seed = 1;
    };

    static Samples Silence(double seconds);
    static void AddTone(Samples& out, const Tone& tone, bool wrap = false);
    static void AddNoise(Samples& out, const NoiseBurst& burst);
    // A gentle one-pole low-pass over the whole buffer (cutoff in Hz); circular when wrap is set.
    static void LowPass(Samples& out, double cutoff, bool wrap = false);
    // Scales so the loudest sample sits at peak.
    static void Normalize(Samples& out, float peak);
    // Short fades at both ends so a one-shot never starts or stops with a click.
    static void FadeEdges(Samples& out, double seconds);

    static double NoteFrequency(int midiNote);
    static std::size_t Frames(double seconds);
};

} // namespace ov::assetgen
