/*
 * Keeps the callbacks and name for derived providers and records the finish; raising the start
 * callback and setting the started flag are left to them.
 */
#include "animation/BaseAnimationProvider.h"

namespace ov::animation {

BaseAnimationProvider::BaseAnimationProvider(common::Action<> onStartAction, common::Action<> onFinishAction,
                                             std::string name)
    : _onFinishAction(std::move(onFinishAction)), _onStartAction(std::move(onStartAction)),
      _name(std::move(name)) {}

void BaseAnimationProvider::OnFinish() {
    if (_onFinishAction) {
        _onFinishAction();
    }
    _isFinished = true;
}

} // namespace ov::animation
