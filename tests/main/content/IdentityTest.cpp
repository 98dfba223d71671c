/*
 * Checks the text and numeric identities of content assets, and some accessors of bushes, berries
 * and icon holders. Most tests load the shipped files, at times with an added product called
 * Probe, and then query assets by name. Others build a bare asset directly to see how it behaves
 * with nothing loaded into it.
 */
#include "ContentTestSupport.h"

#include "engine/core/EngineLog.h"
#include "util/hash/HashUtil.h"

namespace ov::main::test {
namespace {

// A null `edit` means the shipped files are used unchanged. `entityID` is run on the content after
// loading and its result compared with `expected`.
struct IdentityCase {
    const char* what;
    std::function<void(ContentFiles&)> edit;
    std::function<int(const GameContent&)> entityID;
    int expected;
};

// Adds a product of `quantity` units of `item` named "Probe".
void AddProduct(ContentFiles& files, const std::string& item, int quantity) {
    files.Edit(ContentLoader::PRODUCTS_FILE, [&](nlohmann::json& d) {
        // Copies an existing product so that the probe has the other fields a product needs; only
        // name, item and quantity are then replaced.
        nlohmann::json probe = d["products"][0];
        probe["name"] = "Probe";
        probe["_item"] = item;
        probe["_quantity"] = quantity;
        d["products"].push_back(probe);
    });
}

// The case table is built before there is any content, so this returns a function that finds the
// asset later. The member pointer selects the list, and the name is captured by copy because the
// function outlives the call.
template <typename T>
std::function<int(const GameContent&)> IdOf(std::vector<std::shared_ptr<T>> GameContent::*list,
                                            std::string name) {
    return [list, name](const GameContent& content) { return FindAsset(content.*list, name)->EntityID(); };
}

TEST(ContentIdentity, EntityIDsFollowTheTextIdentityOfEachAssetClass) {
    // The product numbers are the item's number, then 30, then the quantity: 5 blueberries give
    // 201, 30, 5 = 201305, and 12 bushes give 101, 30, 12 = 1013012. A profile named by a word has
    // no digits to use, so the hash of its name is expected.
    const std::vector<IdentityCase> cases = {
        {"ingredient STRAWBE", nullptr, IdOf(&GameContent::berries, "Strawberry"), 2048},
        {"berry BLUBE", nullptr, IdOf(&GameContent::berries, "Blueberry"), 201},
        {"ingredient SUGAR", nullptr, IdOf(&GameContent::ingredients, "Sugar"), 2010},
        {"bush BLUE0", nullptr, IdOf(&GameContent::bushes, "BlueberryBush"), 101},
        {"bush BLUE1", nullptr, IdOf(&GameContent::bushes, "TallBlueberryBush"), 1010},
        {"bush CRAN1", nullptr, IdOf(&GameContent::bushes, "WildCranberryBush"), 1030},
        {"recipe 1", nullptr, IdOf(&GameContent::recipes, "BlueberryLemonade"), 251},
        {"recipe 3", nullptr, IdOf(&GameContent::recipes, "CranberryTea"), 253},
        {"5 blueberries", [](ContentFiles& f) { AddProduct(f, "Blueberry", 5); },
         IdOf(&GameContent::products, "Probe"), 201305},
        {"12 bushes BLUE0", [](ContentFiles& f) { AddProduct(f, "BlueberryBush", 12); },
         IdOf(&GameContent::products, "Probe"), 1013012},
        {"profile named by a word", nullptr, IdOf(&GameContent::profiles, "DefaultProfile"),
         util::HashUtil::GetStringHash("DefaultProfile")},
    };
    for (const IdentityCase& c : cases) {
        ContentFiles files;
        // Calling an empty std::function would throw, so cases without an edit skip this.
        if (c.edit) {
            c.edit(files);
        }
        ContentReport report;
        const GameContent content = files.Load(report);
        EXPECT_EQ(c.entityID(content), c.expected) << c.what;
    }
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the case table's std::function copies, not a leak

TEST(ContentIdentity, HashedIdentityStaysTheSameOnEveryRead) {
    ContentFiles files;
    ContentReport report;
    const GameContent content = files.Load(report);
    const auto profile = FindAsset(content.profiles, "DefaultProfile");
    // The two calls are compared with each other, so an identity that changed between reads would
    // fail here.
    EXPECT_EQ(profile->EntityID(), profile->EntityID());
    EXPECT_EQ(profile->GetStringID(), "DefaultProfile");
}

TEST(ContentIdentity, ProductWithoutItemStillGetsAnIdentityAfterAnErrorLine) {
    ProductSO product("Loose");
    // The capture must exist before GetStringID() is called, since that call writes the error
    // line.
    engine::LogCapture log;
    // With no item and no quantity set, only the 30 and a 0 remain.
    EXPECT_EQ(product.GetStringID(), "300");
    // Counted before EntityID() is called, so the single line comes from GetStringID() alone.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR, "Loose"), 1u);
    EXPECT_EQ(product.EntityID(), 300);
}

TEST(ContentIdentity, ProductCachesItsIdentityOnceLoaded) {
    ContentFiles files;
    AddProduct(files, "Blueberry", 5);
    ContentReport report;
    const GameContent content = files.Load(report);
    const auto product = FindAsset(content.products, "Probe");
    // The identity is not read between loading and this change. Still getting the blueberry's
    // 201305 below, and not one for Cherry, means that it was fixed during the load.
    product->SetItem(FindAsset(content.berries, "Cherry"));
    EXPECT_EQ(product->GetStringID(), "201305");
}

TEST(ContentIdentity, BushCountsReferencesAndAuthorTools) {
    ContentFiles files;
    ContentReport report;
    const GameContent content = files.Load(report);
    const auto bush = FindAsset(content.bushes, "BlueberryBush");
    EXPECT_EQ(bush->BerriesCountToRestore(), bush->BerriesCountTotal());
    // A bush has no asset for CONSTRUCTOR and separate ones for the core and meta prefabs, whereas
    // the berry below answers all three types with the same path.
    EXPECT_EQ(bush->GetAssetReference(data::AssetReferenceType::CONSTRUCTOR), std::nullopt);
    EXPECT_EQ(bush->GetAssetReference(data::AssetReferenceType::CORE_PREFAB), "core/blueberrybush");
    EXPECT_EQ(bush->GetAssetReference(data::AssetReferenceType::META_PREFAB), "meta/blueberrybush");

    const auto berry = FindAsset(content.berries, "Blueberry");
    for (auto type : {data::AssetReferenceType::CORE_PREFAB, data::AssetReferenceType::META_PREFAB,
                      data::AssetReferenceType::CONSTRUCTOR}) {
        EXPECT_EQ(berry->GetAssetReference(type), "core/berry_blueberry");
    }

    bush->SetDependentEntity(nullptr);
    EXPECT_EQ(bush->DependentEntity(), nullptr);
    // The berry is put back before the title is generated, because the expected title starts with
    // the berry's name.
    bush->SetDependentEntity(berry);
    bush->GenerateTitle();
    EXPECT_EQ(bush->Title(), "Blueberry bush");

    // Started just before the reset, so lines logged earlier in the test are not counted.
    engine::LogCapture log;
    bush->ResetEntityID();
    EXPECT_EQ(log.Count(engine::LogLevel::INFO, "String = 101"), 1u);
}

TEST(ContentIdentity, BushWithoutEmissionSettingsFailsWhenTheyAreRead) {
    BushSmallSO bush("Bare");
    // A bush can be built without emission settings; the error comes only when they are asked for.
    EXPECT_THROW(bush.DelaySettings(), std::logic_error);
}

TEST(ContentIdentity, IconHolderAnswersOnlyForItsPictureType) {
    const SimpleIconHolder withPicture("icons/a.png");
    // Ends the test on null, because the next line dereferences the sprite.
    ASSERT_NE(withPicture.GetIcon<SpriteReference>(), nullptr);
    EXPECT_EQ(withPicture.GetIcon<SpriteReference>()->key, "icons/a.png");
    // Asking for a type the holder does not store gives null instead of an exception, so callers
    // have to check the result.
    EXPECT_EQ(withPicture.GetIcon<std::string>(), nullptr);
    EXPECT_EQ(SimpleIconHolder("").GetIcon<SpriteReference>(), nullptr);
}

} // namespace
} // namespace ov::main::test
