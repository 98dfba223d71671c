/*
 * Runs a code-made animation as a provider: Play calls the action, then finishes at once or
 * through a timed routine on the animated object.
 */
#include "main/animation/ScriptAnimationProvider.h"

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov::main {

ScriptAnimationProvider::ScriptAnimationProvider(common::Action<> animationAction, float duration,
                                                 engine::Component& animatedObject, std::string name,
                                                 common::Action<> onFinishAction)
    : BaseAnimationProvider({}, std::move(onFinishAction), std::move(name)),
      _animationAction(std::move(animationAction)), _duration(duration),
      _animatedObject(animatedObject.weak_from_this()), _waitingPeriod(duration) {}

// The comparison is strict, yet 0 passes because the second bound is a tiny positive number. A
// duration of 0.001 is compared with 0.000000001 and counts as real.
bool ScriptAnimationProvider::IsZeroDuration(float duration) {
    const float magnitude = std::fabs(duration);
    return magnitude < std::max(0.000001f * magnitude, 8.0f * std::numeric_limits<float>::denorm_min());
}

// Static with by-value parameters, so the suspended coroutine owns what it needs and holds no
// pointer to the provider itself.
engine::Routine ScriptAnimationProvider::WaitAndFinish(engine::WaitForSeconds waitingPeriod,
                                                       common::Action<> finish) {
    co_await waitingPeriod;
    finish();
}

void ScriptAnimationProvider::Play() {
    _isStarted = true;
    if (_animationAction) {
        _animationAction();
    }
    // A zero duration finishes inside Play itself, without needing the animated object.
    if (IsZeroDuration(_duration)) {
        OnFinish();
        return;
    }
    if (auto owner = _animatedObject.lock(); owner && !owner->IsDestroyed()) {
        owner->StartRoutine(
            WaitAndFinish(_waitingPeriod, common::Action<>::From(*this, [this] { OnFinish(); })));
    }
}

} // namespace ov::main
