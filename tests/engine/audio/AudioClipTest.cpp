/*
 * Feeds AudioClip raw samples and WAV files built in memory, and checks what it accepts, converts
 * and refuses. Wav writes the same rising ramp in any of the tested formats, so one set of
 * expected values fits all conversions. The two ways in fail differently: bad PCM arguments throw,
 * while an unreadable WAV gives a null clip and one error in the log.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A RIFF WAVE file of the given format; frames hold a rising ramp so conversions can be checked.
std::vector<std::uint8_t> Wav(std::uint16_t formatTag, std::uint16_t bits, std::uint16_t channels,
                              std::uint32_t rate, std::uint32_t frames) {
    std::vector<std::uint8_t> data;
    // Appends the lowest bytes of the value, least significant first, as RIFF requires: put(22050,
    // 4) writes 22 56 00 00 in hex.
    const auto put = [&](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    // Size of one sample for all channels: 16-bit stereo gives 2 * 16 / 8 = 4 bytes, so 11025
    // frames take 44100 bytes.
    const std::uint32_t frameBytes = channels * bits / 8u;
    const std::uint32_t dataBytes = frames * frameBytes;
    // Reserved up front: inserting into an empty vector trips a false -Wstringop-overflow in release builds.
    data.reserve(44 + dataBytes);
    data.insert(data.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36, plus the samples.
    put(36 + dataBytes, 4);
    data.insert(data.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(16, 4);
    put(formatTag, 2);
    put(channels, 2);
    put(rate, 4);
    put(static_cast<std::uint64_t>(rate) * frameBytes, 4);
    put(frameBytes, 2);
    put(bits, 2);
    data.insert(data.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (std::uint32_t f = 0; f < frames; ++f) {
        // The last frame stays one step below 0.5, since f ends at frames - 1. Every channel of a
        // frame gets this same value.
        const double value = -0.5 + static_cast<double>(f) / frames; // -0.5 .. 0.5
        for (std::uint16_t c = 0; c < channels; ++c) {
            // Format tag 3 means float samples. They are written as 4 bytes whatever bits says, so
            // callers must pass 32 with it.
            if (formatTag == 3) {
                float sample = static_cast<float>(value);
                std::uint32_t bitsOf = 0;
                // Copies the bit pattern; a cast would convert the number and lose the fraction.
                std::memcpy(&bitsOf, &sample, sizeof sample);
                put(bitsOf, 4);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, so -0.5 becomes 64.
                put(static_cast<std::uint8_t>(128 + value * 128), 1);
            } else {
                // Goes through the signed type first, because converting a negative double
                // straight to unsigned is undefined. -0.5 becomes -16383, stored as 0xC001.
                put(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
            }
        }
    }
    return data;
}

TEST(AudioClip, PcmClipKnowsItsFramesAndLength) {
    // 44100 zero samples in 2 channels make 22050 frames, which last one second at this rate.
    auto stereo = AudioClip::FromPcm("step", std::vector<std::int16_t>(std::size_t{22050} * 2), 2, 22050);
    EXPECT_EQ(stereo->Name(), "step");
    EXPECT_EQ(stereo->FrameCount(), 22050u);
    EXPECT_DOUBLE_EQ(stereo->Length(), 1.0);
}

TEST(AudioClip, InvalidPcmIsRefused) {
    struct Case {
        const char* what;
        std::size_t samples;
        int channels;
        int rate;
    };
    // Each case breaks a single rule. The three-channel one has 6 samples, two whole frames, so
    // only its channel count can be the reason for the refusal.
    for (const Case& c : {Case{"no samples", 0, 1, 44100}, Case{"half a frame", 3, 2, 44100},
                          Case{"three channels", 6, 3, 44100}, Case{"zero rate", 4, 1, 0}}) {
        EXPECT_THROW(AudioClip::FromPcm("bad", std::vector<std::int16_t>(c.samples), c.channels, c.rate),
                     std::invalid_argument)
            << c.what;
    }
}

TEST(AudioClip, WavFormatsAreConvertedToSixteenBitWithAtMostTwoChannels) {
    struct Case {
        const char* what;
        std::uint16_t formatTag;
        std::uint16_t bits;
        std::uint16_t channels;
        int expectedChannels;
    };
    // The quad file must come out as stereo. As its four channels are equal, the ramp check holds
    // however they are reduced to two.
    const Case cases[] = {
        {"8-bit mono", 1, 8, 1, 1},
        {"16-bit stereo", 1, 16, 2, 2},
        {"float stereo", 3, 32, 2, 2},
        {"16-bit quad", 1, 16, 4, 2},
    };
    for (const Case& c : cases) {
        const auto bytes = Wav(c.formatTag, c.bits, c.channels, 22050, 11025);
        auto clip = AudioClip::LoadWav("ramp", bytes.data(), bytes.size());
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_EQ(clip->Channels(), c.expectedChannels) << c.what;
        EXPECT_EQ(clip->Rate(), 22050) << c.what;
        EXPECT_EQ(clip->FrameCount(), 11025u) << c.what;
        EXPECT_NEAR(clip->Length(), 0.5, 1e-9) << c.what;
        const auto& samples = clip->Samples();
        // The ramp runs from about -16384 to +16384 whatever the source format was.
        EXPECT_NEAR(samples.front(), -16384, 700) << c.what;
        // Half of the interleaved samples is also the middle of the ramp for any channel count.
        // The tolerance of 700 has to cover 8-bit sources, where one step is worth 256 in 16 bits.
        EXPECT_NEAR(samples[samples.size() / 2], 0, 700) << c.what;
        EXPECT_NEAR(samples.back(), 16384, 700) << c.what;
    }
}

TEST(AudioClip, WavFileIsNamedAfterItsStem) {
    const auto path = std::filesystem::temp_directory_path() / "orvanta_audio_click.wav";
    const auto bytes = Wav(1, 16, 1, 44100, 441);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // LoadWav opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto clip = AudioClip::LoadWav(path.string());
    // Removed before the first assertion, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "orvanta_audio_click");
    EXPECT_NEAR(clip->Length(), 0.01, 1e-9);
}

TEST(AudioClip, UnreadableWavIsLoggedOnceAndGivesNoClip) {
    // Longer than the 44 header bytes, so it must be refused for its content and not for its
    // length.
    const std::vector<std::uint8_t> garbage(64, 0x5a);
    auto truncated = Wav(1, 16, 1, 44100, 441);
    // 30 bytes end inside the format fields, which run from byte 20 to 36, and before any sample
    // data.
    truncated.resize(30);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<const AudioClip>()> load;
    };
    const Case cases[] = {
        {"missing file", [] { return AudioClip::LoadWav("/nonexistent/orvanta/none.wav"); }},
        {"not a wav", [&] { return AudioClip::LoadWav("garbage", garbage.data(), garbage.size()); }},
        {"truncated header",
         [&] { return AudioClip::LoadWav("truncated", truncated.data(), truncated.size()); }},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one from including the errors of earlier
        // cases.
        LogCapture log;
        EXPECT_EQ(c.load(), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogLevel::ERROR, "could not be loaded"), 1u) << c.what;
    }
}

} // namespace
} // namespace engine
