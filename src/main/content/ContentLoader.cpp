#include "main/content/ContentLoader.h"

#include "main/content/JsonFields.h"

#include "data/enums/BerryStateType.h"
#include "data/enums/BushTypeID.h"
#include "data/enums/GameStage.h"
#include "data/enums/IngredientTypeID.h"
#include "data/enums/QuantityFormatTemplate.h"
#include "data/enums/TriggerType.h"

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace ov::main {
namespace {

using Json = nlohmann::json;

std::string WithArticle(const std::string& kind) {
    const bool vowel = !kind.empty() && std::string("aeiou").find(kind.front()) != std::string::npos;
    return (vowel ? "an " : "a ") + kind;
}

} // namespace

struct ContentLoader::State {
    explicit State(ContentReport& problems) : report(problems) {}

    template <typename T> using Named = std::map<std::string, std::shared_ptr<T>>;
    template <typename T> using Linking = std::vector<std::pair<std::shared_ptr<T>, Pending>>;

    ContentReport& report;
    GameContent content;

    // Every asset name with its kind and file: names are unique across all content.
    std::map<std::string, std::pair<std::string, std::string>> kinds;

    Named<BerryStateSO> states;
    Named<BerrySO> berries;
    Named<IngredientSO> ingredients;
    Named<BaseIngredientSO> anyIngredients;
    Named<EmittingDelaySettingsSO> delaySettings;
    Named<BushSmallSO> bushes;
    Named<RecipeSO> recipes;
    Named<ProductSO> products;
    Named<PlayerProfileSO> profiles;
    Named<TutorialStepSO> steps;
    Named<CharacterSpeechSO> speeches;
    Named<BaseEntitySO> entities;

    Linking<BerryStateSO> stateFields;
    Linking<BerrySO> berryFields;
    Linking<IngredientSO> ingredientFields;
    Linking<EmittingDelaySettingsSO> delayFields;
    Linking<BushSmallSO> bushFields;
    Linking<RecipeSO> recipeFields;
    Linking<ProductSO> productFields;
    Linking<PlayerProfileSO> profileFields;
    Linking<TutorialStepSO> stepFields;
    std::optional<Pending> gameSettingsFields;
    std::optional<Pending> shopFields;
    std::optional<Pending> playerSettingsFields;
    std::optional<Pending> tutorialSettingsFields;
    std::optional<Pending> i18nFields;

    // The asset of that name and kind; a problem naming the field when there is none.
    template <typename T>
    std::shared_ptr<T> Find(const Named<T>& named, const std::string& name, const char* kind,
                            JsonFields& fields, const std::string& field) {
        const auto found = named.find(name);
        if (found != named.end()) {
            return found->second;
        }
        const auto other = kinds.find(name);
        if (other != kinds.end()) {
            fields.Problem(field, "\"" + name + "\" is " + WithArticle(other->second.first) + ", not " +
                                      WithArticle(kind));
        } else {
            fields.Problem(field, std::string("no ") + kind + " named \"" + name + "\"");
        }
        return nullptr;
    }

    // Each element of a list of asset names, resolved; unresolved ones are left out.
    template <typename T>
    std::vector<std::shared_ptr<T>> FindAll(const Named<T>& named, const char* kind, JsonFields& fields,
                                            const std::string& listName) {
        std::vector<std::shared_ptr<T>> found;
        const Json* list = fields.Array(listName);
        if (list == nullptr) {
            return found;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string field = listName + "[" + std::to_string(i) + "]";
            const Json& element = (*list)[i];
            if (!element.is_string()) {
                fields.Problem(field, "must be an asset name");
                continue;
            }
            if (std::shared_ptr<T> asset = Find(named, element.get<std::string>(), kind, fields, field)) {
                found.push_back(std::move(asset));
            }
        }
        return found;
    }
};

ContentLoader::FileSource ContentLoader::DirectorySource(const std::filesystem::path& contentFolder) {
    return [contentFolder](const std::string& fileName) -> std::optional<std::string> {
        std::ifstream file(contentFolder / fileName, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
}

ContentLoader::ContentLoader(FileSource source) : _source(std::move(source)) {}

GameContent ContentLoader::Load() {
    ContentReport report;
    GameContent content = Load(report);
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return content;
}

GameContent ContentLoader::Load(ContentReport& report) {
    State state(report);
    CreateAssets(state);
    LinkBerryStates(state);
    LinkIngredients(state);
    LinkBerries(state);
    LinkEmittingDelaySettings(state);
    LinkBushes(state);
    LinkRecipes(state);
    LinkProducts(state);
    LinkProfiles(state);
    LinkTutorialSteps(state);
    LinkGameSettings(state);
    LinkShopDatabase(state);
    LinkPlayerSettings(state);
    LinkTutorialSettings(state);
    LinkI18nDatabase(state);
    CutEndlessChains(state);
    for (const std::shared_ptr<ProductSO>& product : state.content.products) {
        product->OnEnable();
    }
    return std::move(state.content);
}

bool ContentLoader::Declare(State& state, const Pending& pending, const std::string& name, const char* kind) {
    const auto [found, added] = state.kinds.emplace(name, std::make_pair(std::string(kind), pending.file));
    if (!added) {
        state.report.Add(pending.file, name,
                         "the asset name is already used by " + WithArticle(found->second.first) + " in " +
                             found->second.second);
    }
    return added;
}

std::vector<ContentLoader::Pending> ContentLoader::ReadList(State& state, const std::string& file,
                                                            const char* listKey) {
    std::vector<Pending> assets;
    for (Json& object : ReadAssetList(_source, state.report, file, listKey)) {
        assets.push_back({file, std::move(object)});
    }
    return assets;
}

std::optional<ContentLoader::Pending> ContentLoader::ReadSingle(State& state, const std::string& file) {
    std::optional<Json> document = ReadSingleAsset(_source, state.report, file);
    if (!document.has_value()) {
        return std::nullopt;
    }
    return Pending{file, std::move(*document)};
}

void ContentLoader::CreateAssets(State& state) {
    const auto nameOf = [](const Pending& pending) { return pending.object.at("name").get<std::string>(); };
    for (Pending& pending : ReadList(state, BERRY_STATES_FILE, "states")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "berry state")) {
            auto asset = std::make_shared<BerryStateSO>(name);
            state.states[name] = asset;
            state.content.berryStates.push_back(asset);
            state.stateFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, INGREDIENTS_FILE, "ingredients")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "ingredient")) {
            auto asset = std::make_shared<IngredientSO>(name);
            state.ingredients[name] = asset;
            state.anyIngredients[name] = asset;
            state.entities[name] = asset;
            state.content.ingredients.push_back(asset);
            state.ingredientFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, BERRIES_FILE, "berries")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "berry")) {
            auto asset = std::make_shared<BerrySO>(name);
            state.berries[name] = asset;
            state.anyIngredients[name] = asset;
            state.entities[name] = asset;
            state.content.berries.push_back(asset);
            state.berryFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, EMITTING_DELAY_SETTINGS_FILE, "settings")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "emitting delay settings asset")) {
            auto asset = std::make_shared<EmittingDelaySettingsSO>(name);
            state.delaySettings[name] = asset;
            state.content.emittingDelaySettings.push_back(asset);
            state.delayFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, BUSHES_FILE, "bushes")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "bush")) {
            auto asset = std::make_shared<BushSmallSO>(name);
            state.bushes[name] = asset;
            state.entities[name] = asset;
            state.content.bushes.push_back(asset);
            state.bushFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, RECIPES_FILE, "recipes")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "recipe")) {
            auto asset = std::make_shared<RecipeSO>(name);
            state.recipes[name] = asset;
            state.entities[name] = asset;
            state.content.recipes.push_back(asset);
            state.recipeFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, PRODUCTS_FILE, "products")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "product")) {
            auto asset = std::make_shared<ProductSO>(name);
            state.products[name] = asset;
            state.content.products.push_back(asset);
            state.productFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, PLAYER_PROFILES_FILE, "profiles")) {
        const std::string name = nameOf(pending);
        if (Declare(state, pending, name, "player profile")) {
            auto asset = std::make_shared<PlayerProfileSO>(name);
            state.profiles[name] = asset;
            state.content.profiles.push_back(asset);
            state.profileFields.emplace_back(asset, std::move(pending));
        }
    }
    for (Pending& pending : ReadList(state, TUTORIAL_STEPS_FILE, "steps")) {
        const std::string name = nameOf(pending);
        const auto type = pending.object.find("type");
        const bool speech = type != pending.object.end() && *type == "speech";
        if (type == pending.object.end() || (!speech && *type != "step")) {
            state.report.Add(pending.file, name + ".type", "must be \"speech\" or \"step\"");
            continue;
        }
        if (Declare(state, pending, name, "tutorial step")) {
            std::shared_ptr<TutorialStepSO> asset;
            if (speech) {
                auto speechAsset = std::make_shared<CharacterSpeechSO>(name);
                state.speeches[name] = speechAsset;
                asset = speechAsset;
            } else {
                asset = std::make_shared<TutorialStepSO>(name);
            }
            state.steps[name] = asset;
            state.content.tutorialSteps.push_back(asset);
            state.stepFields.emplace_back(asset, std::move(pending));
        }
    }
    state.gameSettingsFields = ReadSingle(state, GAME_SETTINGS_FILE);
    state.shopFields = ReadSingle(state, SHOP_DATABASE_FILE);
    state.playerSettingsFields = ReadSingle(state, PLAYER_SETTINGS_FILE);
    state.tutorialSettingsFields = ReadSingle(state, TUTORIAL_SETTINGS_FILE);
    state.i18nFields = ReadSingle(state, I18N_DATABASE_FILE);
}

void ContentLoader::LinkBerryStates(State& state) {
    for (auto& [asset, pending] : state.stateFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        if (auto value = fields.Float("_lifeTimeMin")) {
            asset->_lifeTimeMin = *value;
        }
        if (auto value = fields.Float("_lifeTimeMax")) {
            asset->_lifeTimeMax = *value;
        }
        if (auto next = fields.Reference("_nextState", true); next.has_value() && !next->empty()) {
            asset->_nextState = state.Find(state.states, *next, "berry state", fields, "_nextState");
        }
        if (auto value = fields.Bool("_isValidToWin")) {
            asset->_isValidToWin = *value;
        }
        asset->_fx = fields.Asset("_fx");
        if (auto value = fields.Enum<data::BerryStateType>("_stateType", 0, 3)) {
            asset->_stateType = *value;
        }
        fields.ReportUnknown();
    }
}

void ContentLoader::ReadIngredientFields(JsonFields& fields, BaseIngredientSO& ingredient) {
    if (auto value = fields.Text("_storageIcon")) {
        ingredient._storageIcon = std::make_shared<SimpleIconHolder>(*value);
    }
    if (auto value = fields.Text("_inactiveStorageIcon")) {
        ingredient._inactiveStorageIcon = std::make_shared<SimpleIconHolder>(*value);
    }
    if (auto value = fields.Text("_title")) {
        ingredient._title = *value;
    }
    if (auto value = fields.Enum<data::IngredientTypeID>("_entityId", 0, 48)) {
        ingredient._entityId = *value;
    }
    if (auto value = fields.Text("_description")) {
        ingredient._description = *value;
    }
    if (auto value = fields.Enum<data::QuantityFormatTemplate>("_quantityFormat", 0, 4)) {
        ingredient._quantityFormat = *value;
    }
}

void ContentLoader::LinkIngredients(State& state) {
    for (auto& [asset, pending] : state.ingredientFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        ReadIngredientFields(fields, *asset);
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkBerries(State& state) {
    for (auto& [asset, pending] : state.berryFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        ReadIngredientFields(fields, *asset);
        if (auto initial = fields.Reference("_initialState", false)) {
            asset->_initialState = state.Find(state.states, *initial, "berry state", fields, "_initialState");
        }
        asset->_corePrefabReference = fields.Asset("_corePrefabReference");
        if (auto value = fields.Text("_progressIcon")) {
            asset->_progressIcon = std::make_shared<SimpleIconHolder>(*value);
        }
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkEmittingDelaySettings(State& state) {
    for (auto& [asset, pending] : state.delayFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        const Json* bands = fields.Array("_emittingDelaySettings");
        for (std::size_t i = 0; bands != nullptr && i < bands->size(); ++i) {
            const std::string bandName = asset->Name() + "._emittingDelaySettings[" + std::to_string(i) + "]";
            const Json& band = (*bands)[i];
            if (!band.is_object()) {
                state.report.Add(pending.file, bandName, "must be an object with count and rules");
                continue;
            }
            JsonFields bandFields(state.report, pending.file, bandName, band);
            data::OVDelaySetting setting;
            if (auto count = bandFields.Int("count")) {
                setting.count = *count;
            }
            const Json* rules = bandFields.Array("rules");
            for (std::size_t r = 0; rules != nullptr && r < rules->size(); ++r) {
                const std::string ruleName = bandName + ".rules[" + std::to_string(r) + "]";
                const Json& ruleObject = (*rules)[r];
                if (!ruleObject.is_object()) {
                    state.report.Add(pending.file, ruleName,
                                     "must be an object with maxItemsAtOnce, delayMin, delayMax");
                    continue;
                }
                JsonFields ruleFields(state.report, pending.file, ruleName, ruleObject);
                data::OVDelayRule rule;
                if (auto value = ruleFields.Int("maxItemsAtOnce")) {
                    rule.maxItemsAtOnce = *value;
                }
                if (auto value = ruleFields.Float("delayMin")) {
                    rule.delayMin = *value;
                }
                if (auto value = ruleFields.Float("delayMax")) {
                    rule.delayMax = *value;
                }
                ruleFields.ReportUnknown();
                setting.rules.push_back(rule);
            }
            bandFields.ReportUnknown();
            asset->_emittingDelaySettings.push_back(std::move(setting));
        }
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkBushes(State& state) {
    for (auto& [asset, pending] : state.bushFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        if (auto value = fields.Enum<data::BushTypeID>("_bushType", 0, 30)) {
            asset->_bushType = *value;
        }
        asset->_coreView = fields.Asset("_coreView");
        asset->_metaView = fields.Asset("_metaView");
        if (auto berry = fields.Reference("_berryType", false)) {
            asset->_berryType = state.Find(state.berries, *berry, "berry", fields, "_berryType");
        }
        if (auto settings = fields.Reference("_emittingDelaySettingsSO", false)) {
            asset->_emittingDelaySettingsSO =
                state.Find(state.delaySettings, *settings, "emitting delay settings asset", fields,
                           "_emittingDelaySettingsSO");
        }
        if (auto value = fields.Text("_cardIcon")) {
            asset->_cardIcon = std::make_shared<SimpleIconHolder>(*value);
        }
        if (auto value = fields.Text("_title")) {
            asset->_title = *value;
        }
        if (auto value = fields.Float("_berryRestoringTimeInSeconds")) {
            asset->_berryRestoringTimeInSeconds = *value;
        }
        if (auto value = fields.Text("_description")) {
            asset->_description = *value;
        }
        if (auto value = fields.Int("_berriesCountLevel")) {
            asset->_berriesCountLevel = *value;
        }
        if (auto value = fields.Int("_berriesCountTotal")) {
            asset->_berriesCountTotal = *value;
        }
        fields.ReportUnknown();
    }
}

std::vector<std::shared_ptr<IngredientData>>
ContentLoader::ReadIngredientList(State& state, JsonFields& fields, const char* name) {
    std::vector<std::shared_ptr<IngredientData>> list;
    const Json* elements = fields.Array(name);
    for (std::size_t i = 0; elements != nullptr && i < elements->size(); ++i) {
        const std::string elementName = fields.Field(name) + "[" + std::to_string(i) + "]";
        const Json& element = (*elements)[i];
        if (!element.is_object()) {
            state.report.Add(fields.File(), elementName, "must be an object with _ingredient and _amount");
            continue;
        }
        JsonFields elementFields(state.report, fields.File(), elementName, element);
        std::shared_ptr<BaseIngredientSO> ingredient;
        if (auto ingredientName = elementFields.Reference("_ingredient", false)) {
            ingredient =
                state.Find(state.anyIngredients, *ingredientName, "ingredient", elementFields, "_ingredient");
        }
        const std::optional<int> amount = elementFields.Int("_amount");
        elementFields.ReportUnknown();
        if (ingredient != nullptr && amount.has_value()) {
            list.push_back(std::make_shared<IngredientData>(ingredient, *amount));
        }
    }
    return list;
}

void ContentLoader::LinkRecipes(State& state) {
    for (auto& [asset, pending] : state.recipeFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        if (auto value = fields.Int("_entityID")) {
            asset->_entityID = *value;
        }
        if (auto value = fields.Int("_price")) {
            asset->_price = *value;
        }
        if (auto value = fields.Text("_title")) {
            asset->_title = *value;
        }
        if (auto value = fields.Text("_description")) {
            asset->_description = *value;
        }
        if (auto value = fields.Text("_icon")) {
            asset->_icon = SimpleIconHolder(*value);
        }
        asset->_ingredients = ReadIngredientList(state, fields, "_ingredients");
        if (auto next = fields.Reference("_nextRecipeToOpen", true); next.has_value() && !next->empty()) {
            asset->_nextRecipeToOpen =
                state.Find(state.recipes, *next, "recipe", fields, "_nextRecipeToOpen");
        }
        asset->_listItemView = fields.Asset("_listItemView");
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkProducts(State& state) {
    for (auto& [asset, pending] : state.productFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        if (auto item = fields.Reference("_item", true)) {
            if (item->empty()) {
                fields.Problem("_item", "the product has no item");
            } else {
                asset->_item =
                    state.Find(state.entities, *item, "ingredient, berry or bush", fields, "_item");
            }
        }
        if (auto value = fields.Int("_goldPrice")) {
            asset->_goldPrice = *value;
        }
        if (auto value = fields.Int("_quantity")) {
            asset->_quantity = *value;
        }
        if (auto value = fields.Enum<data::QuantityFormatTemplate>("_quantityFormat", 0, 4)) {
            asset->_quantityFormat = *value;
        }
        asset->_listViewPrefab = fields.Asset("_listViewPrefab");
        if (auto value = fields.Text("_icon")) {
            asset->_icon = std::make_shared<SimpleIconHolder>(*value);
        }
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkProfiles(State& state) {
    for (auto& [asset, pending] : state.profileFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        asset->_ingredientsData = ReadIngredientList(state, fields, "_ingredientsData");
        if (auto value = fields.Int("_goldData")) {
            asset->_goldData = *value;
        }
        if (auto bush = fields.Reference("_defaultBush", false)) {
            asset->_defaultBush = state.Find(state.bushes, *bush, "bush", fields, "_defaultBush");
        }
        asset->_defaultRecipes = state.FindAll(state.recipes, "recipe", fields, "_defaultRecipes");
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkTutorialSteps(State& state) {
    for (auto& [asset, pending] : state.stepFields) {
        JsonFields fields(state.report, pending.file, asset->Name(), pending.object);
        fields.Get("type");
        if (auto value = fields.Int("_declaredId")) {
            asset->_declaredId = *value;
        }
        if (const Json* assets = fields.Array("_assets")) {
            for (std::size_t i = 0; i < assets->size(); ++i) {
                if ((*assets)[i].is_string() && !(*assets)[i].get<std::string>().empty()) {
                    asset->_assets.push_back((*assets)[i].get<std::string>());
                } else {
                    fields.Problem("_assets[" + std::to_string(i) + "]", "must be an asset key");
                }
            }
        }
        if (auto value = fields.Enum<data::TriggerType>("_triggerID", 0, 15)) {
            asset->_triggerID = *value;
        }
        if (auto next = fields.Reference("_nextStep", true); next.has_value() && !next->empty()) {
            asset->_nextStep = state.Find(state.steps, *next, "tutorial step", fields, "_nextStep");
        }
        if (auto speech = std::dynamic_pointer_cast<CharacterSpeechSO>(asset)) {
            if (auto value = fields.Text("_message")) {
                speech->_message = *value;
            }
            if (auto value = fields.Text("_icon")) {
                speech->_icon = std::make_shared<SimpleIconHolder>(*value);
            }
        }
        fields.ReportUnknown();
    }
}

void ContentLoader::LinkGameSettings(State& state) {
    if (!state.gameSettingsFields.has_value()) {
        return;
    }
    const Pending& pending = *state.gameSettingsFields;
    auto settings = std::make_shared<GameSettingsSO>(pending.object.at("name").get<std::string>());
    JsonFields fields(state.report, pending.file, settings->Name(), pending.object);
    settings->_berries = state.FindAll(state.berries, "berry", fields, "_berries");
    settings->_recipes = state.FindAll(state.recipes, "recipe", fields, "_recipes");
    for (const std::shared_ptr<BushSmallSO>& bush : state.FindAll(state.bushes, "bush", fields, "_bushes")) {
        settings->_bushes.push_back(bush);
    }
    settings->_ingredients = state.FindAll(state.anyIngredients, "ingredient", fields, "_ingredients");
    fields.ReportUnknown();
    state.content.gameSettings = std::move(settings);
}

void ContentLoader::LinkShopDatabase(State& state) {
    if (!state.shopFields.has_value()) {
        return;
    }
    const Pending& pending = *state.shopFields;
    auto shop = std::make_shared<ShopDatabaseSO>(pending.object.at("name").get<std::string>());
    JsonFields fields(state.report, pending.file, shop->Name(), pending.object);
    shop->_products = state.FindAll(state.products, "product", fields, "_products");
    fields.ReportUnknown();
    state.content.shopDatabase = std::move(shop);
}

void ContentLoader::LinkPlayerSettings(State& state) {
    if (!state.playerSettingsFields.has_value()) {
        return;
    }
    const Pending& pending = *state.playerSettingsFields;
    auto settings = std::make_shared<PlayerSettingsSO>(pending.object.at("name").get<std::string>());
    JsonFields fields(state.report, pending.file, settings->Name(), pending.object);
    if (auto profile = fields.Reference("_defaultProfile", false)) {
        settings->_defaultProfile =
            state.Find(state.profiles, *profile, "player profile", fields, "_defaultProfile");
    }
    if (auto profile = fields.Reference("_debugProfile", true); profile.has_value() && !profile->empty()) {
        settings->_debugProfile =
            state.Find(state.profiles, *profile, "player profile", fields, "_debugProfile");
    }
    if (auto value = fields.Text("_securityKey")) {
        settings->_securityKey = *value;
    }
    settings->_privacyPolicyConsentView = fields.Asset("_privacyPolicyConsentView");
    fields.ReportUnknown();
    state.content.playerSettings = std::move(settings);
}

void ContentLoader::LinkTutorialSettings(State& state) {
    if (!state.tutorialSettingsFields.has_value()) {
        return;
    }
    const Pending& pending = *state.tutorialSettingsFields;
    auto tutorial = std::make_shared<TutorialSettingsSO>(pending.object.at("name").get<std::string>());
    JsonFields fields(state.report, pending.file, tutorial->Name(), pending.object);
    const Json* stages = fields.Array("settings");
    for (std::size_t i = 0; stages != nullptr && i < stages->size(); ++i) {
        const std::string stageName = tutorial->Name() + ".settings[" + std::to_string(i) + "]";
        if (!(*stages)[i].is_object()) {
            state.report.Add(pending.file, stageName, "must be an object with stage and steps");
            continue;
        }
        JsonFields stageFields(state.report, pending.file, stageName, (*stages)[i]);
        Stage2StepsSettings stageSteps;
        if (auto stage = stageFields.Enum<data::GameStage>("stage", 0, 1)) {
            stageSteps.stage = *stage;
        }
        stageSteps.steps = state.FindAll(state.speeches, "character speech step", stageFields, "steps");
        stageFields.ReportUnknown();
        tutorial->_settings.push_back(std::move(stageSteps));
    }
    const Json* events = fields.Array("_eventDependentStepsSettings");
    for (std::size_t i = 0; events != nullptr && i < events->size(); ++i) {
        const std::string eventName =
            tutorial->Name() + "._eventDependentStepsSettings[" + std::to_string(i) + "]";
        if (!(*events)[i].is_object()) {
            state.report.Add(pending.file, eventName, "must be an object with stage and step");
            continue;
        }
        JsonFields eventFields(state.report, pending.file, eventName, (*events)[i]);
        Stage2StepSettings eventStep;
        if (auto stage = eventFields.Enum<data::GameStage>("stage", 0, 1)) {
            eventStep.stage = *stage;
        }
        if (auto step = eventFields.Reference("step", false)) {
            eventStep.step = state.Find(state.steps, *step, "tutorial step", eventFields, "step");
        }
        eventFields.ReportUnknown();
        if (eventStep.step != nullptr) {
            tutorial->_eventDependentStepsSettings.push_back(std::move(eventStep));
        }
    }
    fields.ReportUnknown();
    state.content.tutorialSettings = std::move(tutorial);
}

void ContentLoader::LinkI18nDatabase(State& state) {
    if (!state.i18nFields.has_value()) {
        return;
    }
    const Pending& pending = *state.i18nFields;
    auto database = std::make_shared<I18nDatabaseSO>(pending.object.at("name").get<std::string>());
    JsonFields fields(state.report, pending.file, database->Name(), pending.object);
    const Json* entries = fields.Array("i18nAssets");
    for (std::size_t i = 0; entries != nullptr && i < entries->size(); ++i) {
        const std::string entryName = database->Name() + ".i18nAssets[" + std::to_string(i) + "]";
        if (!(*entries)[i].is_object()) {
            state.report.Add(pending.file, entryName, "must be an object with locale and asset");
            continue;
        }
        JsonFields entryFields(state.report, pending.file, entryName, (*entries)[i]);
        I18nAsset entry;
        if (auto locale = entryFields.Text("locale")) {
            entry.locale = *locale;
        }
        entry.asset = entryFields.Asset("asset");
        entryFields.ReportUnknown();
        database->_i18nAssets.push_back(std::move(entry));
    }
    fields.ReportUnknown();
    state.content.i18nDatabase = std::move(database);
}

namespace {

// Follows each node's one successor; where a walk comes back to a node of the same walk, `cut` gets the
// node whose successor closes the loop and that successor.
template <typename T, typename Next, typename Cut>
void CutCycles(const std::vector<std::shared_ptr<T>>& nodes, Next next, Cut cut) {
    std::set<const T*> finished;
    for (const std::shared_ptr<T>& start : nodes) {
        std::set<const T*> walk;
        std::shared_ptr<T> node = start;
        while (node != nullptr && finished.count(node.get()) == 0) {
            walk.insert(node.get());
            std::shared_ptr<T> successor = next(*node);
            if (successor != nullptr && walk.count(successor.get()) != 0) {
                cut(*node, *successor);
                break;
            }
            node = std::move(successor);
        }
        finished.insert(walk.begin(), walk.end());
    }
}

} // namespace

void ContentLoader::CutEndlessChains(State& state) {
    CutCycles(
        state.content.berryStates, [](const BerryStateSO& s) { return s._nextState; },
        [&](BerryStateSO& s, const BerryStateSO& target) {
            state.report.Add(BERRY_STATES_FILE, s.Name() + "._nextState",
                             "the state chain never ends: it comes back to \"" + target.Name() + "\"");
            s._nextState = nullptr;
        });
    CutCycles(
        state.content.recipes, [](const RecipeSO& r) { return r._nextRecipeToOpen; },
        [&](RecipeSO& r, const RecipeSO& target) {
            state.report.Add(RECIPES_FILE, r.Name() + "._nextRecipeToOpen",
                             "the recipe chain has a cycle: it comes back to \"" + target.Name() + "\"");
            r._nextRecipeToOpen = nullptr;
        });
    CutCycles(
        state.content.tutorialSteps, [](const TutorialStepSO& s) { return s._nextStep; },
        [&](TutorialStepSO& s, const TutorialStepSO& target) {
            state.report.Add(TUTORIAL_STEPS_FILE, s.Name() + "._nextStep",
                             "the follow-up chain never ends: it comes back to \"" + target.Name() + "\"");
            s._nextStep = nullptr;
        });
}

} // namespace ov::main
