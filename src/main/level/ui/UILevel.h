#pragma once

#include "audio/IAudioService.h"
#include "audio/IAudioSound.h"
#include "businesslogic/i18n/II18nService.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Text;
}

namespace ov::main {

// The start countdown of a level: the digits in real time, then "GO!" for one second of game time, so a
// paused game holds it at "GO!".
class UILevel : public engine::Component {
public:
    static constexpr const char* GO_TEXT = "GO!";
    static constexpr double DIGIT_SECONDS = 1.0;
    static constexpr double GO_SECONDS = 1.0;

    // The sounds may be null; a step without one is silent.
    UILevel(engine::Text& startTimerText, std::shared_ptr<audio::IAudioSound> tickSound,
            std::shared_ptr<audio::IAudioSound> goSound);

    // Each digit ticks and "GO!" rings through this service once it is given.
    void SetAudioService(std::shared_ptr<audio::IAudioService> audioService) {
        _audioService = std::move(audioService);
    }

    // "GO!" is a key of the text table: with the service given it shows in the player's language.
    void SetTextService(std::shared_ptr<businesslogic::II18nService> texts) { _texts = std::move(texts); }

    // The text is hidden until a countdown runs.
    void Awake() override;
    // Starts the countdown; afterEvent runs when "GO!" is hidden. A running countdown is replaced.
    void StartCounter(int startDelay, std::function<void()> afterEvent);
    // Ends a running countdown without its afterEvent and hides the text.
    void StopCounter();
    bool IsCounting() const;

private:
    engine::Routine CounterProgress(int startDelay, std::function<void()> afterEvent);
    void Show(const std::string& text, const std::shared_ptr<audio::IAudioSound>& sound);

    engine::Text* _startTimerText;
    std::shared_ptr<audio::IAudioSound> _tickSound;
    std::shared_ptr<audio::IAudioSound> _goSound;
    std::shared_ptr<audio::IAudioService> _audioService;
    std::shared_ptr<businesslogic::II18nService> _texts;
    std::optional<engine::RoutineHandle> _counter;
};

} // namespace ov::main
