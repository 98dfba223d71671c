#pragma once

#include <algorithm>

namespace ov::main {

// When a tween of `duration` seconds must start so that it ends `delay` seconds from now, and how long it
// then runs. A delay shorter than the duration starts at once and shortens the tween to the delay.
struct DelayedStart {
    float startAfter = 0.0f;
    float runFor = 0.0f;

    static DelayedStart For(float delay, float duration) {
        if (delay >= duration) {
            return {delay - duration, duration};
        }
        return {0.0f, std::max(delay, 0.0f)};
    }
};

} // namespace ov::main
