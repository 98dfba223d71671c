/*
 * Runs the content, view settings and audio loaders over one assets folder and gathers what they
 * find in a single ContentReport. CheckFolder reads the game content first, because the reference
 * and tutorial checks compare against it. It then loads the level views and the audio and hands
 * all three to CheckReferences, which looks up the names they use of each other. A missing file
 * becomes a report entry and the run goes on, so one pass lists the problems of all the files.
 */
#include "main/level/view/GameAssetsChecker.h"

#include "main/content/ContentChecker.h"
#include "main/content/ContentLoader.h"
#include "main/garden/GardenViewSettings.h"
#include "main/tutorial/TutorialContentChecker.h"
#include "main/tutorial/TutorialViewSettings.h"

#include <fstream>
#include <sstream>

namespace ov::main {

namespace {

bool HasKey(const std::vector<BerryLookSettings>& looks, const std::string& key) {
    for (const BerryLookSettings& look : looks) {
        if (look.key == key) {
            return true;
        }
    }
    return false;
}

bool HasKey(const std::vector<EffectSettings>& effects, const std::string& key) {
    for (const EffectSettings& effect : effects) {
        if (effect.key == key) {
            return true;
        }
    }
    return false;
}

// A template the asset loader does not know never completes its load, so the level would wait for ever.
std::string Unknown(const AssetReference& key, const char* list) {
    // An absent key has nothing to quote, so it gets the "must name a template" wording, while a
    // key that was given but not found is quoted.
    return key.has_value()
               ? "\"" + *key + "\" is no template of " + list + " in " + GameAssetsChecker::LEVEL_VIEWS_FILE
               : std::string("must name a template of ") + list + " in " +
                     GameAssetsChecker::LEVEL_VIEWS_FILE;
}

} // namespace

ContentReport GameAssetsChecker::CheckFolder(const std::filesystem::path& assetsRoot, GameContent* loaded) {
    GameContent game;
    ContentReport report = ContentChecker::CheckFolder(assetsRoot, &game);
    const std::filesystem::path content = assetsRoot / "content";

    // Stays default-constructed when the file is missing, and CheckReferences below still runs
    // against it, so missing templates can be reported on top of the missing file.
    LevelViewSettings views;
    if (const std::optional<std::string> text = ContentLoader::DirectorySource(content)(LEVEL_VIEWS_FILE)) {
        views = LevelViewSettings::Parse(*text, LEVEL_VIEWS_FILE, report);
    } else {
        report.Add(LEVEL_VIEWS_FILE, "", "the file is missing");
    }
    const AudioContent audio =
        AudioContentLoader(ContentLoader::DirectorySource(content),
                           AudioContentLoader::SearchRoots({assetsRoot, ORVANTA_GENERATED_ASSETS_DIR}))
            .Load(report);
    // Has to follow the three loads above, since it compares their results.
    CheckReferences(game, views, audio, report);

    if (const std::optional<std::string> text =
            ContentLoader::DirectorySource(content)(GardenViewSettings::FILE)) {
        GardenViewSettings::Parse(*text, report);
    } else {
        report.Add(GardenViewSettings::FILE, "", "the file is missing");
    }
    if (const std::optional<std::string> text =
            ContentLoader::DirectorySource(content)(TutorialViewSettings::FILE)) {
        // The tutorial's cross-check needs the parsed settings, so it is skipped when their file
        // is missing.
        const TutorialViewSettings tutorialViews = TutorialViewSettings::Parse(*text, report);
        // The table's own problems are reported by the content checker already.
        ContentReport textProblems;
        std::string textFile;
        const auto texts = ContentChecker::LoadTextTable(assetsRoot, game, textFile, textProblems);
        TutorialContentChecker::Check(game, tutorialViews, texts, textFile, report);
    } else {
        report.Add(TutorialViewSettings::FILE, "", "the file is missing");
    }
    // The move comes last because the checks above still read game. It happens even when the
    // report holds problems, so a caller has to look at the report before using the content.
    if (loaded != nullptr) {
        *loaded = std::move(game);
    }
    return report;
}

void GameAssetsChecker::CheckReferences(const GameContent& content, const LevelViewSettings& views,
                                        const AudioContent& audio, ContentReport& report) {
    for (const auto& bush : content.bushes) {
        const AssetReference view = bush->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
        // A bush must name a view: an empty reference is reported just like an unknown one, and
        // testing has_value first keeps the dereference valid. The berries below follow the same
        // rule.
        if (!view.has_value() || views.FindBush(*view) == nullptr) {
            report.Add(ContentLoader::BUSHES_FILE, bush->Name() + "._coreView", Unknown(view, "bushViews"));
        }
    }
    for (const auto& berry : content.berries) {
        const AssetReference look = berry->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
        if (!look.has_value() || !HasKey(views.berryViews, *look)) {
            report.Add(ContentLoader::BERRIES_FILE, berry->Name() + "._corePrefabReference",
                       Unknown(look, "berryViews"));
        }
    }
    for (const auto& state : content.berryStates) {
        // An effect is optional, unlike the views above: a state without one passes, and one that
        // is named must exist.
        if (state->FX().has_value() && !HasKey(views.effects, *state->FX())) {
            report.Add(ContentLoader::BERRY_STATES_FILE, state->Name() + "._fx",
                       Unknown(state->FX(), "effects"));
        }
    }
    for (const auto& [type, sound] : views.stateSounds) {
        if (audio.FindSound(sound) == nullptr) {
            report.Add(LEVEL_VIEWS_FILE, "stateSounds." + data::ToString(type),
                       "no sound named \"" + sound + "\" in " + AudioContentLoader::SOUNDS_FILE);
        }
    }
}

} // namespace ov::main
