/*
 * Runs the shipped content, and broken copies of it, through the loader and checks the assets or
 * problems that come out. Loading has two forms: one fills a ContentReport and still returns
 * content, the other throws ContentError when there are problems. A test that breaks something
 * edits an in-memory ContentFiles, then loads from it, so the edit must come before the load.
 * Since each test builds its own ContentFiles, no breakage reaches another test.
 */
#include "ContentTestSupport.h"

#include <set>

namespace ov::main::test {
namespace {

using Loader = ContentLoader;

TEST(ContentLoader, ShippedContentLoadsWithoutProblems) {
    ContentFiles files;
    ContentReport report;
    files.Load(report);
    EXPECT_TRUE(report.Empty()) << report.Text();
}

TEST(ContentLoader, ReferencesResolveToTheNamedAssets) {
    const GameContent content = ContentLoader(ContentFiles().Source()).Load();

    const auto bush = FindAsset(content.bushes, "CherryBush");
    // Comparing shared pointers compares addresses, so the bush must hold the very object that
    // stands in content.berries; an equal copy would fail.
    EXPECT_EQ(bush->DependentEntity(), FindAsset(content.berries, "Cherry"));
    EXPECT_EQ(bush->EmittingDelaySettings(), FindAsset(content.emittingDelaySettings, "CherryBushPacing"));

    const auto berry = FindAsset(content.berries, "Cherry");
    std::vector<data::BerryStateType> chain;
    // Walks the links until a state has no successor. The collected types must match in order as
    // well as in number.
    for (auto state = berry->InitialState(); state != nullptr; state = state->NextState()) {
        chain.push_back(state->StateType());
    }
    EXPECT_EQ(chain,
              (std::vector<data::BerryStateType>{data::BerryStateType::FLOWER, data::BerryStateType::READY,
                                                 data::BerryStateType::ROTTEN}));
    EXPECT_TRUE(berry->InitialState()->NextState()->IsValid());

    const auto lemonade = FindAsset(content.recipes, "BlueberryLemonade");
    // Stops the test here when the list is empty, because the next lines index its first element.
    ASSERT_FALSE(lemonade->Ingredients().empty());
    EXPECT_EQ(lemonade->Ingredients()[0]->Ingredient(), FindAsset(content.berries, "Blueberry"));
    EXPECT_EQ(lemonade->Ingredients()[0]->Amount(), 5);

    const auto product = FindAsset(content.products, "SugarPack");
    EXPECT_EQ(product->Item(), FindAsset(content.ingredients, "Sugar"));
    EXPECT_EQ(product->QuantityFormat(), "quantity.format.gram");

    EXPECT_EQ(content.playerSettings->DefaultPlayerProfile(), FindAsset(content.profiles, "DefaultProfile"));
    EXPECT_EQ(content.i18nDatabase->GetI18nAsset("en"), "i18n/en.json");
    // A language without an entry yields no value; it does not fall back to the English file.
    EXPECT_EQ(content.i18nDatabase->GetI18nAsset("fr"), std::nullopt);
}

TEST(ContentLoader, ShippedContentCoversTheWholeGame) {
    const GameContent content = ContentLoader(ContentFiles().Source()).Load();
    const auto& settings = *content.gameSettings;

    EXPECT_EQ(settings.Berries().size(), 8u);
    // Berries are ingredients too but stand in a list of their own, so both lists are added: 38 +
    // 8 = 46.
    EXPECT_EQ(settings.Ingredients().size() + settings.Berries().size(), 46u)
        << "every IngredientTypeID but NULL";
    // Several bushes may share a type. The set counts each type once, so 10 means ten different
    // types and not ten bushes.
    std::set<data::BushTypeID> bushTypes;
    for (const auto& bush : settings.BushList()) {
        bushTypes.insert(bush->BushType());
    }
    EXPECT_EQ(bushTypes.size(), 10u) << "every BushTypeID but NULL";

    int chainLength = 0;
    // Remembers the visited recipes by address. A repeated one makes the insert fail and the
    // assertion leaves the test, so a chain with a cycle fails instead of looping forever.
    std::set<const RecipeSO*> seen;
    // Starts at the first recipe of the list and follows the links only, so recipes that the chain
    // does not reach are not counted.
    for (auto recipe = settings.RecipeList().front(); recipe != nullptr; recipe = recipe->NextRecipe()) {
        ASSERT_TRUE(seen.insert(recipe.get()).second);
        ++chainLength;
    }
    EXPECT_GE(chainLength, 12);

    bool ingredientProduct = false;
    bool bushProduct = false;
    for (const auto& product : content.shopDatabase->ProductList()) {
        // The item's kind is told by which interface the cast finds. The flags are or-ed together,
        // so one product of each kind anywhere in the list is enough.
        ingredientProduct |= std::dynamic_pointer_cast<data::IIngredientEntity>(product->Item()) != nullptr;
        bushProduct |= std::dynamic_pointer_cast<data::IBushEntity>(product->Item()) != nullptr;
    }
    EXPECT_TRUE(ingredientProduct);
    EXPECT_TRUE(bushProduct);

    const auto profile = FindAsset(content.profiles, "DefaultProfile");
    EXPECT_EQ(profile->DefaultBush()->BushType(), data::BushTypeID::BLUE0);
    EXPECT_EQ(content.playerSettings->SecurityKey().size(), 32u);
    // Compares the two counts only; it does not tell which steps the settings hold.
    EXPECT_EQ(content.tutorialSettings->Steps().Count(), content.tutorialSteps.size());
}

// One way to break the content and the problem it must cause. `edit` is applied to a fresh copy of
// the files; `file` and `field` must match the reported problem exactly, while `message` needs to
// be only a part of the reported text.
struct LoadBreakage {
    const char* what;
    std::function<void(ContentFiles&)> edit;
    std::string file;
    std::string field;
    std::string message;
};

TEST(ContentLoader, EveryLoadingProblemNamesItsFileAndField) {
    const std::vector<LoadBreakage> cases = {
        {"reference to nothing",
         [](ContentFiles& f) {
             // The expected field is the asset's name, a dot and the JSON key, here
             // Cherry._initialState.
             f.Edit(Loader::BERRIES_FILE,
                    [](auto& d) { Named(d["berries"], "Cherry")["_initialState"] = "Nope"; });
         },
         Loader::BERRIES_FILE, "Cherry._initialState", "no berry state named \"Nope\""},
        {"reference to the wrong kind",
         [](ContentFiles& f) {
             // Sugar does exist, but as an ingredient. The loader must therefore name both the
             // kind it found and the kind it wanted, instead of saying that nothing has this name.
             f.Edit(Loader::BUSHES_FILE,
                    [](auto& d) { Named(d["bushes"], "CherryBush")["_berryType"] = "Sugar"; });
         },
         Loader::BUSHES_FILE, "CherryBush._berryType", "\"Sugar\" is an ingredient, not a berry"},
        {"missing field",
         [](ContentFiles& f) {
             f.Edit(Loader::RECIPES_FILE,
                    [](auto& d) { Named(d["recipes"], "CherryCompote").erase("_price"); });
         },
         Loader::RECIPES_FILE, "CherryCompote._price", "is missing"},
        {"wrong type",
         [](ContentFiles& f) {
             f.Edit(Loader::BUSHES_FILE,
                    [](auto& d) { Named(d["bushes"], "CherryBush")["_berriesCountLevel"] = "many"; });
         },
         Loader::BUSHES_FILE, "CherryBush._berriesCountLevel", "must be a whole number"},
        {"whole number past the int64 range",
         [](ContentFiles& f) {
             // The value is 2^64 - 1, which the JSON library keeps as an unsigned number. The
             // int64 maximum is 9223372036854775807, so a plain conversion would turn the price
             // into -1 instead of reporting it.
             f.Edit(Loader::RECIPES_FILE, [](auto& d) {
                 Named(d["recipes"], "CherryCompote")["_price"] = 18446744073709551615ULL;
             });
         },
         Loader::RECIPES_FILE, "CherryCompote._price", "must be a whole number, not 18446744073709551615"},
        {"unknown enumerator",
         [](ContentFiles& f) {
             f.Edit(Loader::INGREDIENTS_FILE,
                    [](auto& d) { Named(d["ingredients"], "Sugar")["_entityId"] = "SALT"; });
         },
         Loader::INGREDIENTS_FILE, "Sugar._entityId", "\"SALT\" is not a known value"},
        {"typing mistake in a field name",
         [](ContentFiles& f) {
             // The key is added beside the asset's own fields, so no field goes missing and the
             // unknown key itself is what must be reported.
             f.Edit(Loader::PRODUCTS_FILE,
                    [](auto& d) { Named(d["products"], "SugarPack")["_goldprice"] = 3; });
         },
         Loader::PRODUCTS_FILE, "SugarPack._goldprice", "is not a field of this asset"},
        {"pacing rule field",
         [](ContentFiles& f) {
             // Inside nested lists the reported path carries zero-based indexes: this removes
             // delayMax from the first rule of the second entry, hence [1].rules[0].
             f.Edit(Loader::EMITTING_DELAY_SETTINGS_FILE, [](auto& d) {
                 Named(d["settings"], "CherryBushPacing")["_emittingDelaySettings"][1]["rules"][0].erase(
                     "delayMax");
             });
         },
         Loader::EMITTING_DELAY_SETTINGS_FILE, "CherryBushPacing._emittingDelaySettings[1].rules[0].delayMax",
         "is missing"},
        {"two assets of one name",
         [](ContentFiles& f) {
             // The edit is in the ingredients file, yet the problem is expected in the berries
             // file. The ingredient takes the name first, and the berry that comes later with the
             // same name is the one reported. Changing the order in which kinds claim their names
             // would move this problem to another file.
             f.Edit(Loader::INGREDIENTS_FILE,
                    [](auto& d) { Named(d["ingredients"], "Banana")["name"] = "Cherry"; });
         },
         Loader::BERRIES_FILE, "Cherry", "already used by an ingredient in ingredients.json"},
        {"missing file", [](ContentFiles& f) { f.Remove(Loader::RECIPES_FILE); }, Loader::RECIPES_FILE, "",
         "the file is missing"},
        {"not JSON", [](ContentFiles& f) { f.Replace(Loader::SHOP_DATABASE_FILE, "{\"name\": "); },
         Loader::SHOP_DATABASE_FILE, "", "is not JSON"},
        {"nested too deep",
         [](ContentFiles& f) {
             // Replace stores the text as it is, whereas Edit would have to parse it first. The
             // object and 100,000 arrays make 100,001 levels against the limit of 256.
             f.Replace(Loader::BERRIES_FILE,
                       R"({"berries":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
         },
         Loader::BERRIES_FILE, "", "deeper than 256 levels"},
        {"state chain that comes back",
         [](ContentFiles& f) {
             // Points the last state back to the first. The problem belongs to the field that
             // closes the loop, CherryRotten._nextState, and its message names the state that is
             // reached again.
             f.Edit(Loader::BERRY_STATES_FILE,
                    [](auto& d) { Named(d["states"], "CherryRotten")["_nextState"] = "CherryFlower"; });
         },
         Loader::BERRY_STATES_FILE, "CherryRotten._nextState",
         "the state chain never ends: it comes back to \"CherryFlower\""},
        {"recipe chain that comes back",
         [](ContentFiles& f) {
             f.Edit(Loader::RECIPES_FILE, [](auto& d) {
                 Named(d["recipes"], "ForestBerryFeast")["_nextRecipeToOpen"] = "BlueberryLemonade";
             });
         },
         Loader::RECIPES_FILE, "ForestBerryFeast._nextRecipeToOpen",
         "the recipe chain has a cycle: it comes back to \"BlueberryLemonade\""},
    };
    for (const LoadBreakage& c : cases) {
        // New files and a new report for every case, so that breakages do not add up and one case
        // cannot satisfy the expectation of another.
        ContentFiles files;
        c.edit(files);
        ContentReport report;
        files.Load(report);
        EXPECT_TRUE(HasProblem(report, c.file, c.field, c.message)) << c.what << "\n" << report.Text();
        // The same broken files must also make the throwing form of Load fail, so both forms agree
        // on what counts as a problem.
        EXPECT_THROW(ContentLoader(files.Source()).Load(), ContentError) << c.what;
    }
}

TEST(ContentLoader, StrictLoadListsFileAndFieldInItsMessage) {
    ContentFiles files;
    files.Edit(Loader::BERRIES_FILE,
               [](auto& d) { Named(d["berries"], "Cherry")["_initialState"] = "Nope"; });
    try {
        ContentLoader(files.Source()).Load();
        // Without this line a load that does not throw would skip the catch block and the test
        // would pass unnoticed.
        FAIL() << "loading broken content must throw";
    } catch (const ContentError& error) {
        // The message joins file, field and problem text with a colon and a space between them.
        EXPECT_NE(std::string(error.what()).find("berries.json: Cherry._initialState: no berry state named"),
                  std::string::npos)
            << error.what();
        // One bad reference must give exactly one problem, without follow-up problems caused by
        // the unresolved state.
        EXPECT_EQ(error.Problems().size(), 1u);
    }
}

TEST(ContentLoader, ChainThatComesBackIsCutSoItEnds) {
    ContentFiles files;
    files.Edit(Loader::BERRY_STATES_FILE,
               [](auto& d) { Named(d["states"], "CherryRotten")["_nextState"] = "CherryFlower"; });
    ContentReport report;
    // The reporting form returns content even though the chain is broken, so that content must be
    // fit to walk.
    const GameContent content = files.Load(report);
    int states = 0;
    for (auto state = FindAsset(content.berries, "Cherry")->InitialState(); state != nullptr;
         state = state->NextState()) {
        // The limit turns a chain that was not cut into a failed test instead of an endless loop.
        ASSERT_LT(++states, 10);
    }
    // Flower, ready and rotten remain; only the link from rotten back to flower is dropped.
    EXPECT_EQ(states, 3);
}

TEST(ContentLoader, LifeTimeIsDrawnWithinTheStateBounds) {
    const GameContent content = ContentLoader(ContentFiles().Source()).Load();
    const auto state = FindAsset(content.berryStates, "CherryRipe");
    // Reads the value 50 times because a single one inside the bounds proves little if calls may
    // differ. Both bounds are inclusive.
    for (int i = 0; i < 50; ++i) {
        const float lifeTime = state->LifeTime();
        EXPECT_GE(lifeTime, state->LifeTimeMin());
        EXPECT_LE(lifeTime, state->LifeTimeMax());
    }
}

} // namespace
} // namespace ov::main::test
