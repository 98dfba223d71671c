/*
 * Hands out a fixed set of sources and takes them back without needing a call. A leased slot
 * counts as free once its source's play count has changed since the lease and it is neither
 * playing nor paused. Acquire takes the first free slot, or the oldest lease when there is none,
 * resets its source and notes the lease.
 */
#include "engine/audio/AudioSourcePool.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioSourcePool::AudioSourcePool(AudioDevice& device, const std::string& name, int count,
                                 const std::string& mixerGroup)
    : _group(mixerGroup) {
    if (count <= 0) {
        throw std::invalid_argument("Audio source pool " + name + " needs at least one source");
    }
    _slots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        _slots.push_back(Slot{device.CreateSource(name + "Source" + std::to_string(i), mixerGroup)});
    }
}

int AudioSourcePool::FreeCount() const {
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.end(), [this](const Slot& s) { return IsFree(s); }));
}

std::shared_ptr<AudioSource> AudioSourcePool::Acquire() {
    auto slot = std::find_if(_slots.begin(), _slots.end(), [this](const Slot& s) { return IsFree(s); });
    if (slot == _slots.end()) {
        // The lease counter only grows, so the smallest number is the oldest lease: of 4, 7 and 5,
        // the slot with 4 is taken.
        slot = std::min_element(_slots.begin(), _slots.end(),
                                [](const Slot& a, const Slot& b) { return a.leasedAt < b.leasedAt; });
    }
    Reset(*slot->source);
    slot->leased = true;
    slot->leasedAt = ++_leases;
    // Keeps a source that was acquired but not yet played from looking free to IsFree.
    slot->playsAtLease = slot->source->_playCount;
    return slot->source;
}

void AudioSourcePool::Release(const std::shared_ptr<AudioSource>& source) {
    auto slot = std::find_if(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.source == source; });
    if (slot == _slots.end()) {
        return;
    }
    slot->source->Stop();
    slot->leased = false;
}

bool AudioSourcePool::IsFree(const Slot& slot) const {
    if (!slot.leased) {
        return true;
    }
    const AudioSource& source = *slot.source;
    return source._playCount != slot.playsAtLease && !source.IsPlaying() && !source.IsPaused();
}

void AudioSourcePool::Reset(AudioSource& source) const {
    source.Stop();
    // A callback left by the last holder would fire for the next holder's play.
    source.SetOnComplete(nullptr);
    source.SetClip(nullptr);
    source.SetVolume(1.0f);
    source.SetPitch(1.0f);
    source.SetLoop(false);
    source.SetMixerGroup(_group);
}

} // namespace engine
