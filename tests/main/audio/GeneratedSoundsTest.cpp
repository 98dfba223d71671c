/*
 * Decodes the synthesised WAV files with SDL and checks the signal itself: format, length,
 * loudness, quiet ends, loop seams and differences between variants. Load turns a file into a Wav
 * of 16-bit samples, which the tests measure directly, with no audio device opened. The files must
 * have been generated before the tests run. A Wav must be checked for loaded before its samples
 * are used, since a failed load leaves them empty.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The WAVs the build synthesised (the orvanta-sounds target writes them before the tests are built).
std::string SoundsDir() {
    return std::string(ORVANTA_BINARY_DIR) + "/generated-assets/sounds/";
}

struct Wav {
    bool loaded = false;
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;
};

// Returns a Wav with loaded false when SDL can't read the file; SDL_GetError then still tells the
// reason, which the length test prints.
Wav Load(const std::string& file) {
    Wav wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV((SoundsDir() + file).c_str(), &wav.spec, &buffer, &length) == nullptr) {
        return wav;
    }
    wav.loaded = true;
    // SDL gives the length in bytes and a sample takes two: 52920 bytes are 26460 samples, or 0.6
    // s at 44100 Hz. The samples mean something only for 16-bit data, which the format check
    // confirms.
    wav.samples.resize(length / 2);
    // The samples must be copied out before SDL_FreeWAV releases the buffer.
    std::memcpy(wav.samples.data(), buffer, wav.samples.size() * 2);
    SDL_FreeWAV(buffer);
    return wav;
}

struct SoundCase {
    const char* file;
    double seconds;
};

// Readable parameter in test names and failure messages.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << "file=\"" << c.file << "\""
        << " seconds=" << c.seconds;
}

class GeneratedSoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSoundTest, LoadsAsMono16BitWithItsLengthAndIsAudibleWithoutClipping) {
    const SoundCase& c = GetParam();
    const Wav wav = Load(c.file);
    ASSERT_TRUE(wav.loaded) << SoundsDir() << c.file << ": " << SDL_GetError();
    EXPECT_EQ(wav.spec.freq, 44100);
    EXPECT_EQ(wav.spec.channels, 1);
    EXPECT_EQ(wav.spec.format, AUDIO_S16LSB);
    // The tolerance of 0.001 s is about 44 samples, enough for lengths written rounded, such as
    // 7.742.
    EXPECT_NEAR(static_cast<double>(wav.samples.size()) / 44100.0, c.seconds, 0.001);

    int peak = 0;
    double energy = 0.0;
    for (std::int16_t s : wav.samples) {
        // Widening to int lets the lowest sample, -32768, become 32768, which then fails the
        // clipping limit instead of overflowing.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        // The sum is a double because ten loud seconds add up to far more than an int can hold.
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // Peak alone would accept one lone spike: a single sample of 9000 among 26460 silent ones has
    // an RMS of only about 55.
    EXPECT_GT(rms, 300.0) << "mostly silence";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, GeneratedSoundTest,
    ::testing::Values(SoundCase{"ripe_pick_0.wav", 0.6}, SoundCase{"ripe_pick_1.wav", 0.6},
                      SoundCase{"ripe_pick_2.wav", 0.6}, SoundCase{"ripe_pick_3.wav", 0.6},
                      SoundCase{"flower_tick_0.wav", 0.12}, SoundCase{"flower_tick_1.wav", 0.12},
                      SoundCase{"flower_tick_2.wav", 0.12}, SoundCase{"rotten_squelch_0.wav", 0.4},
                      SoundCase{"rotten_squelch_1.wav", 0.4}, SoundCase{"rotten_squelch_2.wav", 0.4},
                      SoundCase{"countdown_tick.wav", 0.15}, SoundCase{"go_sting.wav", 0.9},
                      SoundCase{"result_fanfare.wav", 2.0}, SoundCase{"button_click_0.wav", 0.06},
                      SoundCase{"button_click_1.wav", 0.06}, SoundCase{"button_click_2.wav", 0.06},
                      SoundCase{"music_loop.wav", 10.0}, SoundCase{"level_music_loop.wav", 7.742}),
    [](const auto& testInfo) {
        // GoogleTest names take no dots, so "ripe_pick_0.wav" becomes "ripepick0".
        std::string name = testInfo.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '_');
        return name;
    });

// A one-shot that begins or ends away from zero makes an audible click. The limit of 64 is about
// 0.2% of full scale.
TEST(GeneratedSoundsTest, OneShotsStartAndEndAtSilence) {
    for (const char* file : {"ripe_pick_0.wav", "flower_tick_0.wav", "rotten_squelch_0.wav", "go_sting.wav",
                             "result_fanfare.wav", "button_click_0.wav", "countdown_tick.wav"}) {
        const Wav wav = Load(file);
        ASSERT_TRUE(wav.loaded) << file;
        EXPECT_LE(std::abs(wav.samples.front()), 64) << file;
        EXPECT_LE(std::abs(wav.samples.back()), 64) << file;
    }
}

TEST(GeneratedSoundsTest, EachMusicLoopJoinsWithoutAClick) {
    for (const char* file : {"music_loop.wav", "level_music_loop.wav"}) {
        SCOPED_TRACE(file);
        const Wav wav = Load(file);
        ASSERT_TRUE(wav.loaded);
        const auto& s = wav.samples;
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        // Across the seam the signal moves no more than it ever does between neighbouring samples inside.
        const int seam = std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back()));
        EXPECT_LE(seam, largestStep);
        // The fixed limit is needed besides the relative one, because a loop with a harsh jump
        // inside would otherwise allow an equally harsh seam.
        EXPECT_LT(seam, 1500);
        // And it is one phrase continuing, not a fade to silence and back.
        EXPECT_GT(std::abs(s.back()) + std::abs(s[s.size() - 100]), 0);
    }
}

// Only variants 0 and 1 are compared; the files with higher numbers are not covered here.
TEST(GeneratedSoundsTest, VariantsOfOneEffectDiffer) {
    for (const char* stem : {"ripe_pick", "flower_tick", "rotten_squelch", "button_click"}) {
        const Wav first = Load(std::string(stem) + "_0.wav");
        const Wav second = Load(std::string(stem) + "_1.wav");
        ASSERT_TRUE(first.loaded && second.loaded) << stem;
        EXPECT_NE(first.samples, second.samples) << stem;
    }
}

} // namespace
