/*
 * Tests the content checkers and the orvanta-content command by damaging copies of the shipped
 * assets. In the table-driven tests a case gets a fresh AssetsCopy in the temporary folder, its
 * edit changes the JSON there, CheckFolder runs on the result, and HasProblem looks for the
 * expected file, field and message in the report. The shipped files themselves are only read.
 * Expected names, IDs and list positions come from the shipped content, so a change to that
 * content can call for new expectations here.
 */
#include "ContentTestSupport.h"

#include "main/content/ContentChecker.h"
#include "main/garden/GardenViewSettings.h"
#include "main/level/view/GameAssetsChecker.h"
#include "orvanta-content/ContentTool.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace ov::main::test {
namespace {

using Loader = ContentLoader;
using Json = nlohmann::json;

// A copy of the shipped assets folder that a test may break.
class AssetsCopy {
public:
    // The folder is named after the running test, and leftovers of an aborted run are removed
    // first. Two copies alive at once in one test would share that folder: the second would wipe
    // the first one's edits, and whichever was destroyed first would delete it for both.
    // current_test_info() is null outside a running test, so a copy can't be a global.
    AssetsCopy() {
        _root = std::filesystem::temp_directory_path() /
                ("orvanta-content-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        // Just these two folders are copied. If a checker starts to read another one, it has to be
        // added here, or the copy will lack it.
        std::filesystem::copy(ShippedAssets() / "content", _root / "content",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(ShippedAssets() / "i18n", _root / "i18n",
                              std::filesystem::copy_options::recursive);
    }
    ~AssetsCopy() { std::filesystem::remove_all(_root); }

    // Parses the file, lets edit change the document and writes it back. The file must exist and
    // hold valid JSON, or parse throws and the test fails. Object keys come back sorted and the
    // layout may differ from the shipped file, but lists keep their order, which the indices in
    // reported fields rely on.
    void Edit(const std::string& relativePath, const std::function<void(Json&)>& edit) {
        const std::filesystem::path path = _root / relativePath;
        Json document;
        {
            // The inner block closes the reader before the same path is opened for writing, which
            // truncates the file.
            std::ifstream in(path);
            document = Json::parse(in);
        }
        edit(document);
        std::ofstream(path) << document.dump(2);
    }

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Edit takes paths from the assets root, while the Loader's file names, like those in reports,
// start inside the content folder. Text tables need no such step: i18n/en.json is named the same
// way in both.
std::string Content(const char* file) {
    return std::string("content/") + file;
}

// The file, field and message describe the problem to find. The message may be a fragment:
// "30..50" matches the same problem as "must be within 30..50". The text in what is only printed
// when a case fails.
struct Breakage {
    const char* what;
    std::function<void(AssetsCopy&)> edit;
    std::string file;
    std::string field;
    std::string message;
};

// The baseline for the cases below. If this fails, look here first, since they assume that the
// copy has no fault before the edit.
TEST(ContentChecker, ShippedContentHasNoProblems) {
    const ContentReport report = ContentChecker::CheckFolder(ShippedAssets());
    EXPECT_TRUE(report.Empty()) << report.Text();
}

TEST(ContentChecker, ReportsEachBreakageWithItsFileAndField) {
    const std::vector<Breakage> cases = {
        {"two bushes of one type",
         [](AssetsCopy& a) {
             // A bush's EntityID follows from its type, so giving the cherry bush BLUE0 makes it
             // 101, which the blueberry bush already has.
             a.Edit(Content(Loader::BUSHES_FILE),
                    [](Json& d) { Named(d["bushes"], "CherryBush")["_bushType"] = "BLUE0"; });
         },
         Loader::BUSHES_FILE, "CherryBush._bushType", "EntityID 101 is already used by \"BlueberryBush\""},
        {"an ingredient with a berry's identity",
         [](AssetsCopy& a) {
             // The edit is in the ingredients but the problem is expected in the berries: IDs are
             // shared across both files, and the second holder of an ID is the one reported.
             a.Edit(Content(Loader::INGREDIENTS_FILE),
                    [](Json& d) { Named(d["ingredients"], "Sugar")["_entityId"] = "BLUBE"; });
         },
         Loader::BERRIES_FILE, "Blueberry._entityId", "EntityID 201 is already used by \"Sugar\""},
        {"two recipes of one number",
         [](AssetsCopy& a) {
             // The message shows the resulting EntityID and not the number in the file: recipe
             // number 1 is EntityID 251.
             a.Edit(Content(Loader::RECIPES_FILE),
                    [](Json& d) { Named(d["recipes"], "CherryCompote")["_entityID"] = 1; });
         },
         Loader::RECIPES_FILE, "CherryCompote._entityID",
         "EntityID 251 is already used by \"BlueberryLemonade\""},
        {"two products of one item and quantity",
         [](AssetsCopy& a) {
             // Changing the item alone is enough for a clash, because the two baskets already have
             // the same quantity. The problem is filed under _quantity although _item was edited.
             a.Edit(Content(Loader::PRODUCTS_FILE),
                    [](Json& d) { Named(d["products"], "CherryBasket")["_item"] = "Blueberry"; });
         },
         Loader::PRODUCTS_FILE, "CherryBasket._quantity",
         "EntityID 201305 is already used by \"BlueberryBasket\""},
        {"a berry among the ingredients",
         [](AssetsCopy& a) {
             // The shipped list has 38 entries, so the added one lands at index 38. Adding an
             // ingredient to the game moves this number.
             a.Edit(Content(Loader::GAME_SETTINGS_FILE),
                    [](Json& d) { d["_ingredients"].push_back("Cherry"); });
         },
         Loader::GAME_SETTINGS_FILE, "GameSettings._ingredients[38]", "\"Cherry\" is a berry"},
        {"a state chain that does not end",
         [](AssetsCopy& a) {
             // Leading the rotten state back to the ripe one closes a loop, so following
             // _nextState would never reach an end.
             a.Edit(Content(Loader::BERRY_STATES_FILE),
                    [](Json& d) { Named(d["states"], "StrawberryRotten")["_nextState"] = "StrawberryRipe"; });
         },
         Loader::BERRY_STATES_FILE, "StrawberryRotten._nextState", "the state chain never ends"},
        {"a recipe chain with a cycle",
         [](AssetsCopy& a) {
             // The cycle is reported at the recipe whose link closes it.
             a.Edit(Content(Loader::RECIPES_FILE), [](Json& d) {
                 Named(d["recipes"], "CranberryTea")["_nextRecipeToOpen"] = "CherryCompote";
             });
         },
         Loader::RECIPES_FILE, "CranberryTea._nextRecipeToOpen", "the recipe chain has a cycle"},
        {"a product without an item",
         [](AssetsCopy& a) {
             a.Edit(Content(Loader::PRODUCTS_FILE),
                    [](Json& d) { Named(d["products"], "HoneyPack")["_item"] = nullptr; });
         },
         Loader::PRODUCTS_FILE, "HoneyPack._item", "the product has no item"},
        {"a product of a recipe",
         [](AssetsCopy& a) {
             // The name does exist, as a recipe, so this is told apart from the missing item of
             // the case before and gets its own message.
             a.Edit(Content(Loader::PRODUCTS_FILE),
                    [](Json& d) { Named(d["products"], "HoneyPack")["_item"] = "CherryCompote"; });
         },
         Loader::PRODUCTS_FILE, "HoneyPack._item", "is neither an ingredient nor a bush"},
        {"bands that stop before the quota",
         [](AssetsCopy& a) {
             // Cutting the third band to 10 leaves count 11 uncovered, the last count before the
             // quota of 12 is reached. The problem belongs to the bush, though the pacing file was
             // edited, because the quota is the bush's.
             a.Edit(Content(Loader::EMITTING_DELAY_SETTINGS_FILE), [](Json& d) {
                 Named(d["settings"], "BlueberryBushPacing")["_emittingDelaySettings"][2]["count"] = 10;
             });
         },
         Loader::BUSHES_FILE, "BlueberryBush._emittingDelaySettingsSO",
         "collected count 11 of the quota 12 has no band in \"BlueberryBushPacing\""},
        {"a first band of count 0 only",
         [](AssetsCopy& a) {
             a.Edit(Content(Loader::EMITTING_DELAY_SETTINGS_FILE), [](Json& d) {
                 Json& bands = Named(d["settings"], "CherryBushPacing")["_emittingDelaySettings"];
                 // The first band is copied into the new list before the assignment replaces the
                 // list it came from.
                 bands = Json::array({bands[0]});
                 // With the sole remaining band ending at 0, a bush from which nothing has been
                 // collected yet is already without a band.
                 bands[0]["count"] = 0;
             });
         },
         Loader::BUSHES_FILE, "CherryBush._emittingDelaySettingsSO",
         "collected count 0 of the quota 14 has no band"},
        {"a band without a rule for the largest crowd",
         [](AssetsCopy& a) {
             // Without its second rule the band no longer covers 5 berries, while this bush can
             // hold 6. The message names the bush, since the need comes from its limit and not
             // from the pacing alone.
             a.Edit(Content(Loader::EMITTING_DELAY_SETTINGS_FILE), [](Json& d) {
                 Named(d["settings"], "RaspberryBushPacing")["_emittingDelaySettings"][1]["rules"].erase(1);
             });
         },
         Loader::EMITTING_DELAY_SETTINGS_FILE, "RaspberryBushPacing._emittingDelaySettings[1].rules",
         "no rule for 5 berries on the bush (bush \"RaspberryBush\" reaches 6)"},
        {"a band without rules",
         [](AssetsCopy& a) {
             // An empty rule list already fails for an empty bush, hence the 0 in the message.
             a.Edit(Content(Loader::EMITTING_DELAY_SETTINGS_FILE), [](Json& d) {
                 Named(d["settings"], "RaspberryBushPacing")["_emittingDelaySettings"][0]["rules"] =
                     Json::array();
             });
         },
         Loader::EMITTING_DELAY_SETTINGS_FILE, "RaspberryBushPacing._emittingDelaySettings[0].rules",
         "no rule for 0 berries on the bush"},
        {"a delay range upside down",
         [](AssetsCopy& a) {
             // Only the lower bound is raised, which puts it above delayMax; the problem is filed
             // under delayMin.
             a.Edit(Content(Loader::EMITTING_DELAY_SETTINGS_FILE), [](Json& d) {
                 Named(d["settings"],
                       "RaspberryBushPacing")["_emittingDelaySettings"][0]["rules"][0]["delayMin"] = 9;
             });
         },
         Loader::EMITTING_DELAY_SETTINGS_FILE,
         "RaspberryBushPacing._emittingDelaySettings[0].rules[0].delayMin", "0 <= delayMin <= delayMax"},
        {"a quota beyond the bush limits",
         [](AssetsCopy& a) {
             a.Edit(Content(Loader::BUSHES_FILE),
                    [](Json& d) { Named(d["bushes"], "CherryBush")["_berriesCountTotal"] = 60; });
         },
         Loader::BUSHES_FILE, "CherryBush._berriesCountTotal", "must be within 30..50"},
        {"a quota at the int maximum with a band that reaches it",
         [](AssetsCopy& a) {
             // 2147483647 is the largest 32-bit int, so a count can't step past it without
             // overflow. The band is raised to the same value to leave no gap, and what must be
             // reported is the quota's range.
             a.Edit(Content(Loader::BUSHES_FILE),
                    [](Json& d) { Named(d["bushes"], "BlueberryBush")["_berriesCountLevel"] = 2147483647; });
             a.Edit(Content(Loader::EMITTING_DELAY_SETTINGS_FILE), [](Json& d) {
                 Named(d["settings"], "BlueberryBushPacing")["_emittingDelaySettings"][2]["count"] =
                     2147483647;
             });
         },
         Loader::BUSHES_FILE, "BlueberryBush._berriesCountLevel", "must be within 10..30"},
        {"a text key the table lacks",
         [](AssetsCopy& a) {
             // Only the English table loses the key. The problem is expected at the ingredient
             // that uses it, which names the key and the table to mend.
             a.Edit("i18n/en.json", [](Json& d) {
                 Json kept = Json::array();
                 for (const Json& item : d["items"]) {
                     if (item["k"] != "Kiwi") {
                         kept.push_back(item);
                     }
                 }
                 d["items"] = kept;
             });
         },
         Loader::INGREDIENTS_FILE, "Kiwi._title", "text key \"Kiwi\" is missing from i18n/en.json"},
        {"a key that comes twice in the table",
         // Repeated right after the first, so the index does not move when keys are added to the table.
         [](AssetsCopy& a) {
             a.Edit("i18n/en.json",
                    [](Json& d) { d["items"].insert(d["items"].begin() + 1, d["items"][0]); });
         },
         "i18n/en.json", "items[1].k", "comes twice"},
        {"a save key of the wrong length",
         [](AssetsCopy& a) {
             a.Edit(Content(Loader::PLAYER_SETTINGS_FILE), [](Json& d) { d["_securityKey"] = "short"; });
         },
         Loader::PLAYER_SETTINGS_FILE, "PlayerSettings._securityKey",
         "must be 16, 24 or 32 bytes long, not 5"},
        {"a recipe ingredient the game does not list",
         [](AssetsCopy& a) {
             // Taking Lemon off the game's list leaves the recipe pointing at an ingredient the
             // game doesn't know. The recipe is reported, with the position of the entry, and not
             // the shortened list.
             a.Edit(Content(Loader::GAME_SETTINGS_FILE), [](Json& d) {
                 Json kept = Json::array();
                 for (const Json& name : d["_ingredients"]) {
                     if (name != "Lemon") {
                         kept.push_back(name);
                     }
                 }
                 d["_ingredients"] = kept;
             });
         },
         Loader::RECIPES_FILE, "BlueberryLemonade._ingredients[1]._ingredient",
         "\"Lemon\" is not listed in game_settings.json"},
        {"no text table for the game's locale",
         [](AssetsCopy& a) {
             // The one entry that said "en" now says "de", so the table file is still there but no
             // longer found for the game's locale.
             a.Edit(Content(Loader::I18N_DATABASE_FILE),
                    [](Json& d) { d["i18nAssets"][0]["locale"] = "de"; });
         },
         Loader::I18N_DATABASE_FILE, "I18nDatabase.i18nAssets", "no text table for locale \"en\""},
        {"a German text left out",
         [](AssetsCopy& a) {
             // The two tables must hold the same keys. The problem is filed under the table that
             // lacks the text, and the message names the one that has it.
             a.Edit("i18n/de.json", [](Json& d) {
                 auto& items = d["items"];
                 items.erase(std::remove_if(items.begin(), items.end(),
                                            [](const Json& item) { return item["k"] == "shop.title"; }),
                             items.end());
             });
         },
         "i18n/de.json", "items", "no text for key \"shop.title\", which i18n/en.json has"},
        {"a new English text without its German one",
         [](AssetsCopy& a) {
             // The same rule met from the other side: a key added to English alone is a gap in
             // German.
             a.Edit("i18n/en.json", [](Json& d) {
                 d["items"].push_back({{"k", "about.version"}, {"v", "Version {0}"}});
             });
         },
         "i18n/de.json", "items", "no text for key \"about.version\", which i18n/en.json has"},
        {"a German text the English table lacks",
         [](AssetsCopy& a) {
             // The comparison runs both ways, so a key found only in German is a gap in the
             // English table.
             a.Edit("i18n/de.json", [](Json& d) {
                 d["items"].push_back({{"k", "menu.language"}, {"v", "Sprache"}});
             });
         },
         "i18n/en.json", "items", "no text for key \"menu.language\", which i18n/de.json has"},
        {"a listed table that is not there",
         [](AssetsCopy& a) { std::filesystem::remove(a.Root() / "i18n/de.json"); }, "i18n/de.json", "",
         "the file is missing"},
        {"two sequence steps of one ID",
         [](AssetsCopy& a) {
             // The step's own file is edited, but the clash only arises where the settings put the
             // steps together, so the position in that list is reported.
             a.Edit(Content(Loader::TUTORIAL_STEPS_FILE), [](Json& d) {
                 for (Json& step : d["steps"]) {
                     if (step["name"] == "LevelFlower") {
                         step["_declaredId"] = 10;
                     }
                 }
             });
         },
         Loader::TUTORIAL_SETTINGS_FILE, "TutorialSettings.settings[1]",
         "step ID 10 of \"LevelFlower\" is already used"},
        {"an ad load time-out of zero",
         [](AssetsCopy& a) {
             // This case and the next lie outside the two ends of the accepted range, 1 to 600
             // seconds.
             a.Edit(Content(Loader::ADS_SETTINGS_FILE), [](Json& d) { d["_loadTimeoutSeconds"] = 0; });
         },
         Loader::ADS_SETTINGS_FILE, "AdsSettings._loadTimeoutSeconds", "must be at least 1"},
        {"an ad load time-out longer than any player waits",
         [](AssetsCopy& a) {
             a.Edit(Content(Loader::ADS_SETTINGS_FILE), [](Json& d) { d["_loadTimeoutSeconds"] = 3600; });
         },
         Loader::ADS_SETTINGS_FILE, "AdsSettings._loadTimeoutSeconds", "must be at most 600"},
        {"a follow-up missing from the tutorial's steps",
         [](AssetsCopy& a) {
             // The step itself still exists; it is only no longer listed in the settings, so
             // GardenShop would lead to a step the tutorial doesn't have.
             a.Edit(Content(Loader::TUTORIAL_SETTINGS_FILE), [](Json& d) {
                 Json kept = Json::array();
                 for (const Json& event : d["_eventDependentStepsSettings"]) {
                     if (event["step"] != "GardenShopHole") {
                         kept.push_back(event);
                     }
                 }
                 d["_eventDependentStepsSettings"] = kept;
             });
         },
         Loader::TUTORIAL_STEPS_FILE, "GardenShop._nextStep",
         "\"GardenShopHole\" is not among the tutorial settings' steps"},
    };
    for (const Breakage& c : cases) {
        // A fresh copy per case keeps the edits from adding up. It is destroyed at the end of the
        // round, before the next one takes the same folder.
        AssetsCopy assets;
        c.edit(assets);
        const ContentReport report = ContentChecker::CheckFolder(assets.Root());
        // EXPECT lets the remaining cases run after a failure, and the full report is printed to
        // show what was found instead.
        EXPECT_TRUE(HasProblem(report, c.file, c.field, c.message)) << c.what << "\n" << report.Text();
    }
}

// The game keys maps by these lists; a second entry of one key would throw where the map is built.
TEST(ContentChecker, RefusesAKeyListedTwiceWhereTheGameBuildsAMap) {
    // Returns an edit that appends a copy of the list's first entry. The duplicate is therefore
    // the last entry, and the expected index equals the list's former length, so the list must not
    // be empty.
    const auto repeatFirst = [](const char* list) {
        return [list](Json& asset) { asset[list].push_back(asset[list][0]); };
    };
    const std::vector<Breakage> cases = {
        {"a recipe naming one ingredient twice",
         [&](AssetsCopy& a) {
             // CherryCompote has three ingredients, so the repeated Cherry is at index 3.
             a.Edit(Content(Loader::RECIPES_FILE),
                    [&](Json& d) { repeatFirst("_ingredients")(Named(d["recipes"], "CherryCompote")); });
         },
         Loader::RECIPES_FILE, "CherryCompote._ingredients[3]._ingredient", "\"Cherry\" is listed twice"},
        {"a recipe naming one ingredient twice with other amounts",
         [](AssetsCopy& a) {
             a.Edit(Content(Loader::RECIPES_FILE), [](Json& d) {
                 Json& ingredients = Named(d["recipes"], "BlueberryLemonade")["_ingredients"];
                 // The amount differs from the first Lemon entry on purpose: duplicates are told
                 // by the ingredient, not by comparing whole entries.
                 ingredients.push_back({{"_ingredient", "Lemon"}, {"_amount", 7}});
             });
         },
         Loader::RECIPES_FILE, "BlueberryLemonade._ingredients[4]._ingredient", "\"Lemon\" is listed twice"},
        {"a profile holding one ingredient twice",
         [&](AssetsCopy& a) {
             a.Edit(Content(Loader::PLAYER_PROFILES_FILE), [&](Json& d) {
                 repeatFirst("_ingredientsData")(Named(d["profiles"], "DefaultProfile"));
             });
         },
         Loader::PLAYER_PROFILES_FILE, "DefaultProfile._ingredientsData[4]._ingredient", "is listed twice"},
        {"a recipe unlocked twice by default",
         [&](AssetsCopy& a) {
             a.Edit(Content(Loader::PLAYER_PROFILES_FILE),
                    [&](Json& d) { repeatFirst("_defaultRecipes")(Named(d["profiles"], "DefaultProfile")); });
         },
         Loader::PLAYER_PROFILES_FILE, "DefaultProfile._defaultRecipes[1]", "is listed twice"},
        {"a product offered twice",
         [&](AssetsCopy& a) {
             a.Edit(Content(Loader::SHOP_DATABASE_FILE), [&](Json& d) { repeatFirst("_products")(d); });
         },
         Loader::SHOP_DATABASE_FILE, "ShopDatabase._products[56]", "\"SugarPack\" is listed twice"},
    };
    for (const Breakage& c : cases) {
        AssetsCopy assets;
        c.edit(assets);
        const ContentReport report = ContentChecker::CheckFolder(assets.Root());
        EXPECT_TRUE(HasProblem(report, c.file, c.field, c.message)) << c.what << "\n" << report.Text();
    }
}

TEST(ContentChecker, TextTableNestedTooDeepIsReportedNotACrash) {
    AssetsCopy assets;
    // A parser or reader that calls itself for each level could run out of stack on 100,000 nested
    // lists, so the depth must be refused with an ordinary problem.
    std::ofstream(assets.Root() / "i18n/en.json")
        << R"({"items":)" << std::string(100'000, '[') << std::string(100'000, ']') << "}";
    const ContentReport report = ContentChecker::CheckFolder(assets.Root());
    EXPECT_TRUE(HasProblem(report, "i18n/en.json", "", "deeper than 256 levels")) << report.Text();
}

// No double holds 1e400: in any file the checker reads it is a problem of that file, never an abort.
TEST(ContentChecker, ANumberBeyondADoubleIsReportedInEveryFileNotACrash) {
    std::vector<std::string> files;
    // The files are found by walking the assets folder, so a new JSON file joins this test by
    // itself. It must lie under content or i18n, since AssetsCopy holds nothing else.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedAssets())) {
        if (entry.path().extension() == ".json") {
            files.push_back(std::filesystem::relative(entry.path(), ShippedAssets()).string());
        }
    }
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        AssetsCopy assets;
        const std::filesystem::path path = assets.Root() / file;
        std::string text;
        {
            std::ifstream in(path);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The text is edited directly because Edit works on parsed values, and 1e400 can't be one.
        // The new field goes in right after the first brace with a comma behind it, so the file
        // must start with an object that has at least one field.
        text.insert(text.find('{') + 1, R"("x":1e400,)");
        std::ofstream(path) << text;
        // Reports name content files without their folder: content/audio/sounds.json is shown as
        // audio/sounds.json, while i18n/en.json stays as it is.
        const std::string shown = file.rfind("content/", 0) == 0 ? file.substr(8) : file;
        const ContentReport report = GameAssetsChecker::CheckFolder(assets.Root());
        EXPECT_TRUE(HasProblem(report, shown, "", "number overflow")) << file << "\n" << report.Text();
    }
    // The loop used an unknown field; this part puts the same number into a field the game does
    // read. It comes after the loop so that no other copy is alive in the shared folder.
    AssetsCopy price;
    const std::filesystem::path recipes = price.Root() / Content(Loader::RECIPES_FILE);
    std::string text;
    {
        std::ifstream in(recipes);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The search relies on the file's exact spacing, one blank after the colon, and the assertion
    // stops the test if that layout changes.
    const std::size_t at = text.find(R"("_price": )");
    ASSERT_NE(at, std::string::npos);
    // Everything from the key up to the next comma is replaced, so the price must not be the last
    // field of its object.
    text.replace(at, text.find(',', at) - at, R"("_price": 1e400)");
    std::ofstream(recipes) << text;
    const ContentReport report = GameAssetsChecker::CheckFolder(price.Root());
    EXPECT_TRUE(HasProblem(report, Loader::RECIPES_FILE, "", "number overflow")) << report.Text();
}

// The garden's look is read by the game at start-up; what would stop it there is a problem of the check.
TEST(ContentChecker, ReportsEveryProblemOfTheGardensViewSettings) {
    const std::string file = GardenViewSettings::FILE;
    // The text is captured by value, because the returned edit runs later, when the argument is
    // gone.
    const auto write = [](const std::string& text) {
        return
            [text](AssetsCopy& a) { std::ofstream(a.Root() / "content" / GardenViewSettings::FILE) << text; };
    };
    const std::vector<Breakage> cases = {
        {"a missing file",
         [](AssetsCopy& a) { std::filesystem::remove(a.Root() / "content" / GardenViewSettings::FILE); },
         file, "", "the file is missing"},
        {"an empty file", write(""), file, "", "is not JSON"},
        {"a damaged file", write(R"({"ground":)"), file, "", "is not JSON"},
        {"a list instead of an object", write("[]"), file, "", "must hold one JSON object"},
        {"a ground without its width",
         [](AssetsCopy& a) {
             a.Edit(Content(GardenViewSettings::FILE), [](Json& d) { d["ground"].erase("width"); });
         },
         file, "ground.width", "is missing"},
        {"a colour beyond 1",
         [](AssetsCopy& a) {
             // One component is out of range, but the problem names the colour as a whole, without
             // an index.
             a.Edit(Content(GardenViewSettings::FILE), [](Json& d) { d["camera"]["sky"][0] = 2.0; });
         },
         file, "camera.sky", "between 0 and 1"},
        {"a bush look's height beyond a float",
         [](AssetsCopy& a) {
             // 1e300 is a valid double, so it gets through parsing, but it is beyond the largest
             // float, about 3.4e38. It is reported with the same message as a height that isn't
             // positive.
             a.Edit(Content(GardenViewSettings::FILE), [](Json& d) { d["bushLooks"][1]["height"] = 1e300; });
         },
         file, "bushLooks[1].height", "greater than 0"},
        {"no slots",
         [](AssetsCopy& a) {
             a.Edit(Content(GardenViewSettings::FILE), [](Json& d) { d["slots"] = Json::array(); });
         },
         file, "slots", "non-empty list"},
    };
    for (const Breakage& c : cases) {
        AssetsCopy assets;
        c.edit(assets);
        const ContentReport report = GameAssetsChecker::CheckFolder(assets.Root());
        EXPECT_TRUE(HasProblem(report, c.file, c.field, c.message)) << c.what << "\n" << report.Text();
    }
    AssetsCopy both;
    both.Edit(Content(GardenViewSettings::FILE), [](Json& d) {
        d["ground"]["depth"] = -1;
        // Text in place of a number is reported with the message for a bad number, and the
        // negative depth before it must not keep this field from being checked.
        d["camera"]["pitch"] = "steep";
    });
    const ContentReport report = GameAssetsChecker::CheckFolder(both.Root());
    EXPECT_TRUE(HasProblem(report, file, "ground.depth", "greater than 0")) << report.Text();
    EXPECT_TRUE(HasProblem(report, file, "camera.pitch", "greater than 0")) << report.Text();
}

TEST(ContentChecker, ReportsEveryProblemNotOnlyTheFirst) {
    AssetsCopy assets;
    // The two quotas miss the range on different sides, 60 above it and 20 below, and both bushes
    // must appear in a single report.
    assets.Edit(Content(Loader::BUSHES_FILE), [](Json& d) {
        Named(d["bushes"], "CherryBush")["_berriesCountTotal"] = 60;
        Named(d["bushes"], "RaspberryBush")["_berriesCountTotal"] = 20;
    });
    const ContentReport report = ContentChecker::CheckFolder(assets.Root());
    EXPECT_TRUE(HasProblem(report, Loader::BUSHES_FILE, "CherryBush._berriesCountTotal", "30..50"));
    EXPECT_TRUE(HasProblem(report, Loader::BUSHES_FILE, "RaspberryBush._berriesCountTotal", "30..50"));
}

TEST(ContentChecker, NeverPrintsTheSaveKey) {
    AssetsCopy assets;
    assets.Edit(Content(Loader::PLAYER_SETTINGS_FILE),
                [](Json& d) { d["_securityKey"] = "secret-but-wrong"; });
    const ContentReport report = ContentChecker::CheckFolder(assets.Root());
    EXPECT_EQ(report.Text().find("secret-but-wrong"), std::string::npos);
}

struct ToolCase {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    std::string outFragment;
    std::string errFragment;
};

// The exit codes are a contract for scripts: 0 for sound content, help and version, 1 for content
// with problems, 2 for a command line that can't be understood.
TEST(ContentTool, ExitCodesTellSoundBrokenAndBadCommandLines) {
    // All cases share this copy, so it is made before the table, which stores its path, and lives
    // until the loop is done.
    AssetsCopy broken;
    broken.Edit(Content(Loader::GAME_SETTINGS_FILE), [](Json& d) { d["_ingredients"].push_back("Cherry"); });
    const std::vector<ToolCase> cases = {
        {"shipped content by default", {"check"}, 0, "ok: ", ""},
        {"shipped content by folder", {"check", ShippedAssets().string()}, 0, "ok: ", ""},
        {"broken content, its problems on stderr",
         {"check", broken.Root().string()},
         1,
         "",
         "GameSettings._ingredients[38]"},
        {"version", {"--version"}, 0, "orvanta-content ", ""},
        {"unknown flag", {"check", "--fast"}, 2, "", "--fast"},
        {"no subcommand", {}, 2, "", "subcommand"},
        {"unknown subcommand", {"fix"}, 2, "", "unknown command \"fix\""},
        {"help", {"--help"}, 0, "check", ""},
        {"help lists the bush preview", {"--help"}, 0, "bush", ""},
        {"bush help", {"bush", "--help"}, 0, "PREVIEW", ""},
        {"bush without its arguments", {"bush"}, 2, "", "orvanta-content: bush: BUSHID"},
        {"bush with an unknown flag", {"bush", "CherryBush", "out.png", "--fast"}, 2, "", "--fast"},
    };
    for (const ToolCase& c : cases) {
        // The tool writes to streams passed in, so it runs inside the test process and its normal
        // and error output can be checked apart.
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ContentTool::Run(c.args, out, err), c.exitCode) << c.what << "\n" << out.str() << err.str();
        EXPECT_NE(out.str().find(c.outFragment), std::string::npos) << c.what << "\n" << out.str();
        EXPECT_NE(err.str().find(c.errFragment), std::string::npos) << c.what << "\n" << err.str();
    }
}

} // namespace
} // namespace ov::main::test
