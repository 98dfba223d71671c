#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace ov::main {

// A diagnostic line on a text object: how long the game, the main menu and the level have been running,
// and the ads counted. The menu's and the level's times are the current scene's, shown in its own slot.
class PlayingTimeCounter : public engine::Component {
public:
    static constexpr const char* FORMATTED = "Game: {0}; MM: {1}; Lvl: {2} Ads: {3}";
    static constexpr const char* stringFormat = "mm\\:ss";

    void Awake() override;
    void FixedUpdate() override;

    void CountAds() { ++_adsCount; }

private:
    void OnActiveSceneChanged(int buildIndex);

    engine::Text* _textField = nullptr;
    bool _isMainMenu = false;
    int _adsCount = 0;
    std::int64_t _sceneLoadedMicros = 0;
};

} // namespace ov::main
