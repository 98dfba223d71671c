/*
 * Tests AudioMixer alone, without a device. Groups form a tree under Master, and a group's gain is
 * the product of the linear gains from itself up to Master. The tests cover the decibel
 * conversion, how groups are made and moved, which placements are refused, and the callback that
 * reports changes.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(AudioMixer, DecibelsBecomeLinearGainAndMinimumLevelIsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB / 20), so -20 dB gives 0.1. At -80 dB it is cut to 0 instead of 0.0001,
    // and the tolerance of 1e-5 is fine enough to tell these apart from -79.9 dB.
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-79.9f, 1.0116e-4f},
          Case{-80.0f, 0.0f}, Case{-144.0f, 0.0f}, Case{6.0206f, 2.0f}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5) << c.decibels << " dB";
    }
}

TEST(AudioMixer, GroupsAreMadeOnDemandUnderMasterAndReadAsFullLevelBefore) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.HasGroup(AudioMixer::MASTER));
    EXPECT_FALSE(mixer.HasGroup("Music"));
    EXPECT_EQ(mixer.GetLevel("Music"), 0.0f);
    mixer.SetLevel("Music", -12.0f);
    EXPECT_TRUE(mixer.HasGroup("Music"));
    EXPECT_EQ(mixer.Parent("Music"), AudioMixer::MASTER);
    EXPECT_EQ(mixer.GetLevel("Music"), -12.0f);
    // Master is the root, and an empty name marks that it has no parent.
    EXPECT_EQ(mixer.Parent(AudioMixer::MASTER), "");
}

TEST(AudioMixer, GainMultipliesAlongTheChainAndAnyMutedLinkSilencesIt) {
    AudioMixer mixer;
    // Names the child first, then its parent; the missing parent is made too, under Master.
    mixer.AddGroup("Sounds", "Effects");
    EXPECT_EQ(mixer.Parent("Effects"), AudioMixer::MASTER);
    mixer.SetLevel("Sounds", -6.0206f);
    mixer.SetLevel("Effects", -6.0206f);
    mixer.SetLevel(AudioMixer::MASTER, -20.0f);
    // 0.5 * 0.5 * 0.1 = 0.025 for Sounds, Effects and Master; Effects alone skips the first
    // factor.
    EXPECT_NEAR(mixer.Gain("Sounds"), 0.025f, 1e-5);
    EXPECT_NEAR(mixer.Gain("Effects"), 0.05f, 1e-5);
    EXPECT_NEAR(mixer.Gain("Unknown"), 0.1f, 1e-5) << "an unknown group counts as Master";

    mixer.SetLevel("Effects", AudioMixer::MIN_LEVEL);
    EXPECT_EQ(mixer.Gain("Sounds"), 0.0f);
    // Adding an existing group without a parent moves it under Master and keeps its level: 0.5 *
    // 0.1 = 0.05, free of the muted Effects.
    mixer.AddGroup("Sounds");
    EXPECT_NEAR(mixer.Gain("Sounds"), 0.05f, 1e-5) << "moved back under Master";
}

TEST(AudioMixer, InvalidPlacementsThrowAndLeaveTheTreeAsItWas) {
    AudioMixer mixer;
    mixer.AddGroup("B", "A");
    mixer.AddGroup("C", "B");
    // With C under B under A, placing A under C or under itself would close a loop, and the walk
    // up to Master would never end. Master cannot be moved, and empty names are refused.
    const std::pair<std::string, std::string> invalid[] = {
        {"A", "C"}, {"A", "A"}, {AudioMixer::MASTER, "A"}, {"", "A"}, {"A", ""},
    };
    for (const auto& [name, parent] : invalid) {
        EXPECT_THROW(mixer.AddGroup(name, parent), std::invalid_argument) << name << " under " << parent;
    }
    EXPECT_EQ(mixer.Parent("A"), AudioMixer::MASTER);
    EXPECT_EQ(mixer.Parent("C"), "B");
}

TEST(AudioMixer, EveryChangeIsReported) {
    int changes = 0;
    AudioMixer mixer([&] { ++changes; });
    mixer.SetLevel("Music", -3.0f);
    mixer.AddGroup("Sounds");
    mixer.SetLevel("Sounds", -3.0f);
    // A lower bound, as one call may report more than once, for example when it also makes the
    // group.
    EXPECT_GE(changes, 3);
    const int before = changes;
    // A refused placement changes nothing, so it must not be reported.
    EXPECT_THROW(mixer.AddGroup("Master", "Sounds"), std::invalid_argument);
    EXPECT_EQ(changes, before);
}

} // namespace
} // namespace engine
