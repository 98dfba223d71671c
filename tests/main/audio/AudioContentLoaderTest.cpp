/*
 * Runs the audio content loader on the shipped assets, through an engine with different audio
 * devices, and on small in-memory files that each hold one fault. A loader is put together from
 * two functions, one giving the text of a content file and one giving the clip for a key, so the
 * fault cases can replace both without touching the disk. Load with a report gathers problems in
 * it, while Load without one throws ContentError. The shipped cases need the generated WAVs to
 * exist in the build folder before they run.
 */
#include "main/audio/AudioContentLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "main/content/ContentReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ov::main::test {
namespace {

// The source and build folders are compiled in as macros, so the tests don't depend on the working
// directory they are started from.
std::filesystem::path AssetsDir() {
    return std::filesystem::path(ORVANTA_SOURCE_DIR) / "assets";
}

// A clip key is looked up under both roots: recorded files would sit in assets, synthesised ones
// in the build's generated-assets folder. The key "sounds/ripe_pick_0.wav", for example, is found
// below the second root.
AudioContentLoader::ClipSource ShippedClips() {
    return AudioContentLoader::SearchRoots(
        {AssetsDir(), std::filesystem::path(ORVANTA_BINARY_DIR) / "generated-assets"});
}

TEST(AudioContentLoaderTest, TheShippedSoundsAndSettingsLoadWithTheirGeneratedClips) {
    AudioContentLoader loader(ContentLoader::DirectorySource(AssetsDir() / "content"), ShippedClips());
    ContentReport report;
    const AudioContent content = loader.Load(report);
    EXPECT_TRUE(report.Empty()) << report.Text();
    ASSERT_NE(content.settings, nullptr);
    EXPECT_EQ(content.settings->SoundsMixerGroup(), "Sounds");
    EXPECT_EQ(content.settings->MusicMixerGroup(), "Music");
    for (const char* name :
         {"RipePickSound", "FlowerTickSound", "RottenSquelchSound", "CountdownTickSound", "GoStingSound",
          "ResultFanfareSound", "ButtonClickSound", "GardenMusic", "LevelMusic"}) {
        const auto sound = content.FindSound(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_FALSE(sound->Clips().empty()) << name;
        // Equal bounds are allowed, since a sound with a fixed volume has min equal to max.
        EXPECT_LE(sound->Volume().Min(), sound->Volume().Max()) << name;
    }
    // More than one clip is expected here because this sound has several variants; dropping to a
    // single clip in the JSON would still load without a problem.
    EXPECT_GT(content.FindSound("RipePickSound")->Clips().size(), 1u);
    EXPECT_EQ(content.FindSound("Nothing"), nullptr);
}

// A silent game keeps each clip's length (sources still end on time) but not its samples.
TEST(AudioContentLoaderTest, TheGamesLoaderFindsTheGeneratedClipsAndASilentGameKeepsNoSamples) {
    // An empty device means that no AudioSystem is added at all, and samples tells whether the
    // loaded clips must still hold their PCM data.
    struct Case {
        const char* label;
        std::function<std::shared_ptr<engine::AudioDevice>()> device;
        bool samples;
    };
    const Case cases[] = {
        {"no audio system", nullptr, true},
        {"a device that plays", [] { return engine::AudioDevice::OpenLoopback(); }, true},
        {"a silent device", [] { return engine::AudioDevice::OpenSilent("test without output"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine engine;
        // The device is made by a function and not stored in the table, so it is opened just for
        // the case that uses it.
        if (c.device) {
            engine.AddSystem(std::make_unique<engine::AudioSystem>(engine, c.device()));
        }
        const AudioContent content = AudioContentLoader::ForEngine(engine).Load();
        ASSERT_NE(content.FindSound("GardenMusic"), nullptr);
        const auto& clip = content.FindSound("GardenMusic")->Clips()[0];
        // The length must hold in the silent case too, where it can't be worked out from the
        // samples because there are none.
        EXPECT_NEAR(clip->Length(), 10.0, 0.001);
        EXPECT_EQ(clip->Samples().empty(), !c.samples);
        if (c.samples) {
            // Samples are counted per channel and frames are not, so a stereo clip of 100 frames
            // would have 200 samples.
            EXPECT_EQ(clip->Samples().size(),
                      clip->FrameCount() * static_cast<std::size_t>(clip->Channels()));
        }
    }
}

TEST(AudioContentLoaderTest, ClipKeysCannotLeaveTheSearchRoots) {
    const auto clips = ShippedClips();
    // An ordinary key must load first, otherwise the null results below could come from a source
    // that finds nothing.
    EXPECT_NE(clips("sounds/ripe_pick_0.wav"), nullptr);
    EXPECT_EQ(clips("../assets/sounds/ripe_pick_0.wav"), nullptr);
    EXPECT_EQ(clips("/etc/passwd"), nullptr);
    EXPECT_EQ(clips(""), nullptr);
}

// Together with GOOD_SETTINGS this loads without a problem, so a case that breaks one of the two
// files gets exactly one problem. Its clip, pop.wav, is the one key the test's clip source knows.
constexpr const char* GOOD_SOUNDS =
    R"({"sounds": [{"name": "Pop", "clips": ["pop.wav"], "volume": {"min": 0.5, "max": 1}, "pitch": {"min": 0.9, "max": 1.1}}]})";
constexpr const char* GOOD_SETTINGS =
    R"({"name": "AudioSettings", "soundsMixerGroup": "Sounds", "musicMixerGroup": "Music", "soundsLimit": 4, "loopSoundsLimit": 2})";

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The problem is the start of the expected text, not all of it.
struct Breakage {
    const char* name;
    std::string sounds;
    std::string settings;
    std::string problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the raw
// bytes of the struct.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

class AudioContentBreakageTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(AudioContentBreakageTest, IsReportedWithFileAndField) {
    const Breakage& b = GetParam();
    std::map<std::string, std::string> files;
    // An empty text leaves the file out of the map, so the reader returns nullopt and the loader
    // sees a missing file, not an empty one.
    if (!b.sounds.empty()) {
        files[AudioContentLoader::SOUNDS_FILE] = b.sounds;
    }
    if (!b.settings.empty()) {
        files[AudioContentLoader::AUDIO_SETTINGS_FILE] = b.settings;
    }
    const auto clip = engine::AudioClip::FromPcm("pop", std::vector<std::int16_t>(100, 0), 1, 44100);
    // Both lambdas hold files and clip by reference, so these must outlive the loader.
    AudioContentLoader loader(
        [&](const std::string& file) -> std::optional<std::string> {
            const auto found = files.find(file);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        },
        [&](const std::string& key) { return key == "pop.wav" ? clip : nullptr; });
    ContentReport report;
    loader.Load(report);
    // ASSERT stops the test before Problems()[0] is read from an empty list, and the exact count
    // shows that one fault doesn't set off follow-up problems.
    ASSERT_EQ(report.Problems().size(), 1u) << report.Text();
    // Parser messages go on after the part we own.
    EXPECT_EQ(report.Problems()[0].Text().substr(0, b.problem.size()), b.problem);
    // The same loader is used again: with no report to collect the problem, it has to surface as
    // an exception.
    EXPECT_THROW(loader.Load(), ContentError);
}

// The fields are pasted in after the name and its comma, so they must be non-empty and carry no
// comma at the end. Sounds(R"("clips": [])") gives {"sounds": [{"name": "Pop", "clips": []}]}.
std::string Sounds(const std::string& fields) {
    return R"({"sounds": [{"name": "Pop", )" + fields + "}]}";
}
std::string Settings(const std::string& fields) {
    return R"({"name": "AudioSettings", )" + fields + "}";
}

// Each case keeps everything valid except its one fault. TypoField, for instance, has the complete
// volume field beside the stray "volum", or the missing field would be reported as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioContentBreakageTest,
    ::testing::Values(
        Breakage{"SoundsMissing", "", GOOD_SETTINGS, "audio/sounds.json: the file is missing"},
        Breakage{"SoundsNotJson", "{", GOOD_SETTINGS, "audio/sounds.json: is not JSON"},
        Breakage{
            "UnknownClip",
            Sounds(R"("clips": ["gone.wav"], "volume": {"min": 1, "max": 1}, "pitch": {"min": 1, "max": 1})"),
            GOOD_SETTINGS, "audio/sounds.json: Pop.clips[0]: no readable clip \"gone.wav\""},
        Breakage{
            "VolumeUpsideDown",
            Sounds(
                R"("clips": ["pop.wav"], "volume": {"min": 0.9, "max": 0.2}, "pitch": {"min": 1, "max": 1})"),
            GOOD_SETTINGS, "audio/sounds.json: Pop.volume: must have min <= max within 0.0 .. 1.0"},
        Breakage{"PitchMissing", Sounds(R"("clips": ["pop.wav"], "volume": {"min": 1, "max": 1})"),
                 GOOD_SETTINGS, "audio/sounds.json: Pop.pitch: is missing"},
        Breakage{
            "TypoField",
            Sounds(
                R"("clips": ["pop.wav"], "volume": {"min": 1, "max": 1}, "pitch": {"min": 1, "max": 1}, "volum": 1)"),
            GOOD_SETTINGS, "audio/sounds.json: Pop.volum: is not a field of this asset"},
        Breakage{
            "DuplicateName",
            R"({"sounds": [{"name": "Pop", "clips": [], "volume": {"min": 1, "max": 1}, "pitch": {"min": 1, "max": 1}},
                                {"name": "Pop", "clips": [], "volume": {"min": 1, "max": 1}, "pitch": {"min": 1, "max": 1}}]})",
            GOOD_SETTINGS, "audio/sounds.json: Pop: the asset name is already used by another sound"},
        Breakage{
            "ZeroLimit", GOOD_SOUNDS,
            Settings(
                R"("soundsMixerGroup": "Sounds", "musicMixerGroup": "Music", "soundsLimit": 0, "loopSoundsLimit": 2)"),
            "audio/audio_settings.json: AudioSettings.soundsLimit: must be a whole number from 1 to 1024"},
        Breakage{
            "SharedChannel", GOOD_SOUNDS,
            Settings(
                R"("soundsMixerGroup": "Sounds", "musicMixerGroup": "Sounds", "soundsLimit": 4, "loopSoundsLimit": 2)"),
            "audio/audio_settings.json: AudioSettings.musicMixerGroup: must differ from soundsMixerGroup, or "
            "muting one mutes both"},
        Breakage{"SettingsMissing", GOOD_SOUNDS, "", "audio/audio_settings.json: the file is missing"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace ov::main::test
