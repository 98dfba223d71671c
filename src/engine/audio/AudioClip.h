#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound data in memory: interleaved signed 16-bit samples, mono or stereo, at the clip's own rate.
// Clips hold no device resource, so they load (and know their length) even when the game runs silent; a
// silent game keeps only their length.
class AudioClip {
public:
    // Throws std::invalid_argument unless channels is 1 or 2, rate is positive and samples hold whole frames
    // (at least one).
    static std::shared_ptr<const AudioClip> FromPcm(std::string name, std::vector<std::int16_t> samples,
                                                    int channels, int rate);
    // Any format SDL reads, converted to 16-bit with at most two channels. A file that cannot be read is
    // logged and gives nullptr.
    static std::shared_ptr<const AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<const AudioClip> LoadWav(std::string name, const void* data, std::size_t size);
    // The clip's name, channels, rate and length with no samples, for a game that runs silent.
    static std::shared_ptr<const AudioClip> WithoutSamples(const AudioClip& clip);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    std::size_t FrameCount() const { return _frames; }
    // Seconds at pitch 1.
    double Length() const;
    // Empty for a clip kept without samples.
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, std::size_t frames, int channels,
              int rate);

    std::string _name;
    std::vector<std::int16_t> _samples;
    std::size_t _frames;
    int _channels;
    int _rate;
};

} // namespace engine
