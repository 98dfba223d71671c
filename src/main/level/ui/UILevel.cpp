/*
 * Runs the start countdown as a routine that writes each step into one text, with an optional
 * sound and a scale punch. StartCounter keeps the routine's handle in _counter, StopCounter
 * cancels through it, and the routine clears it on its own when it finishes. A startDelay of 3
 * shows 3, 2, 1 and then the go text, so the callback comes after about four seconds if the game
 * is not paused.
 */
#include "main/level/ui/UILevel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace ov::main {

namespace {

constexpr double PUNCH_SECONDS = 0.35;
constexpr glm::vec3 PUNCH{0.35f, 0.35f, 0.0f};

} // namespace

UILevel::UILevel(engine::Text& startTimerText, std::shared_ptr<audio::IAudioSound> tickSound,
                 std::shared_ptr<audio::IAudioSound> goSound)
    : _startTimerText(&startTimerText), _tickSound(std::move(tickSound)), _goSound(std::move(goSound)) {}

void UILevel::Awake() {
    _startTimerText->gameObject().SetActive(false);
}

void UILevel::StartCounter(int startDelay, std::function<void()> afterEvent) {
    StopCounter();
    _counter = StartRoutine(CounterProgress(startDelay, std::move(afterEvent)));
}

void UILevel::StopCounter() {
    if (_counter) {
        StopRoutine(*_counter);
        _counter.reset();
    }
    _startTimerText->gameObject().SetActive(false);
}

bool UILevel::IsCounting() const {
    // A leftover handle does not prove that the routine still runs, so the scheduler is asked too.
    return _counter.has_value() && gameObject().engine().routines().IsRunning(*_counter);
}

// afterEvent is taken by value so that the coroutine frame owns it after StartCounter has
// returned.
engine::Routine UILevel::CounterProgress(int startDelay, std::function<void()> afterEvent) {
    _startTimerText->gameObject().SetActive(true);
    // A startDelay of zero or less skips the digits and goes straight to the go text.
    for (int i = startDelay; i > 0; --i) {
        Show(std::to_string(i), _tickSound);
        co_await engine::WaitForSecondsRealtime(DIGIT_SECONDS);
    }
    Show(_texts != nullptr ? _texts->GetLocalizedTextByKey(GO_TEXT) : GO_TEXT, _goSound);
    co_await engine::WaitForSeconds(GO_SECONDS);
    // Cleared before the callback: IsCounting is already false inside it, and a StopCounter from
    // there does not try to stop the routine that is calling it.
    _counter.reset();
    if (afterEvent) {
        afterEvent();
    }
    _startTimerText->gameObject().SetActive(false);
}

void UILevel::Show(const std::string& text, const std::shared_ptr<audio::IAudioSound>& sound) {
    _startTimerText->SetText(text);
    if (_audioService != nullptr && sound != nullptr) {
        _audioService->PlaySound(sound, {}, false);
    }
    // A pop on every step; only where the platform runs tweens (not in bare logic tests).
    if (gameObject().engine().GetSystem<engine::TweenSystem>() != nullptr) {
        engine::Tweens::System().Kill(_startTimerText->gameObject(), true);
        // Each punch starts from full size, so a pop that was cut short cannot carry its scale
        // into the next step.
        _startTimerText->transform().SetLocalScale(glm::vec3(1.0f));
        engine::Tweens::PunchScale(_startTimerText->transform(), PUNCH, PUNCH_SECONDS);
    }
}

} // namespace ov::main
