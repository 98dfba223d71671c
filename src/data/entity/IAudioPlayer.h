#pragma once

#include "common/locator/ILocator.h"

#include <memory>

namespace ov::data {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    // Plays through the audio service found in the locator.
    virtual void PlaySound(std::shared_ptr<common::ILocator> locator) = 0;
};

} // namespace ov::data
