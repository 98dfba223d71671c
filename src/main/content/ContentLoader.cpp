/*
 * Turns the JSON content files into asset objects that refer to each other, in two passes. The
 * first creates the assets of the list files, declares their names and queues a reader for the
 * fields of each; the second runs the queue. The assets that have a file to themselves are read
 * after that, then successor chains that loop are cut and the products get their OnEnable call.
 * One State carries the report, the names, the content and the queue through a load, and an asset
 * that has to be dropped is skipped while the rest goes on loading.
 */
#include "main/content/ContentLoader.h"

#include "engine/core/RegularFileReader.h"
#include "main/content/ContentNames.h"
#include "main/content/FieldTable.h"
#include "main/content/IngredientSO.h"

#include <set>
#include <utility>

namespace ov::main {

// Lives on the stack of one Load. The queued readers hold a reference to it, so they must run
// before that call returns.
struct ContentLoader::State {
    explicit State(ContentReport& problems) : report(problems), names(problems) {}

    ContentReport& report;
    ContentNames names;
    GameContent content;
    // Fields are read once every asset is declared, so references may point forwards and across files.
    std::vector<std::function<void()>> reads;
};

ContentLoader::FileSource ContentLoader::DirectorySource(const std::filesystem::path& contentFolder) {
    // The folder is captured by value, so the source may outlive the path it was made from. Any
    // failed read gives an empty result, whatever the reason.
    return [contentFolder](const std::string& fileName) -> std::optional<std::string> {
        common::FileBytes file =
            engine::ReadRegularFile(contentFolder / fileName, common::MAX_CONTENT_FILE_BYTES);
        if (!file.Read()) {
            return std::nullopt;
        }
        // The move is needed because a member of a local is not moved by itself on return; without
        // it the whole text would be copied.
        return std::move(file.Bytes);
    };
}

ContentLoader::ContentLoader(FileSource source) : _source(std::move(source)) {}

// The strict form: any problem at all makes it throw. As the other Load runs to its end first, the
// error carries all the problems found and not just the first.
GameContent ContentLoader::Load() {
    ContentReport report;
    GameContent content = Load(report);
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return content;
}

// AlsoAs lists the base types to declare an asset under besides its own, so a berry is declared as
// BerrySO, BaseIngredientSO and BaseEntitySO under one name.
template <typename Asset, typename... AlsoAs>
void ContentLoader::ReadList(State& state, const std::string& file, const char* listKey,
                             const std::string& kind, std::vector<std::shared_ptr<Asset>>& into) {
    for (nlohmann::json& object : ReadAssetList(_source, state.report, file, listKey)) {
        const std::string name = object.at("name").get<std::string>();
        auto asset = std::make_shared<Asset>(name);
        // An asset whose name is refused is neither added to the list nor queued, so its fields
        // are not read.
        if (!state.names.Declare<Asset, AlsoAs...>(asset, name, kind, file)) {
            continue;
        }
        into.push_back(asset);
        // Runs long after this loop has ended, so it owns what it needs: a share of the asset, a
        // copy of the file name and the JSON object moved into it. Only `state` is held by
        // reference.
        state.reads.push_back([&state, asset, file, object = std::move(object)] {
            JsonFields fields(state.report, file, asset->Name(), object);
            FieldReader reader{fields, &state.names};
            Asset::Fields().ReadInto(*asset, reader);
        });
    }
}

// A step's "type" chooses its class: a speech step shows a character with a message.
void ContentLoader::ReadTutorialSteps(State& state) {
    for (nlohmann::json& object : ReadAssetList(_source, state.report, TUTORIAL_STEPS_FILE, "steps")) {
        const std::string name = object.at("name").get<std::string>();
        const auto type = object.find("type");
        const bool speech = type != object.end() && *type == "speech";
        // A missing or unknown type is reported before anything is created, so such a step gets no
        // name and no place in the content.
        if (type == object.end() || (!speech && *type != "step")) {
            state.report.Add(TUTORIAL_STEPS_FILE, name + ".type", "must be \"speech\" or \"step\"");
            continue;
        }
        std::shared_ptr<TutorialStepSO> asset;
        std::function<void(FieldReader&)> read;
        if (speech) {
            auto speechAsset = std::make_shared<CharacterSpeechSO>(name);
            if (!state.names.Declare<CharacterSpeechSO, TutorialStepSO>(speechAsset, name, "tutorial step",
                                                                        TUTORIAL_STEPS_FILE)) {
                continue;
            }
            // The field table is picked here, while the concrete class is still known. Afterwards
            // the step is held as a TutorialStepSO, whose own table does not include the speech
            // fields.
            read = [speechAsset](FieldReader& reader) {
                CharacterSpeechSO::Fields().ReadInto(*speechAsset, reader);
            };
            asset = speechAsset;
        } else {
            asset = std::make_shared<TutorialStepSO>(name);
            if (!state.names.Declare<TutorialStepSO>(asset, name, "tutorial step", TUTORIAL_STEPS_FILE)) {
                continue;
            }
            read = [asset](FieldReader& reader) { TutorialStepSO::Fields().ReadInto(*asset, reader); };
        }
        state.content.tutorialSteps.push_back(asset);
        state.reads.push_back([&state, name, read, object = std::move(object)] {
            JsonFields fields(state.report, TUTORIAL_STEPS_FILE, name, object);
            fields.Has("type");
            FieldReader reader{fields, &state.names};
            read(reader);
        });
    }
}

// Reads the fields at once instead of queueing them, so it may be called only after the list files
// have declared their assets; otherwise references to them could not be found. Gives null when
// there is no usable document.
template <typename Asset>
std::shared_ptr<Asset> ContentLoader::ReadSingle(State& state, const std::string& file) {
    const std::optional<nlohmann::json> document = ReadSingleAsset(_source, state.report, file);
    if (!document.has_value()) {
        return nullptr;
    }
    auto asset = std::make_shared<Asset>(document->at("name").get<std::string>());
    JsonFields fields(state.report, file, asset->Name(), *document);
    FieldReader reader{fields, &state.names};
    Asset::Fields().ReadInto(*asset, reader);
    return asset;
}

GameContent ContentLoader::Load(ContentReport& report) {
    State state(report);
    GameContent& content = state.content;
    ReadList<BerryStateSO>(state, BERRY_STATES_FILE, "states", "berry state", content.berryStates);
    ReadList<IngredientSO, BaseIngredientSO, BaseEntitySO>(state, INGREDIENTS_FILE, "ingredients",
                                                           "ingredient", content.ingredients);
    ReadList<BerrySO, BaseIngredientSO, BaseEntitySO>(state, BERRIES_FILE, "berries", "berry",
                                                      content.berries);
    ReadList<EmittingDelaySettingsSO>(state, EMITTING_DELAY_SETTINGS_FILE, "settings",
                                      "emitting delay settings asset", content.emittingDelaySettings);
    ReadList<BushSmallSO, BushSO, BaseEntitySO>(state, BUSHES_FILE, "bushes", "bush", content.bushes);
    ReadList<RecipeSO, BaseEntitySO>(state, RECIPES_FILE, "recipes", "recipe", content.recipes);
    ReadList<ProductSO>(state, PRODUCTS_FILE, "products", "product", content.products);
    ReadList<PlayerProfileSO>(state, PLAYER_PROFILES_FILE, "profiles", "player profile", content.profiles);
    ReadTutorialSteps(state);
    // From here on no further names are declared, so references can be looked up whichever file
    // their target came from.
    for (const std::function<void()>& read : state.reads) {
        read();
    }
    content.gameSettings = ReadSingle<GameSettingsSO>(state, GAME_SETTINGS_FILE);
    content.shopDatabase = ReadSingle<ShopDatabaseSO>(state, SHOP_DATABASE_FILE);
    content.playerSettings = ReadSingle<PlayerSettingsSO>(state, PLAYER_SETTINGS_FILE);
    content.tutorialSettings = ReadSingle<TutorialSettingsSO>(state, TUTORIAL_SETTINGS_FILE);
    content.i18nDatabase = ReadSingle<I18nDatabaseSO>(state, I18N_DATABASE_FILE);
    content.adsSettings = ReadSingle<OVAdsSettingsSO>(state, ADS_SETTINGS_FILE);
    // Has to wait for the reads above, since they set the successors that form the chains.
    CutEndlessChains(state);
    for (const std::shared_ptr<ProductSO>& product : content.products) {
        product->OnEnable();
    }
    // `content` is a reference into `state`, so without an explicit move the return would copy it.
    return std::move(state.content);
}

namespace {

// Follows each node's one successor; where a walk comes back to a node of the same walk, `cut` gets the
// node whose successor closes the loop and that successor.
template <typename T, typename Next, typename Cut>
void CutCycles(const std::vector<std::shared_ptr<T>>& nodes, Next next, Cut cut) {
    // Nodes of earlier walks, whose chains have been followed to an end or cut. Stopping at them
    // means each node is walked only once, even when many chains share a tail.
    std::set<const T*> finished;
    for (const std::shared_ptr<T>& start : nodes) {
        std::set<const T*> walk;
        std::shared_ptr<T> node = start;
        while (node != nullptr && finished.count(node.get()) == 0) {
            // Entered before its successor is looked at, so a node that points to itself is cut at
            // once. For A to B to C and back to B, the walk holds all three when C leads to B; C
            // loses its successor and A to B to C remains.
            walk.insert(node.get());
            std::shared_ptr<T> successor = next(*node);
            if (successor != nullptr && walk.count(successor.get()) != 0) {
                cut(*node, *successor);
                break;
            }
            node = std::move(successor);
        }
        // Added only after the walk: a node marked finished during its own walk would end the loop
        // before the cycle was noticed.
        finished.insert(walk.begin(), walk.end());
    }
}

} // namespace

// Handles each of the three kinds of chain alike: the problem is reported on the field that closes
// the loop, then only that link is cleared. Afterwards, following successors from any of these
// assets comes to an end.
void ContentLoader::CutEndlessChains(State& state) {
    CutCycles(
        state.content.berryStates, [](const BerryStateSO& s) { return s.NextStateAsset(); },
        [&](BerryStateSO& s, const BerryStateSO& target) {
            state.report.Add(BERRY_STATES_FILE, s.Name() + "._nextState",
                             "the state chain never ends: it comes back to \"" + target.Name() + "\"");
            s.ClearNextState();
        });
    CutCycles(
        state.content.recipes, [](const RecipeSO& r) { return r.NextRecipe(); },
        [&](RecipeSO& r, const RecipeSO& target) {
            state.report.Add(RECIPES_FILE, r.Name() + "._nextRecipeToOpen",
                             "the recipe chain has a cycle: it comes back to \"" + target.Name() + "\"");
            r.ClearNextRecipe();
        });
    CutCycles(
        state.content.tutorialSteps, [](const TutorialStepSO& s) { return s.NextStepAsset(); },
        [&](TutorialStepSO& s, const TutorialStepSO& target) {
            state.report.Add(TUTORIAL_STEPS_FILE, s.Name() + "._nextStep",
                             "the follow-up chain never ends: it comes back to \"" + target.Name() + "\"");
            s.ClearNextStep();
        });
}

} // namespace ov::main
