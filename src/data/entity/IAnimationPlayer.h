/*
 * Lets callers start an animation without knowing the concrete player.
 */
#pragma once

namespace ov::data {

class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;

    virtual void PlayAnimation() = 0;
};

} // namespace ov::data
