/*
 * Looks up the scene's audio controller once and hands the scene's music to its service. If there
 * is no controller, or it has no service at that moment, a warning is logged and no later attempt
 * follows.
 */
#include "main/audio/SceneMusicAutoPlayController.h"

#include "common/log/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "main/audio/AudioController.h"
#include "main/audio/AudioSoundSO.h"

namespace ov::main {

void SceneMusicAutoPlayController::Start() {
    AudioController* controller = gameObject().engine().FindObjectOfType<AudioController>(true);
    if (controller == nullptr || !controller->AudioService()) {
        common::Log::warning("Can't locate AudioService in " + gameObject().Name());
        return;
    }
    controller->AudioService()->PlayMusic(sceneMusic);
}

} // namespace ov::main
