/*
 * Supplies in-memory game content for adapter tests: ingredients, recipes, bushes, products and a
 * shop, with values fixed at construction or filled in by the test. Titles, descriptions and icon
 * names are built from the id or name, so a test can predict the text a presenter passes to a
 * view. Content links by shared pointer: a recipe holds ingredient amounts, an amount holds its
 * ingredient, and a shop holds products that hold their item. Icons carry a plain string, which
 * IconName reads back so that views can record a picture as text.
 */
#pragma once

#include "data/entity/IBushEntity.h"
#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveIcon.h"
#include "data/entity/IHaveTitle.h"
#include "data/entity/IIngredientContent.h"
#include "data/entity/IIngredientData.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/IProductEntity.h"
#include "data/entity/IRecipeEntity.h"
#include "data/entity/IShopEntity.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// A picture that answers to std::string requests with its name.
class FakeIcon : public data::IHaveIcon {
public:
    explicit FakeIcon(std::string name) : _name(std::make_shared<std::string>(std::move(name))) {}
    // The match is on the exact type: a request for anything but std::string gets null, not a
    // converted picture. The returned pointer shares ownership of the name, so it stays valid
    // after the icon is gone.
    std::shared_ptr<void> GetIconErased(std::type_index imageType) const override {
        return imageType == typeid(std::string) ? _name : nullptr;
    }

private:
    std::shared_ptr<std::string> _name;
};

// Folds both "no icon" and "an icon without a string" into an empty result, so views can record a
// picture without checking for null first.
inline std::string IconName(const std::shared_ptr<data::IHaveIcon>& icon) {
    const auto name = icon == nullptr ? nullptr : icon->GetIcon<std::string>();
    return name == nullptr ? std::string() : *name;
}

class FakeIngredientContent : public data::IIngredientEntity,
                              public data::IIngredientContent,
                              public data::IHaveTitle,
                              public data::IHaveDescription {
public:
    FakeIngredientContent(int id, std::string name) : _id(id), _name(std::move(name)) {}
    int EntityID() const override { return _id; }
    // The name is embedded as a key: an ingredient named "sugar" has the title
    // "ingredient.sugar.title". Tests have to look up storage entries by this full key, not by the
    // bare name.
    std::string Title() const override { return "ingredient." + _name + ".title"; }
    std::string Description() const override { return "ingredient." + _name + ".description"; }
    std::string QuantityFormat() const override { return "quantity.format.cup"; }
    std::shared_ptr<data::IHaveIcon> StorageIcon() const override { return _icon; }
    std::shared_ptr<data::IHaveIcon> InactiveStorageIcon() const override { return _inactiveIcon; }

private:
    int _id;
    std::string _name;
    // Members initialise in declaration order, so both icons must stay below _name, which they
    // copy. For "sugar" the icons are named "sugar" and "sugar.grey", which lets a test tell the
    // active picture from the inactive one.
    std::shared_ptr<data::IHaveIcon> _icon = std::make_shared<FakeIcon>(_name);
    std::shared_ptr<data::IHaveIcon> _inactiveIcon = std::make_shared<FakeIcon>(_name + ".grey");
};

class FakeIngredientAmount : public data::IIngredientData {
public:
    FakeIngredientAmount(std::shared_ptr<data::IIngredientEntity> ingredient, int amount)
        : _ingredient(std::move(ingredient)), _amount(amount) {}
    std::shared_ptr<data::IIngredientEntity> Ingredient() const override { return _ingredient; }
    int Amount() const override { return _amount; }

private:
    std::shared_ptr<data::IIngredientEntity> _ingredient;
    int _amount;
};

class FakeRecipeContent : public data::IRecipeEntity,
                          public data::IHaveIcon,
                          public data::IHaveTitle,
                          public data::IHaveDescription {
public:
    FakeRecipeContent(int id, int price) : _id(id), _price(price) {}
    int EntityID() const override { return _id; }
    int Price() const override { return _price; }
    // Hands out a copy of the list, so a caller that keeps it won't see ingredients added by a
    // later Needs call.
    std::vector<std::shared_ptr<data::IIngredientData>> Ingredients() const override { return ingredients; }
    std::shared_ptr<data::IRecipeEntity> NextRecipeToOpen() const override { return next; }
    // Recipes have no picture for any type, so IconName gives an empty string for them.
    std::shared_ptr<void> GetIconErased(std::type_index) const override { return nullptr; }
    std::string Title() const override { return "recipe." + std::to_string(_id) + ".title"; }
    std::string Description() const override { return "recipe." + std::to_string(_id) + ".description"; }

    // Appends without merging: two calls for the same ingredient leave two separate entries, in
    // call order.
    void Needs(const std::shared_ptr<data::IIngredientEntity>& ingredient, int amount) {
        ingredients.push_back(std::make_shared<FakeIngredientAmount>(ingredient, amount));
    }

    std::vector<std::shared_ptr<data::IIngredientData>> ingredients;
    // Null means no recipe follows. The link owns its target, so recipes that point at each other
    // in a ring would keep each other alive.
    std::shared_ptr<data::IRecipeEntity> next;

private:
    int _id;
    int _price;
};

class FakeBushContent : public data::IBushEntity, public data::IHaveTitle {
public:
    explicit FakeBushContent(int id) : _id(id) {}
    int EntityID() const override { return _id; }
    std::shared_ptr<data::IBerryEntity> DependentEntity() const override { return nullptr; }
    // The counts and the restoring time are the same for each bush, so two of these differ only in
    // id and the title made from it.
    int BerriesCountLevel() const override { return 10; }
    int BerriesCountTotal() const override { return 10; }
    int BerriesCountToRestore() const override { return 1; }
    float BerryRestoringTimeInSeconds() const override { return 60.0f; }
    // Returns a reference into this object, so the bush must outlive its use. The list is empty,
    // as nothing here fills it.
    const std::vector<data::OVDelaySetting>& DelaySettings() const override { return _delays; }
    std::string Title() const override { return "bush." + std::to_string(_id) + ".title"; }

private:
    int _id;
    std::vector<data::OVDelaySetting> _delays;
};

class FakeProductContent : public data::IProductEntity {
public:
    FakeProductContent(std::shared_ptr<data::IEntity> item, int price, int quantity)
        : _item(std::move(item)), _price(price), _quantity(quantity) {}
    // The id is derived from price and quantity: price 5 and quantity 3 give 503. It stays
    // distinct only for quantities from 0 to 99, since price 5 with quantity 100 gives 600, the
    // same as price 6 with quantity 0. The item plays no part, so two items sold at equal price
    // and quantity share an id.
    int EntityID() const override { return _price * 100 + _quantity; }
    std::shared_ptr<data::IEntity> Item() const override { return _item; }
    int GoldPrice() const override { return _price; }
    int Quantity() const override { return _quantity; }
    std::shared_ptr<data::IHaveIcon> Icon() const override { return _icon; }
    std::string QuantityFormat() const override { return "quantity.format.spoon"; }

private:
    std::shared_ptr<data::IEntity> _item;
    int _price;
    int _quantity;
    std::shared_ptr<data::IHaveIcon> _icon = std::make_shared<FakeIcon>("product");
};

class FakeShopContent : public data::IShopEntity {
public:
    int EntityID() const override { return 1; }
    // The vector is copied but its pointers are the same, so a product taken from here can still
    // be looked up by identity in FakeProductViewFactory::ViewOf.
    std::vector<std::shared_ptr<data::IProductEntity>> Products() const override { return products; }
    std::vector<std::shared_ptr<data::IProductEntity>> products;
};

} // namespace ov::adapter::fakes
