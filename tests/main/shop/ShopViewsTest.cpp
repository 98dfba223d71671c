/*
 * Creates shop products through ProductViewFactory from real loaded content and checks where they
 * land, what they show and what a click does. The fixture builds the shop and warning windows,
 * then hands the templates and the view factory to a ProductViewFactory component. Create turns
 * the callback-style creation into a plain return value. The locked case swaps one template in
 * that factory to get a different view for the same product.
 */
#include "main/shop/LockedItemView.h"
#include "main/shop/ProductViewFactory.h"
#include "main/shop/ShopView.h"
#include "main/shop/ShopWindows.h"
#include "main/windows/WarningView.h"
#include "main/windows/WarningWindow.h"

#include "main/content/ContentTestSupport.h"
#include "main/recipes/EconomyWindowScene.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

class ShopViewsTest : public EconomyWindowScene {
protected:
    // Members are initialised before this body runs, so the content is already loaded when the two
    // products are looked up. The templates must be built before they are assigned to the product
    // factory.
    ShopViewsTest() {
        templates = ShopWindows::Build(*canvas, pictures, *factory);
        warning = &WarningWindow::Build(*canvas, *pictures, *factory);
        productViews = &engine->CreateObject("Products").AddComponent<ProductViewFactory>();
        productViews->metaViewFactory = factory;
        productViews->templates = templates;
        sugarPack = FindAsset(content.products, "SugarPack");
        seedling = FindAsset(content.products, "BlueberryBushSeedling");
    }

    // The result is read as soon as CreateAsync returns, so this depends on the callback running
    // within the call; no frames are run to wait for it.
    std::shared_ptr<adapter::IProductView> Create(const std::shared_ptr<data::IProductEntity>& product) {
        std::shared_ptr<adapter::IProductView> made;
        productViews->CreateAsync(product,
                                  common::Action<std::shared_ptr<adapter::IProductView>>::From(
                                      [&made](std::shared_ptr<adapter::IProductView> view) { made = view; }));
        return made;
    }

    GameContent content = ContentLoader(ContentFiles().Source()).Load();
    std::map<std::string, ProductViewFactory::Template> templates;
    WarningView* warning = nullptr;
    ProductViewFactory* productViews = nullptr;
    std::shared_ptr<ProductSO> sugarPack;
    std::shared_ptr<ProductSO> seedling;
};

TEST_F(ShopViewsTest, ProductsGoToTheirListNamedByContentWithTitleQuantityAndPrice) {
    const auto sugar = Create(sugarPack);
    const auto bush = Create(seedling);
    const auto shop = factory->GetView<ShopView>();
    auto& sugarItem = dynamic_cast<ProductView&>(*sugar);
    EXPECT_EQ(sugarItem.gameObject().Name(), "Product.SugarPack");
    EXPECT_EQ(sugarItem.transform().Parent(), shop->ingredientsContainer);
    EXPECT_EQ(dynamic_cast<ProductView&>(*bush).transform().Parent(), shop->bushesContainer);
    // The seedling gets its own view type as well as its own container.
    EXPECT_NE(dynamic_cast<BushProductView*>(bush.get()), nullptr);
    // The title is a key, shown in the table's words.
    sugar->UpdateData("Sugar", 12, 100, sugarPack->Icon());
    EXPECT_EQ(sugarItem.titleField->GetText(), "[Sugar] x 100");
    sugarItem.SetDataSource(
        std::make_shared<TableTexts>(std::map<std::string, std::string>{{"Sugar", "Zucker"}}));
    // The title is composed again from the key and the quantity: with the new table "Sugar" and
    // 100 give "Zucker x 100", while the price 12 stays in its own field.
    sugar->UpdateData("Sugar", 12, 100, sugarPack->Icon());
    EXPECT_EQ(sugarItem.titleField->GetText(), "Zucker x 100");
    EXPECT_EQ(sugarItem.priceField->GetText(), "12");
}

TEST_F(ShopViewsTest, ALockedProductWarnsNotReadyAndNeverReachesItsClickAction) {
    // Templates are looked up by the product's meta view, so replacing this entry makes the
    // factory build a locked item for the sugar pack. The fixture's own map is left as it was.
    productViews->templates[*sugarPack->MetaView()] = templates.at(ShopWindows::LOCKED_TEMPLATE);
    const auto locked = Create(sugarPack);
    ASSERT_NE(dynamic_cast<LockedItemView*>(locked.get()), nullptr);
    int opened = 0;
    locked->SetOnClick(common::Action<>::From([&opened] { ++opened; }));
    locked->UpdateData("Sugar", 12, 100, nullptr);
    locked->Click();
    // The action is set as for a normal product, yet the click leads to the warning instead.
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(warning->IsHidden());
    EXPECT_EQ(warning->GetParts().message->GetText(), "[warning.notready.message]");
}

} // namespace
} // namespace ov::main::test
