#pragma once

#include "data/entity/IHaveDelay.h"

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

// A view animation controller that keeps a Delay and times its tween to end when the Delay is up.
template <typename Controller> class DelayedViewAnimation : public Controller, public data::IHaveDelay {
public:
    void SetDelay(float delay) override { _delay = delay; }
    float Delay() const override { return _delay; }

protected:
    DelayedStart TweenTiming() const { return DelayedStart::For(_delay, this->duration); }

private:
    float _delay = 0.0f;
};

} // namespace ov::main
