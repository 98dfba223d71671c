/*
 * Shows the time since the engine's clock began and the time in the current scene. Awake finds the
 * text and subscribes to scene changes, each change restarts the scene's time, and FixedUpdate
 * rewrites the line.
 */
#include "main/analytics/PlayingTimeCounter.h"

#include "common/text/TextFormat.h"
#include "common/time/TimeSpan.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <string>

namespace ov::main {

namespace {

// The factor 10 turns microseconds into ticks: one second is 1,000,000 microseconds and 10,000,000
// ticks.
std::string Formatted(std::int64_t micros) {
    return common::TimeSpan::FromTicks(micros * 10).Format(PlayingTimeCounter::stringFormat);
}

} // namespace

void PlayingTimeCounter::Awake() {
    _textField = gameObject().GetComponent<engine::Text>();
    // Gives the scene time a starting point before the first scene change arrives.
    _sceneLoadedMicros = gameObject().engine().time().UnscaledTimeMicros();
    gameObject().engine().scenes().OnActiveSceneChanged().AddListener(
        *this, [this](int buildIndex) { OnActiveSceneChanged(buildIndex); });
}

void PlayingTimeCounter::OnActiveSceneChanged(int buildIndex) {
    _isMainMenu = buildIndex == engine::BuildIndex::GARDEN;
    _sceneLoadedMicros = gameObject().engine().time().UnscaledTimeMicros();
}

void PlayingTimeCounter::FixedUpdate() {
    if (_textField == nullptr) {
        return;
    }
    const std::int64_t now = gameObject().engine().time().UnscaledTimeMicros();
    const std::string gameTime = Formatted(now);
    const std::string sceneTime = Formatted(now - _sceneLoadedMicros);
    // The scene time fills one of two places, depending on whether the garden scene is active, and
    // the other reads "0".
    _textField->SetText(common::Format(FORMATTED, gameTime, _isMainMenu ? sceneTime : "0",
                                       _isMainMenu ? "0" : sceneTime, std::to_string(_adsCount)));
}

} // namespace ov::main
