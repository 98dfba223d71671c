#pragma once

#include "animation/BaseAnimationProvider.h"
#include "common/event/Receiver.h"

#include <memory>
#include <string>

namespace engine {
class Tween;
}

namespace ov::main {

// A tween waiting for its turn in the animation queue: it is paused when handed over and plays on Play.
// Its completion callback is taken over to finish the provider.
class TweenAnimationProvider : public animation::BaseAnimationProvider, public common::Receiver {
public:
    // Throws std::invalid_argument for a null tween.
    TweenAnimationProvider(std::shared_ptr<engine::Tween> tween, std::string name,
                           common::Action<> onStartAction = {}, common::Action<> onFinishAction = {});

    void Play() override;
    // The tween's full duration, all loops included.
    float Duration() const override;

private:
    std::shared_ptr<engine::Tween> _tween;
};

} // namespace ov::main
