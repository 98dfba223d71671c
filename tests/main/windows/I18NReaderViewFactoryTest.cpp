/*
 * Exercises a factory that finds registered windows by type and fills their lists with item views,
 * inside a headless scene. The fixture registers four windows and sets four item templates; the
 * tests then ask for windows or items and check the returned pointer, the children of a container
 * or the number of template calls. Registration order matters, because a lookup returns the first
 * view that matches. The counter of template calls is what tells a newly built item from a reused
 * one.
 */
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/FullScreenView.h"
#include "main/windows/ItemContainers.h"
#include "main/windows/ModalWindowView.h"
#include "main/windows/WarningView.h"
#include "main/windows/WindowTestScene.h"

#include "data/entity/IBerryEntity.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

// Joins the text-reading component to the interface that the factory returns, so a test can cast
// an item to either side.
class ItemView : public I18nReaderView, public virtual adapter::IView {};

// Keeps two separate lists, so a test can tell where an item was put. Both pointers are null until
// the fixture sets them, which has to happen before an item is requested.
class StorageWindow : public FullScreenView, public IStorageItemContainers {
public:
    engine::Transform* IngredientsContainer() const override { return ingredients; }
    engine::Transform* BerriesContainer() const override { return berries; }
    engine::Transform* ingredients = nullptr;
    engine::Transform* berries = nullptr;
};

class RecipeCardWindow : public FullScreenView, public IRecipeItemContainer {
public:
    engine::Transform* IngredientsContainer() const override { return ingredients; }
    engine::Transform* ingredients = nullptr;
};

class Ingredient : public data::IIngredientEntity {
public:
    int EntityID() const override { return 201; }
};

// Goes through the same factory call as Ingredient. The added IBerryEntity base and the id set it
// apart, and its items are expected in the berry list.
class Berry : public data::IIngredientEntity, public data::IBerryEntity {
public:
    int EntityID() const override { return 1; }
    std::shared_ptr<data::IBerryStateEntity> InitialState() const override { return nullptr; }
};

class I18NReaderViewFactoryTest : public WindowScene {
protected:
    I18NReaderViewFactoryTest() {
        auto& controller = engine->CreateObject("MetaController");
        factory = &controller.AddComponent<I18NReaderViewFactory>();
        factory->SetDataSource(texts);
        auto& storageObject = engine->CreateObject("Storage");
        storage = &storageObject.AddComponent<StorageWindow>();
        storage->ingredients = &Child(storageObject, "Ingredients").transform();
        storage->berries = &Child(storageObject, "Berries").transform();
        auto& cardObject = engine->CreateObject("RecipeCard");
        card = &cardObject.AddComponent<RecipeCardWindow>();
        card->ingredients = &Child(cardObject, "Ingredients").transform();
        firstWarning = &MakeWarning("Warning");
        secondWarning = &MakeWarning("OtherWarning");
        // The order decides lookups: firstWarning comes before secondWarning, and storage is the
        // first of the two full-screen windows. The explicit vector type gives the different
        // window pointers a common base.
        for (I18nReaderView* view :
             std::vector<I18nReaderView*>{storage, card, firstWarning, secondWarning}) {
            factory->AddView(*view);
        }
        // Ingredients and berries have a template each for owned items but share the inactive one
        // for items that are not owned.
        factory->ingredientStorageItemViewPrefab = Template("ingredient");
        factory->berryStorageItemViewPrefab = Template("berry");
        factory->inactiveIngredientStorageItemViewPrefab = Template("inactive");
        factory->ingredientRecipeItemViewPrefab = Template("line");
    }

    // Sets only the window, title and message parts; the tests here look warnings up but do not
    // open or close them.
    WarningView& MakeWarning(const std::string& name) {
        auto& object = engine->CreateObject(name);
        auto& window = Child(object, "Window");
        WarningView::Parts parts;
        parts.window = &window.transform();
        parts.title = &Child(window, "Title").AddComponent<engine::Text>();
        parts.message = &Child(window, "Message").AddComponent<engine::Text>();
        return object.AddComponent<WarningView>(parts);
    }

    // Builds a template whose items are named after their kind, so a list of names shows which
    // template made each child. The kind is captured by value because the function object outlives
    // this call.
    ItemTemplate Template(const std::string& kind) {
        return {kind, [this, kind](engine::Transform& parent) -> engine::GameObject& {
                    ++built;
                    auto& item = engine->CreateObject(kind + "Item", &parent);
                    // Half size on purpose: a test expects scale 1 afterwards, which proves that
                    // the factory resets it.
                    item.transform().SetLocalScale(glm::vec3(0.5f));
                    item.AddComponent<ItemView>();
                    return item;
                }};
    }

    // Crosses from the interface to the component side. The result is used unchecked, so the view
    // must be a non-null component.
    static engine::GameObject& ObjectOf(const std::shared_ptr<adapter::IView>& view) {
        return std::dynamic_pointer_cast<engine::Component>(view)->gameObject();
    }

    // Lists the children in sibling order and marks inactive ones with " (off)", so one comparison
    // checks both order and state.
    static std::vector<std::string> Names(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (const engine::Transform* child : parent.Children()) {
            names.push_back(child->gameObject().Name() + (child->gameObject().ActiveSelf() ? "" : " (off)"));
        }
        return names;
    }

    I18NReaderViewFactory* factory = nullptr;
    StorageWindow* storage = nullptr;
    RecipeCardWindow* card = nullptr;
    WarningView* firstWarning = nullptr;
    WarningView* secondWarning = nullptr;
    // Goes up once per template call; a reused item leaves it unchanged.
    int built = 0;
};

TEST_F(I18NReaderViewFactoryTest, GetViewHandsOutTheFirstMatchingWindowWithTheTextSource) {
    // Asking twice shows that a repeated lookup stays on the same window and does not move on to
    // the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto warning = factory->GetView<adapter::IWarningView>();
        EXPECT_EQ(warning.get(), static_cast<adapter::IWarningView*>(firstWarning));
    }
    EXPECT_EQ(firstWarning->GetDataSource(), texts);
    // Registered but never handed out, so it has no text source: the factory sets the source on
    // lookup, not in AddView.
    EXPECT_EQ(secondWarning->GetDataSource(), nullptr);
    EXPECT_EQ(factory->GetView<StorageWindow>().get(), storage);
    EXPECT_EQ(factory->GetView<ModalWindowView>(), nullptr);
}

TEST_F(I18NReaderViewFactoryTest, FullScreenViewsAreToldApart) {
    EXPECT_TRUE(factory->IsFullScreenView(factory->GetView<StorageWindow>()));
    EXPECT_TRUE(factory->IsFullScreenView(factory->GetView<FullScreenView>()));
    EXPECT_FALSE(factory->IsFullScreenView(factory->GetView<adapter::IWarningView>()));
    EXPECT_FALSE(factory->IsFullScreenView(std::shared_ptr<adapter::IWarningView>()));
}

TEST_F(I18NReaderViewFactoryTest, AnItemStillInUseIsNotReusedButAnInactiveOneOfItsKindIs) {
    const auto ingredient = std::make_shared<Ingredient>();
    const auto first = factory->GetIngredientStorageItemView(ingredient, true);
    const auto second = factory->GetIngredientStorageItemView(ingredient, true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(built, 2);
    // Frees the first item. The request for an item that is not owned still builds a third one, as
    // it needs another template; the next owned request takes the first item back and the count
    // stays at 3.
    ObjectOf(first).SetActive(false);
    factory->GetIngredientStorageItemView(ingredient, false); // an inactive item: another kind
    EXPECT_EQ(built, 3);
    EXPECT_EQ(factory->GetIngredientStorageItemView(ingredient, true), first);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<I18nReaderView>(first)->GetDataSource(), texts);
}

TEST_F(I18NReaderViewFactoryTest, OwnedItemsGoFirstNotOwnedOnesLastAndBerriesToTheirOwnList) {
    const auto ingredient = std::make_shared<Ingredient>();
    const auto berry = std::make_shared<Berry>();
    // The item that is not owned is requested first, so the expected order is the reverse of the
    // request order and can only come from the placement rule.
    factory->GetIngredientStorageItemView(ingredient, false);
    factory->GetIngredientStorageItemView(ingredient, true);
    factory->GetIngredientStorageItemView(berry, false);
    const auto owned = factory->GetIngredientStorageItemView(berry, true);
    EXPECT_EQ(Names(*storage->ingredients), (std::vector<std::string>{"ingredientItem", "inactiveItem"}));
    EXPECT_EQ(Names(*storage->berries), (std::vector<std::string>{"berryItem", "inactiveItem"}));
    EXPECT_EQ(ObjectOf(owned).transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(I18NReaderViewFactoryTest, RecipeLinesAreAppendedToTheCardsList) {
    const auto first = factory->GetIngredientRecipeItemView();
    const auto second = factory->GetIngredientRecipeItemView();
    // The freed line keeps its place at the top of the list when it is reused, and the factory
    // leaves it switched off.
    ObjectOf(first).SetActive(false);
    EXPECT_EQ(factory->GetIngredientRecipeItemView(), first);
    // The presenter shows a reused line itself.
    EXPECT_EQ(Names(*card->ingredients), (std::vector<std::string>{"lineItem (off)", "lineItem"}));
    EXPECT_NE(first, second);
}

TEST_F(I18NReaderViewFactoryTest, WithoutTheWindowOrATemplateThereIsNoItem) {
    // The card is still registered here, so the empty template alone leads to null. Clearing the
    // views below tests the opposite case: the template is set but the storage window is gone.
    // Neither path reaches a template, hence the count of 0.
    factory->ingredientRecipeItemViewPrefab = {};
    EXPECT_EQ(factory->GetIngredientRecipeItemView(), nullptr);
    factory->views.clear();
    EXPECT_EQ(factory->GetIngredientStorageItemView(std::make_shared<Ingredient>(), true), nullptr);
    EXPECT_EQ(built, 0);
}

} // namespace
} // namespace ov::main::test
