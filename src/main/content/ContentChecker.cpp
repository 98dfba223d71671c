/*
 * Looks for mistakes in loaded content and adds each one to a ContentReport, carrying on after a
 * problem so that one run can show many. CheckFolder loads the content, reads the text table of
 * LOCALE, runs the checks and then compares the tables of the locales with each other; Check runs
 * the checks alone on content already in memory. The checks share the report, the set of known
 * text keys and the set of assets the game settings list. That last set is filled by one of the
 * checks, so their order matters. Where the settings or the text table are absent, the checks that
 * rest on them stay silent.
 */
#include "main/content/ContentChecker.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "engine/core/RegularFileReader.h"
#include "main/content/ContentLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace ov::main {
namespace {

using Loader = ContentLoader;

// One pass over one content. It keeps references to the content and the report, so both must
// outlive it, and it is meant for a single Run: a second one would add the same problems again.
class Checks {
public:
    Checks(const GameContent& content, const std::optional<data::I18nData>& texts, std::string textFile,
           ContentReport& report)
        : _content(content), _textFile(std::move(textFile)), _report(report) {
        if (texts.has_value()) {
            // An empty set is made before the keys go in, so a table without items still counts as
            // a table and each key the content shows is then reported as missing.
            _texts.emplace();
            for (const data::OVStringPair& pair : texts->items) {
                _texts->insert(pair.k);
            }
        }
    }

    void Run() {
        Identities();
        // Must run before Recipes, Products, Profiles and whatever else calls Listed, because it
        // fills _listed. Run later, it would leave the set empty and each asset they look up would
        // be reported as not listed.
        GameSettings();
        BerryStates();
        Bushes();
        Recipes();
        Products();
        Profiles();
        PlayerSettings();
        Tutorial();
        TextKeys();
    }

private:
    void Problem(const std::string& file, const std::string& field, const std::string& message) {
        _report.Add(file, field, message);
    }

    // The caller owns `taken`, so several lists can share one range of IDs by passing the same
    // map. emplace keeps the first holder of an ID, so if three assets have ID 7, the second and
    // the third are each reported against the first.
    template <typename T>
    void Unique(const std::vector<std::shared_ptr<T>>& assets, const char* file, const char* field,
                std::map<int, std::string>& taken) {
        for (const std::shared_ptr<T>& asset : assets) {
            const int id = asset->EntityID();
            const auto [found, added] = taken.emplace(id, asset->Name());
            if (!added) {
                Problem(file, asset->Name() + "." + field,
                        "EntityID " + std::to_string(id) + " is already used by \"" + found->second + "\"");
            }
        }
    }

    void Identities() {
        // Ingredients and berries go into the same map because they share one range of IDs: an
        // ingredient and a berry that both have ID 3 clash. Bushes, recipes and products each get
        // a map of their own and may reuse that 3.
        std::map<int, std::string> ingredients;
        Unique(_content.ingredients, Loader::INGREDIENTS_FILE, "_entityId", ingredients);
        Unique(_content.berries, Loader::BERRIES_FILE, "_entityId", ingredients);
        std::map<int, std::string> bushes;
        Unique(_content.bushes, Loader::BUSHES_FILE, "_bushType", bushes);
        std::map<int, std::string> recipes;
        Unique(_content.recipes, Loader::RECIPES_FILE, "_entityID", recipes);
        std::map<int, std::string> products;
        Unique(_content.products, Loader::PRODUCTS_FILE, "_quantity", products);

        for (const auto& ingredient : _content.ingredients) {
            NotNullType(*ingredient, Loader::INGREDIENTS_FILE);
        }
        for (const auto& berry : _content.berries) {
            NotNullType(*berry, Loader::BERRIES_FILE);
        }
        for (const auto& bush : _content.bushes) {
            if (bush->BushType() == data::BushTypeID::NULL_) {
                Problem(Loader::BUSHES_FILE, bush->Name() + "._bushType", "must not be NULL");
            }
        }
    }

    void NotNullType(const BaseIngredientSO& ingredient, const char* file) {
        if (ingredient.IngredientType() == data::IngredientTypeID::NULL_) {
            Problem(file, ingredient.Name() + "._entityId", "must not be NULL");
        }
    }

    // Does two jobs: it reports berries placed among the plain ingredients, then collects what the
    // settings list for the later checks. Without settings it leaves _listed empty, which Listed
    // allows for.
    void GameSettings() {
        const std::shared_ptr<GameSettingsSO>& settings = _content.gameSettings;
        if (settings == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < settings->IngredientList().size(); ++i) {
            const auto& ingredient = settings->IngredientList()[i];
            if (std::dynamic_pointer_cast<BerrySO>(ingredient) != nullptr) {
                Problem(
                    Loader::GAME_SETTINGS_FILE, settings->Name() + "._ingredients[" + std::to_string(i) + "]",
                    "\"" + ingredient->Name() + "\" is a berry: berries join the ingredients from _berries");
            }
        }
        // The set holds the address of each asset's BaseEntitySO part, so being listed means being
        // the very same object. Another asset with an equal ID or name would not count.
        for (const auto& berry : settings->BerryList()) {
            _listed.insert(berry.get());
        }
        for (const auto& ingredient : settings->IngredientList()) {
            _listed.insert(ingredient.get());
        }
        for (const auto& bush : settings->BushList()) {
            _listed.insert(bush.get());
        }
        for (const auto& recipe : settings->RecipeList()) {
            _listed.insert(recipe.get());
        }
    }

    // Content the game settings do not list cannot be looked up, saved or restored.
    void Listed(const BaseEntitySO* asset, const std::string& file, const std::string& field) {
        // A null asset passes, so callers can hand over optional references, such as the next
        // recipe of the last one in a chain, without testing them first. Without game settings
        // nothing is reported, as otherwise each asset looked up would be.
        if (_content.gameSettings != nullptr && asset != nullptr && _listed.count(asset) == 0) {
            Problem(file, field, "\"" + asset->Name() + "\" is not listed in " + Loader::GAME_SETTINGS_FILE);
        }
    }

    void BerryStates() {
        for (const auto& state : _content.berryStates) {
            if (state->StateType() == data::BerryStateType::NULL_) {
                Problem(Loader::BERRY_STATES_FILE, state->Name() + "._stateType", "must not be NULL");
            }
        }
    }

    void Bushes() {
        for (const auto& bush : _content.bushes) {
            if (bush->EmittingDelaySettings() != nullptr) {
                Bands(*bush, *bush->EmittingDelaySettings());
            }
        }
    }

    // Walks the collected counts of one level in order, choosing bands as the emitter does, and asks each
    // band in force for a rule at every crowd the level can reach.
    void Bands(const BushSO& bush, const EmittingDelaySettingsSO& pacing) {
        // For example, take bands with counts 5 and 10. The first is in force for collected counts
        // 0 to 5 and the second for 6 to 10; a count of 11 would find no band and be reported.
        const std::vector<data::OVDelaySetting>& bands = pacing.DelaySettings();
        const int quota = bush.BerriesCountLevel();
        const std::string bandsField = pacing.Name() + "._emittingDelaySettings";
        // The walk goes count by count up to the quota; a quota out of its range is reported on the bush.
        if (quota < BushSmallSO::LEVEL_COUNT_MIN || quota > BushSmallSO::LEVEL_COUNT_MAX) {
            return;
        }
        std::vector<std::size_t> used;
        std::optional<std::size_t> inForce;
        // The quota itself is included, so the last count of the level needs a band too.
        for (int collected = 0; collected <= quota; ++collected) {
            // A band stays in force while the collected count is at or below its own count. Only
            // when it is passed, or at the start, is the first band with a strictly greater count
            // chosen, so the order of the bands in the list matters.
            if (!inForce.has_value() || bands[*inForce].count < collected) {
                for (std::size_t i = 0; i < bands.size(); ++i) {
                    if (bands[i].count > collected) {
                        inForce = i;
                        break;
                    }
                }
            }
            // The same test again is true only if the search found nothing, since a band just
            // chosen has a count above `collected`.
            if (!inForce.has_value() || bands[*inForce].count < collected) {
                Problem(Loader::BUSHES_FILE, bush.Name() + "._emittingDelaySettingsSO",
                        "collected count " + std::to_string(collected) + " of the quota " +
                            std::to_string(quota) + " has no band in \"" + pacing.Name() + "\"");
                // One report is enough, as the remaining counts would mostly repeat it. The bands
                // used up to here still go through the crowd check below.
                break;
            }
            // A band is in force for many counts in a row but is noted once, so that a gap in its
            // rules is not reported once per count.
            if (std::find(used.begin(), used.end(), *inForce) == used.end()) {
                used.push_back(*inForce);
            }
        }
        // Berries stay on the bush when the band changes, so every band must cope with the largest crowd
        // any band lets grow; never more than the quota.
        int largest = 0;
        for (std::size_t i : used) {
            for (const data::OVDelayRule& rule : bands[i].rules) {
                largest = std::max(largest, rule.maxItemsAtOnce);
            }
        }
        // Rules may allow more berries than the level has, so the quota caps the crowd: a largest
        // limit of 12 with a quota of 10 gives 10.
        const int crowd = std::max(0, std::min(largest, quota));
        for (std::size_t i : used) {
            // Starts below zero so that a band without rules falls short even of a crowd of 0 and
            // is reported as having no rule for 0 berries.
            int reach = -1;
            for (const data::OVDelayRule& rule : bands[i].rules) {
                reach = std::max(reach, rule.maxItemsAtOnce);
            }
            // With limits of 3 in one band and 6 in another and a quota of 10, the crowd is 6. The
            // first band reaches only 3, so it is reported as having no rule for 4 berries; the
            // second reaches 6 and passes.
            if (reach < crowd) {
                Problem(Loader::EMITTING_DELAY_SETTINGS_FILE,
                        bandsField + "[" + std::to_string(i) + "].rules",
                        "no rule for " + std::to_string(reach + 1) + " berries on the bush (bush \"" +
                            bush.Name() + "\" reaches " + std::to_string(crowd) + ")");
            }
        }
    }

    // Shared by recipes and player profiles. The index goes into the field path, so a problem in
    // the third entry of a recipe named Jam reads Jam._ingredients[2]._amount.
    void IngredientAmounts(const std::vector<std::shared_ptr<IngredientData>>& list, const std::string& file,
                           const std::string& field) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string element = field + "[" + std::to_string(i) + "]";
            if (list[i]->Amount() <= 0) {
                Problem(file, element + "._amount", "must be above 0");
            }
            // The pointer form of the cast gives null when the ingredient is null or is not a
            // BaseEntitySO, and Listed lets null pass.
            Listed(dynamic_cast<const BaseEntitySO*>(list[i]->Ingredient().get()), file,
                   element + "._ingredient");
        }
    }

    void Recipes() {
        for (const auto& recipe : _content.recipes) {
            if (recipe->Price() < 0) {
                Problem(Loader::RECIPES_FILE, recipe->Name() + "._price", "must not be negative");
            }
            if (recipe->IngredientList().empty()) {
                Problem(Loader::RECIPES_FILE, recipe->Name() + "._ingredients", "a recipe needs ingredients");
            }
            IngredientAmounts(recipe->IngredientList(), Loader::RECIPES_FILE,
                              recipe->Name() + "._ingredients");
            // Both ends of the link are checked: the recipe itself and the one it opens. The
            // second report names the _nextRecipeToOpen field, so it is clear which reference
            // leads outside the settings.
            Listed(recipe.get(), Loader::RECIPES_FILE, recipe->Name());
            Listed(recipe->NextRecipe().get(), Loader::RECIPES_FILE, recipe->Name() + "._nextRecipeToOpen");
        }
    }

    void Products() {
        for (const auto& product : _content.products) {
            const std::string name = product->Name();
            const std::shared_ptr<BaseEntitySO> item = product->ItemAsset();
            // The item is held as the common asset base, so only its runtime type shows whether it
            // implements one of the two interfaces. A null item is skipped here and by Listed.
            if (item != nullptr && std::dynamic_pointer_cast<data::IIngredientEntity>(item) == nullptr &&
                std::dynamic_pointer_cast<data::IBushEntity>(item) == nullptr) {
                Problem(Loader::PRODUCTS_FILE, name + "._item",
                        "\"" + item->Name() + "\" is neither an ingredient nor a bush");
            }
            Listed(item.get(), Loader::PRODUCTS_FILE, name + "._item");
            if (product->Quantity() <= 0) {
                Problem(Loader::PRODUCTS_FILE, name + "._quantity", "must be above 0");
            }
            if (product->GoldPrice() < 0) {
                Problem(Loader::PRODUCTS_FILE, name + "._goldPrice", "must not be negative");
            }
        }
    }

    void Profiles() {
        for (const auto& profile : _content.profiles) {
            const std::string name = profile->Name();
            if (profile->GoldData() < 0) {
                Problem(Loader::PLAYER_PROFILES_FILE, name + "._goldData", "must not be negative");
            }
            IngredientAmounts(profile->DefaultIngredientsData(), Loader::PLAYER_PROFILES_FILE,
                              name + "._ingredientsData");
            Listed(profile->DefaultBush().get(), Loader::PLAYER_PROFILES_FILE, name + "._defaultBush");
            for (std::size_t i = 0; i < profile->DefaultRecipes().size(); ++i) {
                Listed(profile->DefaultRecipes()[i].get(), Loader::PLAYER_PROFILES_FILE,
                       name + "._defaultRecipes[" + std::to_string(i) + "]");
            }
        }
    }

    void PlayerSettings() {
        const std::shared_ptr<PlayerSettingsSO>& settings = _content.playerSettings;
        if (settings == nullptr) {
            return;
        }
        const std::size_t length = settings->SecurityKey().size();
        if (length != 16 && length != 24 && length != 32) {
            // The key itself is never shown.
            Problem(Loader::PLAYER_SETTINGS_FILE, settings->Name() + "._securityKey",
                    "must be 16, 24 or 32 bytes long, not " + std::to_string(length));
        }
    }

    void Tutorial() {
        const std::shared_ptr<TutorialSettingsSO>& tutorial = _content.tutorialSettings;
        if (tutorial == nullptr) {
            return;
        }
        // Gathers the IDs from all stages first, and only then checks the successors, because a
        // next step may stand in a later stage than the step that leads to it. An ID must be
        // unique across the stages, not just within one.
        std::set<int> ids;
        for (std::size_t s = 0; s < tutorial->Settings().size(); ++s) {
            const Stage2StepsSettings& stage = tutorial->Settings()[s];
            for (const auto& step : stage.steps) {
                if (!ids.insert(step->EntityID()).second) {
                    Problem(Loader::TUTORIAL_SETTINGS_FILE,
                            tutorial->Name() + ".settings[" + std::to_string(s) + "]",
                            "step ID " + std::to_string(step->EntityID()) + " of \"" + step->Name() +
                                "\" is already used");
                }
            }
        }
        // The result of insert is ignored here: a step started by an event may repeat an ID from
        // the stages without a report, and its ID merely becomes a valid target for _nextStep.
        for (const auto& event : tutorial->EventDependentStepsSettings()) {
            ids.insert(event.step->EntityID());
        }
        // Goes over all loaded steps, including those the settings do not mention. The target is
        // matched by its ID, unlike in Listed, where the object itself has to match.
        for (const auto& step : _content.tutorialSteps) {
            if (step->NextStepAsset() != nullptr && ids.count(step->NextStepAsset()->EntityID()) == 0) {
                Problem(Loader::TUTORIAL_STEPS_FILE, step->Name() + "._nextStep",
                        "\"" + step->NextStepAsset()->Name() +
                            "\" is not among the tutorial settings' steps");
            }
        }
    }

    void Key(const std::string& key, const std::string& file, const std::string& field) {
        // Without a table nothing can be said about a key. Carrying on would report each key as
        // missing when the real problem is the table.
        if (!_texts.has_value()) {
            return;
        }
        // An empty key gets its own message and is a problem even if the table happens to hold an
        // empty key.
        if (key.empty()) {
            Problem(file, field, "must not be empty");
        } else if (_texts->count(key) == 0) {
            Problem(file, field, "text key \"" + key + "\" is missing from " + _textFile);
        }
    }

    void TextKeys() {
        for (const auto& ingredient : _content.ingredients) {
            IngredientKeys(*ingredient, Loader::INGREDIENTS_FILE);
        }
        for (const auto& berry : _content.berries) {
            IngredientKeys(*berry, Loader::BERRIES_FILE);
        }
        for (const auto& bush : _content.bushes) {
            Key(bush->Title(), Loader::BUSHES_FILE, bush->Name() + "._title");
            Key(bush->Description(), Loader::BUSHES_FILE, bush->Name() + "._description");
        }
        for (const auto& recipe : _content.recipes) {
            Key(recipe->Title(), Loader::RECIPES_FILE, recipe->Name() + "._title");
            Key(recipe->Description(), Loader::RECIPES_FILE, recipe->Name() + "._description");
        }
        for (const auto& product : _content.products) {
            Key(product->QuantityFormat(), Loader::PRODUCTS_FILE, product->Name() + "._quantityFormat");
        }
        for (const auto& step : _content.tutorialSteps) {
            // The list holds steps by their base class; the cast gives null for a plain step,
            // which has no message to look up.
            if (const auto speech = std::dynamic_pointer_cast<CharacterSpeechSO>(step)) {
                Key(speech->Message(), Loader::TUTORIAL_STEPS_FILE, step->Name() + "._message");
            }
        }
    }

    void IngredientKeys(const BaseIngredientSO& ingredient, const char* file) {
        Key(ingredient.Title(), file, ingredient.Name() + "._title");
        Key(ingredient.Description(), file, ingredient.Name() + "._description");
        Key(ingredient.QuantityFormat(), file, ingredient.Name() + "._quantityFormat");
    }

    const GameContent& _content;
    std::string _textFile;
    ContentReport& _report;
    std::optional<std::set<std::string>> _texts;
    // Addresses only, without ownership: they stay valid as long as the content keeps its assets.
    std::set<const BaseEntitySO*> _listed;
};

// Returns none when the file as a whole is unusable, with one problem in the report. A single bad
// item is reported and left out, while the rest of the table is still returned, so one typing
// mistake does not hide the other keys.
std::optional<data::I18nData> ReadTextTable(const std::filesystem::path& path, const std::string& file,
                                            ContentReport& report) {
    const common::FileBytes text = engine::ReadRegularFile(path, common::MAX_CONTENT_FILE_BYTES);
    if (text.Problem == common::FileReadProblem::Missing) {
        report.Add(file, "", "the file is missing");
        return std::nullopt;
    }
    if (!text.Read()) {
        report.Add(file, "", "cannot be read: " + text.Reason);
        return std::nullopt;
    }
    nlohmann::json document;
    try {
        document = businesslogic::BoundedJsonParser::Parse<nlohmann::json>(text.Bytes);
    } catch (const nlohmann::json::parse_error& error) {
        report.Add(file, "", std::string("is not JSON: ") + error.what());
        return std::nullopt;
    }
    // end() stands both for a document that is not an object and for an object without items, so
    // one test covers both cases. The iterator is dereferenced only after that test.
    const auto items = document.is_object() ? document.find("items") : document.end();
    if (items == document.end() || !items->is_array()) {
        report.Add(file, "items", "must be a list of {\"k\", \"v\"} pairs");
        return std::nullopt;
    }
    data::I18nData table;
    std::set<std::string> keys;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& item = (*items)[i];
        const std::string field = "items[" + std::to_string(i) + "]";
        // The order of these tests matters: on a const object, operator[] must not be used with a
        // key that is not there, so contains has to come first.
        if (!item.is_object() || !item.contains("k") || !item.contains("v") || !item["k"].is_string() ||
            !item["v"].is_string()) {
            report.Add(file, field, "must be an object with the texts k and v");
            continue;
        }
        const std::string key = item["k"].get<std::string>();
        // insert says false for a key seen before. The first text stays in the table and the
        // repeat is dropped.
        if (!keys.insert(key).second) {
            // The game stops filling its table at a repeated key.
            report.Add(file, field + ".k", "key \"" + key + "\" comes twice");
            continue;
        }
        table.items.push_back({key, item["v"].get<std::string>()});
    }
    return table;
}

// Every locale's table must have a text for every key of the others, or the players of that locale see
// bracketed keys. The tables are read in the database's order; a table that cannot be read was reported.
void CheckLocalesHaveEveryKey(const std::filesystem::path& assetsRoot, const I18nDatabaseSO& database,
                              ContentReport& report) {
    // A vector rather than a map, so that the order of the database is kept; it decides which
    // table a missing key is attributed to.
    std::vector<std::pair<std::string, std::set<std::string>>> tables;
    std::set<std::string> read;
    for (const I18nAsset& entry : database.I18nAssets()) {
        // An entry without a file is skipped before it is dereferenced. A file named by two
        // locales is read once, so its problems are not reported twice.
        if (!entry.asset.has_value() || !read.insert(*entry.asset).second) {
            continue;
        }
        // CheckFolder has already read the table of LOCALE through LoadTextTable and reported its
        // problems. It is read again here for its keys, with the repeated problems going into a
        // report that is thrown away.
        ContentReport ignored;
        const std::optional<data::I18nData> table =
            ReadTextTable(assetsRoot / *entry.asset, *entry.asset,
                          entry.locale == ContentChecker::LOCALE ? ignored : report);
        if (!table.has_value()) {
            continue;
        }
        std::set<std::string> keys;
        for (const data::OVStringPair& pair : table->items) {
            keys.insert(pair.k);
        }
        tables.emplace_back(*entry.asset, std::move(keys));
    }
    for (const auto& [file, keys] : tables) {
        // emplace keeps the first table found to have the key, so a key is reported once per table
        // that lacks it. If the first and third tables have keys a and b and the second only a,
        // the second gets one report for b, naming the first.
        std::map<std::string, std::string> missing;
        for (const auto& [otherFile, otherKeys] : tables) {
            for (const std::string& key : otherKeys) {
                if (keys.count(key) == 0) {
                    missing.emplace(key, otherFile);
                }
            }
        }
        for (const auto& [key, otherFile] : missing) {
            std::string message = "no text for key \"";
            message += key;
            message += "\", which ";
            message += otherFile;
            message += " has";
            report.Add(file, "items", message);
        }
    }
}

} // namespace

ContentReport ContentChecker::CheckFolder(const std::filesystem::path& assetsRoot, GameContent* loaded) {
    ContentReport report;
    ContentLoader loader(ContentLoader::DirectorySource(assetsRoot / "content"));
    // This form of Load collects problems instead of throwing, so the checks below still run on
    // whatever could be loaded.
    GameContent content = loader.Load(report);
    std::string textFile;
    const std::optional<data::I18nData> texts = LoadTextTable(assetsRoot, content, textFile, report);
    Check(content, texts, textFile, report);
    if (content.i18nDatabase != nullptr) {
        CheckLocalesHaveEveryKey(assetsRoot, *content.i18nDatabase, report);
    }
    // Comes last because the move empties `content`, which the checks above read by reference.
    if (loaded != nullptr) {
        *loaded = std::move(content);
    }
    return report;
}

std::optional<data::I18nData> ContentChecker::LoadTextTable(const std::filesystem::path& assetsRoot,
                                                            const GameContent& content, std::string& textFile,
                                                            ContentReport& report) {
    if (content.i18nDatabase == nullptr) {
        return std::nullopt;
    }
    const AssetReference asset = content.i18nDatabase->GetI18nAsset(LOCALE);
    if (!asset.has_value()) {
        report.Add(ContentLoader::I18N_DATABASE_FILE, content.i18nDatabase->Name() + ".i18nAssets",
                   std::string("no text table for locale \"") + LOCALE + "\"");
        return std::nullopt;
    }
    // Set before the read, so the caller has the file name even when the table turns out to be
    // unreadable. On the earlier returns it is left as it was.
    textFile = *asset;
    return ReadTextTable(assetsRoot / *asset, textFile, report);
}

void ContentChecker::Check(const GameContent& content, const std::optional<data::I18nData>& texts,
                           const std::string& textFile, ContentReport& report) {
    Checks(content, texts, textFile, report).Run();
}

} // namespace ov::main
