/*
 * Adapts a ready-made tween to the animation queue: construction pauses it, and Play runs the
 * start action, hooks up the finish and resumes it.
 */
#include "main/animation/TweenAnimationProvider.h"

#include "engine/tween/Tween.h"

#include <stdexcept>

namespace ov::main {

TweenAnimationProvider::TweenAnimationProvider(std::shared_ptr<engine::Tween> tween, std::string name,
                                               common::Action<> onStartAction,
                                               common::Action<> onFinishAction)
    : BaseAnimationProvider(std::move(onStartAction), std::move(onFinishAction), std::move(name)),
      _tween(std::move(tween)) {
    // Checked before the tween is used below; Name() already works because the base class is
    // constructed first.
    if (!_tween) {
        throw std::invalid_argument("TweenAnimationProvider " + Name() + ": the tween is null");
    }
    // Tweens play as soon as they are made; this one must wait until the queue reaches it.
    _tween->Pause();
}

void TweenAnimationProvider::Play() {
    _isStarted = true;
    if (_onStartAction) {
        _onStartAction();
    }
    // Hooked up before Play, so even a tween that ends immediately finishes the provider.
    const auto finish = common::Action<>::From(*this, [this] { OnFinish(); });
    _tween->OnComplete([finish] { finish(); });
    _tween->Play();
}

float TweenAnimationProvider::Duration() const {
    return static_cast<float>(_tween->FullDuration());
}

} // namespace ov::main
