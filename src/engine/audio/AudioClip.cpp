/*
 * Turns WAV data from a file or from memory into shared, read-only clips of 16-bit samples. Both
 * LoadWav forms open an SDL stream and hand it to Convert, which decodes it, converts the samples
 * if needed and passes them to FromPcm to be checked and counted. Data that cannot be loaded is
 * logged and gives nullptr, while bad arguments to FromPcm throw.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/EngineLog.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

std::shared_ptr<const AudioClip> Convert(std::string name, SDL_RWops* stream, const std::string& origin) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL closes the stream (freesrc = 1) whether or not the load succeeds.
    if (stream == nullptr || SDL_LoadWAV_RW(stream, 1, &wavFormat, &buffer, &length) == nullptr) {
        EngineLog::Error("Audio clip {} could not be loaded: {}", origin, SDL_GetError());
        return nullptr;
    }
    // Mono stays mono and anything above stereo is mixed down to two channels. The rate is the
    // same on both sides of the conversion, so nothing is resampled.
    const Uint8 channels = static_cast<Uint8>(std::min<int>(wavFormat.channels, 2));
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                        AUDIO_S16SYS, channels, wavFormat.freq);
    if (built < 0) {
        EngineLog::Error("Audio clip {} could not be converted: {}", origin, SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // The divisions by this size drop a trailing partial frame, which FromPcm would reject: 1003
    // bytes of 16-bit stereo give 250 frames, so 500 samples.
    const std::size_t frameBytes = sizeof(std::int16_t) * channels;
    std::vector<std::int16_t> samples;
    if (built == 0) {
        // Already 16-bit with at most two channels: the samples are copied once.
        samples.resize((length / frameBytes) * channels);
        std::memcpy(samples.data(), buffer, samples.size() * sizeof(std::int16_t));
        SDL_FreeWAV(buffer);
    } else {
        // SDL converts in place, so the buffer needs room for the largest intermediate size, which
        // is length times len_mult.
        std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                                 static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(bytes.data(), buffer, length);
        SDL_FreeWAV(buffer);
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            EngineLog::Error("Audio clip {} could not be converted: {}", origin, SDL_GetError());
            return nullptr;
        }
        // Only the first len_cvt bytes hold converted sound; the buffer may be larger.
        samples.resize((static_cast<std::size_t>(cvt.len_cvt) / frameBytes) * channels);
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    }
    // Caught here because FromPcm throws on empty samples, and a bad file must give nullptr
    // instead.
    if (samples.empty()) {
        EngineLog::Error("Audio clip {} could not be loaded: it holds no samples", origin);
        return nullptr;
    }
    return AudioClip::FromPcm(std::move(name), std::move(samples), channels, wavFormat.freq);
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, std::size_t frames, int channels,
                     int rate)
    : _name(std::move(name)), _samples(std::move(samples)), _frames(frames), _channels(channels),
      _rate(rate) {}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, std::vector<std::int16_t> samples,
                                                    int channels, int rate) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("Audio clip " + name + ": channels must be 1 or 2");
    }
    if (rate <= 0) {
        throw std::invalid_argument("Audio clip " + name + ": rate must be positive");
    }
    if (samples.empty() || samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("Audio clip " + name + ": samples must hold whole frames");
    }
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::move(samples), frames, channels, rate));
}

// Calls the constructor directly, since FromPcm refuses empty samples. The frame count is carried
// over, so Length stays the same.
std::shared_ptr<const AudioClip> AudioClip::WithoutSamples(const AudioClip& clip) {
    return std::shared_ptr<const AudioClip>(
        new AudioClip(clip._name, {}, clip._frames, clip._channels, clip._rate));
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& path) {
    return Convert(std::filesystem::path(path).stem().string(), SDL_RWFromFile(path.c_str(), "rb"), path);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(std::string name, const void* data, std::size_t size) {
    // Copied before name is moved from, so that the log lines can still use it.
    const std::string origin = name;
    return Convert(std::move(name), SDL_RWFromConstMem(data, static_cast<int>(size)), origin);
}

// Counts frames, not samples: 22050 frames at 44100 Hz last 0.5 seconds, in mono and stereo alike.
double AudioClip::Length() const {
    return static_cast<double>(FrameCount()) / _rate;
}

} // namespace engine
