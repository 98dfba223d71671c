#pragma once

#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;
class AudioSource;

// A fixed set of sources made once, named "{name}Source{i}", all on one mixer group.
// A handed-out source comes back by Release, or by itself once a play on it has ended (or was stopped).
// When none is free the source handed out longest ago is stopped and handed out again: a new sound matters
// more than the tail of an old one.
class AudioSourcePool {
public:
    // Throws std::invalid_argument unless count is positive.
    AudioSourcePool(AudioDevice& device, const std::string& name, int count,
                    const std::string& mixerGroup = AudioMixer::MASTER);

    int Size() const { return static_cast<int>(_slots.size()); }
    int FreeCount() const;

    // A source reset to the pool's defaults: no clip, volume 1, pitch 1, no loop, no completion callback.
    std::shared_ptr<AudioSource> Acquire();
    // Stops the source; a source that is not from this pool is ignored.
    void Release(const std::shared_ptr<AudioSource>& source);
    const std::shared_ptr<AudioSource>& SourceAt(int index) const { return _slots.at(index).source; }

private:
    struct Slot {
        std::shared_ptr<AudioSource> source;
        bool leased = false;
        std::uint64_t leasedAt = 0;
        std::uint64_t playsAtLease = 0;
    };

    bool IsFree(const Slot& slot) const;
    void Reset(AudioSource& source) const;

    std::vector<Slot> _slots;
    std::string _group;
    std::uint64_t _leases = 0;
};

} // namespace engine
