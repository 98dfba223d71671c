/*
 * Tests the pool that lends a fixed number of sources. Acquire starts a lease, which ends when the
 * play finishes or is stopped, or when the source is released; with none free, the oldest lease is
 * taken over. The fixture holds three sources on a loopback device, so plays end only as the test
 * advances it.
 */
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourcePool.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace engine {
namespace {

using test::Advance;
using test::SineClip;

class SourcePool : public ::testing::Test {
protected:
    // Takes a lease that lasts as long as the clip, unless it is stopped, released or stolen
    // first.
    std::shared_ptr<AudioSource> PlayOn(double seconds) {
        auto source = pool.Acquire();
        source->SetClip(SineClip(seconds));
        source->Play();
        return source;
    }

    std::shared_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
    // Declared after the device it is built on, so it is also destroyed before it.
    AudioSourcePool pool{*device, "Effects", 3, "Sounds"};
};

TEST_F(SourcePool, SourcesAreMadeOnceNamedByIndexOnThePoolGroup) {
    for (int i = 0; i < pool.Size(); ++i) {
        EXPECT_EQ(pool.SourceAt(i)->Name(), "EffectsSource" + std::to_string(i));
        EXPECT_EQ(pool.SourceAt(i)->MixerGroup(), "Sounds");
    }
    EXPECT_TRUE(device->Mixer().HasGroup("Sounds"));
    EXPECT_THROW(AudioSourcePool(*device, "Empty", 0), std::invalid_argument);
}

TEST_F(SourcePool, HandsOutDistinctSourcesAndReclaimsThemWhenTheirPlaysEnd) {
    std::set<AudioSource*> handed;
    for (int i = 0; i < 3; ++i) {
        // Drops the returned pointer at once and keeps only the address to compare. The pool still
        // counts the source as leased, so letting go of the pointer does not give it back.
        handed.insert(PlayOn(0.1).get());
    }
    EXPECT_EQ(handed.size(), 3u);
    EXPECT_EQ(pool.FreeCount(), 0);
    Advance(*device, 0.3);
    EXPECT_EQ(pool.FreeCount(), 3);
}

TEST_F(SourcePool, AnAcquiredSourceStaysLeasedUntilItHasPlayed) {
    auto idle = pool.Acquire();
    // Time alone must not free the source, or it could be handed out again between Acquire and
    // Play.
    Advance(*device, 0.1);
    EXPECT_EQ(pool.FreeCount(), 2) << "not played yet, so still held";
    idle->SetClip(SineClip(0.05));
    idle->Play();
    idle->Stop();
    EXPECT_EQ(pool.FreeCount(), 3) << "a stopped play ends the lease too";
}

TEST_F(SourcePool, ReleaseReturnsAndStopsASourceAndIgnoresForeignOnes) {
    auto looping = pool.Acquire();
    looping->SetClip(SineClip(0.1));
    looping->SetLoop(true);
    looping->Play();
    // Made by the same device but not by the pool, so the count stays at 2.
    pool.Release(device->CreateSource("stranger"));
    EXPECT_EQ(pool.FreeCount(), 2);
    pool.Release(looping);
    EXPECT_EQ(pool.FreeCount(), 3);
    // A looping play never ends by itself, so Release has to stop it.
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(SourcePool, WhenFullTheOldestLeaseIsStolenAndStopped) {
    // No time is advanced in this test, so no play ends and every further Acquire has to steal.
    auto first = PlayOn(1.0);
    auto second = PlayOn(1.0);
    auto third = PlayOn(1.0);
    auto stolen = pool.Acquire();
    EXPECT_EQ(stolen, first);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    stolen->SetClip(SineClip(1.0));
    stolen->Play();
    // The stolen source began a new lease and is now the youngest, so second is the oldest left.
    EXPECT_EQ(pool.Acquire(), second) << "the next steal takes the next oldest";
}

TEST_F(SourcePool, AReusedSourceCarriesNothingOfItsLastUser) {
    int staleCompletions = 0;
    auto source = pool.Acquire();
    source->SetOnComplete([&] { ++staleCompletions; });
    source->SetVolume(0.2f);
    source->SetPitch(1.5f);
    source->SetLoop(true);
    source->SetMixerGroup("Music");
    pool.Release(source);

    std::shared_ptr<AudioSource> reused;
    // Acquire may hand out the other free sources first. At most three are taken from three free
    // ones, so nothing is stolen on the way.
    for (int i = 0; i < pool.Size() && reused != source; ++i) {
        reused = pool.Acquire();
    }
    ASSERT_EQ(reused, source);
    EXPECT_EQ(reused->Clip(), nullptr);
    EXPECT_EQ(reused->Volume(), 1.0f);
    EXPECT_EQ(reused->Pitch(), 1.0f);
    EXPECT_FALSE(reused->Loop());
    // Back on the pool's own group, not on the one its last user chose.
    EXPECT_EQ(reused->MixerGroup(), "Sounds");
    reused->SetClip(SineClip(0.05));
    reused->Play();
    // Longer than the 0.05 s clip, so the play ends and a completion callback left behind would
    // have been called.
    Advance(*device, 0.2);
    EXPECT_EQ(staleCompletions, 0);
}

} // namespace
} // namespace engine
