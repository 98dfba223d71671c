#pragma once

#include "util/floatrange/FloatRange.h"

#include <string>

namespace ov::audio {

// A sound asset as the game logic sees it: its name and the random ranges each play draws from.
// The clips and the playing itself belong to the engine-bound asset class.
class IAudioSound {
public:
    virtual ~IAudioSound() = default;

    virtual const std::string& Name() const = 0;
    virtual util::FloatRange& Volume() = 0;
    virtual util::FloatRange& Pitch() = 0;
};

} // namespace ov::audio
