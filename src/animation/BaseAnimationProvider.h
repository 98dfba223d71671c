#pragma once

#include "animation/IAnimationProvider.h"
#include "common/event/Delegate.h"

#include <string>

namespace ov::animation {

// The started and finished flags and the optional start and finish callbacks every provider shares.
class BaseAnimationProvider : public IAnimationProvider {
public:
    bool IsStarted() const override { return _isStarted; }
    bool IsFinished() const override { return _isFinished; }
    const std::string& Name() const override { return _name; }

protected:
    BaseAnimationProvider(common::Action<> onStartAction, common::Action<> onFinishAction, std::string name);

    // The finish callback first, so the queue sees the animation finished only after it ran.
    void OnFinish();

    bool _isStarted = false;
    bool _isFinished = false;
    common::Action<> _onFinishAction;
    common::Action<> _onStartAction;

private:
    std::string _name;
};

} // namespace ov::animation
