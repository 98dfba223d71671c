#pragma once

#include "main/audio/AudioContentLoader.h"
#include "main/content/ContentReport.h"
#include "main/content/GameContent.h"
#include "main/level/view/LevelViewSettings.h"

#include <filesystem>

namespace ov::main {

// Checks every file the game reads under an assets folder: the content and its text table, the level's,
// the garden's and the tutorial's view settings and the audio content, and what they name of each other (view
// templates, effects, sounds, tags). The game starts only on assets that pass.
class GameAssetsChecker {
public:
    // Files of the level's view settings, as the report names them: relative to assets/content.
    static constexpr const char* LEVEL_VIEWS_FILE = "level/level_views.json";

    // `loaded`, when given, receives the game content as read.
    static ContentReport CheckFolder(const std::filesystem::path& assetsRoot, GameContent* loaded = nullptr);

    // The keys the content names must be templates of the view settings, the sounds those name must exist.
    static void CheckReferences(const GameContent& content, const LevelViewSettings& views,
                                const AudioContent& audio, ContentReport& report);
};

} // namespace ov::main
