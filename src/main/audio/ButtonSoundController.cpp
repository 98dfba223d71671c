/*
 * Gives buttons a click sound by way of one component per button. AddToButtons attaches the
 * components, Start fetches the audio service and hooks up the click, and each click then goes to
 * PlayButtonSound. The service may arrive after the button is live, and clicks before that are
 * silent.
 */
#include "main/audio/ButtonSoundController.h"

#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "main/audio/AudioController.h"
#include "main/audio/AudioSoundSO.h"

namespace ov::main {

void ButtonSoundController::AddToButtons(engine::GameObject& root,
                                         const std::shared_ptr<audio::IAudioSound>& sound) {
    // The cast gives null for any other kind of sound, and the controllers are then added without
    // one.
    const auto asset = std::dynamic_pointer_cast<AudioSoundSO>(sound);
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        engine::GameObject& object = button->gameObject();
        // Makes repeated calls on one tree harmless: a button keeps its first controller and its
        // sound.
        if (object.GetComponent<ButtonSoundController>() == nullptr) {
            object.AddComponent<ButtonSoundController>().buttonSound = asset;
        }
    }
}

void ButtonSoundController::WarnNoService() const {
    common::Log::warning("Can't locate AudioService in " + gameObject().Name());
}

void ButtonSoundController::Start() {
    if (!_audioService) {
        AudioController* controller = gameObject().engine().FindObjectOfType<AudioController>(true);
        if (controller == nullptr) {
            WarnNoService();
        } else {
            controller->GetAudioServiceAsync(AudioController::ServiceReady::From(
                *this, [this](const std::shared_ptr<audio::IAudioService>& service) {
                    if (service) {
                        _audioService = service;
                    } else {
                        WarnNoService();
                    }
                }));
        }
    }
    // Does not wait for the service, since PlayButtonSound checks for it at each click.
    InitButton();
}

void ButtonSoundController::InitButton() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    // Drops the listener of an earlier call first; otherwise two calls would play the sound twice
    // per click.
    if (_listener.has_value()) {
        button->onClick.RemoveListener(*_listener);
    }
    _listener = button->onClick.AddPersistentListener(*this, [this] { PlayButtonSound(); });
}

void ButtonSoundController::PlayButtonSound() {
    if (_audioService) {
        _audioService->PlaySound(buttonSound, {}, false);
    }
}

} // namespace ov::main
