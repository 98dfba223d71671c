#pragma once

#include "main/content/ContentReport.h"
#include "main/content/GameContent.h"
#include "main/content/JsonFields.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ov::main {

// Reads the content files (JSON, one file per kind of asset, see docs/CONTENT.md) into the asset classes
// by each class's field table, and resolves the references between assets by asset name. Every problem is
// reported with its file and field; a chain of states, recipes or tutorial steps that comes back to itself is
// reported and cut there, so what is built always ends.
class ContentLoader {
public:
    using FileSource = ContentFileSource;

    static constexpr const char* BERRY_STATES_FILE = "berry_states.json";
    static constexpr const char* BERRIES_FILE = "berries.json";
    static constexpr const char* INGREDIENTS_FILE = "ingredients.json";
    static constexpr const char* EMITTING_DELAY_SETTINGS_FILE = "emitting_delay_settings.json";
    static constexpr const char* BUSHES_FILE = "bushes.json";
    static constexpr const char* RECIPES_FILE = "recipes.json";
    static constexpr const char* PRODUCTS_FILE = "products.json";
    static constexpr const char* PLAYER_PROFILES_FILE = "player_profiles.json";
    static constexpr const char* TUTORIAL_STEPS_FILE = "tutorial_steps.json";
    static constexpr const char* GAME_SETTINGS_FILE = "game_settings.json";
    static constexpr const char* SHOP_DATABASE_FILE = "shop_database.json";
    static constexpr const char* PLAYER_SETTINGS_FILE = "player_settings.json";
    static constexpr const char* TUTORIAL_SETTINGS_FILE = "tutorial_settings.json";
    static constexpr const char* I18N_DATABASE_FILE = "i18n_database.json";
    static constexpr const char* ADS_SETTINGS_FILE = "ads_settings.json";

    // Files of a folder such as assets/content.
    static FileSource DirectorySource(const std::filesystem::path& contentFolder);

    explicit ContentLoader(FileSource source);

    // Builds what it can and adds every problem to the report.
    GameContent Load(ContentReport& report);
    // Throws ContentError listing every problem.
    GameContent Load();

private:
    struct State;

    template <typename Asset, typename... AlsoAs>
    void ReadList(State& state, const std::string& file, const char* listKey, const std::string& kind,
                  std::vector<std::shared_ptr<Asset>>& into);
    void ReadTutorialSteps(State& state);
    template <typename Asset> std::shared_ptr<Asset> ReadSingle(State& state, const std::string& file);
    void CutEndlessChains(State& state);

    FileSource _source;
};

} // namespace ov::main
