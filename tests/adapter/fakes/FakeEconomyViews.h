/*
 * Stands in for the economy windows with views that draw nothing and store what the presenters
 * tell them in public fields. Three small bases supply showing, hiding and clicking, and the
 * concrete views combine them with the view interfaces. The factories create the views, hand them
 * to the presenters and keep them, so a test can tap a view and read it back through the same
 * object. Number fields that start at -1 have not been updated yet, which keeps them apart from a
 * real 0.
 */
#pragma once

#include "adapter/recipe/IIngredientRecipeItemView.h"
#include "adapter/recipe/IRecipeCardView.h"
#include "adapter/recipe/IRecipeListItemView.h"
#include "adapter/recipe/IRecipeListView.h"
#include "adapter/recipe/IRecipeViewFactory.h"
#include "adapter/shop/IProductCardView.h"
#include "adapter/shop/IProductSuccessView.h"
#include "adapter/shop/IProductView.h"
#include "adapter/shop/IProductViewFactory.h"
#include "adapter/shop/IShopView.h"
#include "adapter/storage/IIngredientCardView.h"
#include "adapter/storage/IIngredientStorageItemView.h"
#include "adapter/storage/IStorageView.h"
#include "adapter/window/IMetaViewFactory.h"
#include "adapter/window/IWarningView.h"
#include "common/event/Event.h"

#include "adapter/fakes/FakeEconomyContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ov::adapter::fakes {

// Virtual inheritance lets these overrides also serve a view interface that derives virtually from
// the same IShowable; with a plain base the combined view would hold two of them.
class FakeShowable : public virtual data::IShowable {
public:
    common::IEvent<>& OnShow() override { return _onShow; }
    // The state changes before the event is raised, so a listener already sees the view as shown.
    // Showing a view that is already shown counts and raises the event again.
    void Show() override {
        shown = true;
        ++showCount;
        _onShow.Invoke();
    }
    bool shown = false;
    int showCount = 0;

private:
    common::Event<> _onShow;
};

// Adds hiding to FakeShowable and shares its shown flag, so IsHidden is true from construction
// until the first Show.
class FakeWindow : public FakeShowable, public virtual data::IHideable {
public:
    common::IEvent<>& OnHide() override { return _onHide; }
    // Raises OnHide on every call, even when the window is already hidden, and after the flag has
    // changed.
    void Hide() override {
        shown = false;
        _onHide.Invoke();
    }
    bool IsHidden() const override { return !shown; }

private:
    common::Event<> _onHide;
};

class FakeClickable : public virtual data::IClickable {
public:
    // Returns the stored action itself, so a test can check it as a bool to see whether a listener
    // is attached.
    const common::Action<>& OnClick() const override { return _onClick; }
    void SetOnClick(common::Action<> onClick) override { _onClick = std::move(onClick); }
    void Click() override {
        // A click without a listener does nothing, which lets tests tap a card that refuses taps.
        if (_onClick) {
            _onClick();
        }
    }

private:
    common::Action<> _onClick;
};

class FakeWarningView : public IWarningView, public FakeWindow {
public:
    // Messages are appended rather than replaced, so a test can tell one warning from two.
    void UpdateMessage(const std::string& messageText) override { messages.push_back(messageText); }
    void UpdateAction(common::Action<> newAction) override { action = std::move(newAction); }
    void UpdateMessageArgument(const std::string& argumentKey) override { arguments.push_back(argumentKey); }
    // Runs the action set last. It has no check for an empty action, so UpdateAction has to come
    // first.
    void Press() { action(); }
    std::vector<std::string> messages;
    std::vector<std::string> arguments;
    common::Action<> action;
};

class FakeStorageItemView : public IIngredientStorageItemView, public FakeShowable, public FakeClickable {
public:
    // The title and the owned flag come from the factory's request, before the presenter fills the
    // item. The flag stays for the view's lifetime, while the title is rewritten when the factory
    // reuses the item.
    FakeStorageItemView(std::string ingredientTitle, bool owned)
        : ingredient(std::move(ingredientTitle)), isActive(owned) {}
    void UpdateItem(const std::string& title, int amount, const std::shared_ptr<data::IHaveIcon>& iconHolder,
                    const std::string& quantityFormat) override {
        shownTitle = title;
        count = amount;
        // Keeps the icon's name instead of the holder, so tests can compare plain strings.
        icon = IconName(iconHolder);
        format = quantityFormat;
    }
    std::string ingredient;
    bool isActive;
    // What the presenter last displayed, as opposed to the title the factory was asked for;
    // StorageItem searches by this one.
    std::string shownTitle;
    int count = -1;
    std::string icon;
    std::string format;
};

class FakeStorageView : public IStorageView, public FakeWindow {
public:
    // Marks the items as not shown without removing them. That is what frees them for reuse by
    // GetIngredientStorageItemView, and they raise no event.
    void Clean() override {
        ++cleanCount;
        for (const auto& item : items) {
            item->shown = false;
        }
    }
    // Stores no data and just counts the calls, so a test can check how often the layout was
    // refreshed.
    void UpdateItem() override { ++layoutCount; }
    std::vector<std::shared_ptr<FakeStorageItemView>> items;
    int cleanCount = 0;
    int layoutCount = 0;
};

class FakeIngredientCardView : public IIngredientCardView, public FakeWindow, public FakeClickable {
public:
    // Records all five values under the field names below; the amount ends up in quantity.
    void UpdateView(const std::shared_ptr<data::IHaveIcon>& iconHolder, const std::string& cardTitle,
                    const std::string& cardDescription, const std::string& quantityFormat,
                    int amount) override {
        icon = IconName(iconHolder);
        title = cardTitle;
        description = cardDescription;
        format = quantityFormat;
        quantity = amount;
    }
    std::string icon;
    std::string title;
    std::string description;
    std::string format;
    int quantity = -1;
};

class FakeRecipeListView : public IRecipeListView, public FakeWindow {};

class FakeRecipeListItemView : public IRecipeListItemView, public FakeShowable, public FakeClickable {
public:
    std::shared_ptr<IRecipeListView> Parent() const override { return parent; }
    void UpdateParent(std::shared_ptr<IRecipeListView> newParent) override { parent = std::move(newParent); }
    // The icon holder is ignored, so a test cannot check an entry's picture here.
    void UpdateItem(const std::string& itemTitle, int itemPrice,
                    const std::shared_ptr<data::IHaveIcon>&) override {
        title = itemTitle;
        price = itemPrice;
    }
    // Keeps the history instead of the last value: an entry that starts locked and is unlocked
    // later reads {false, true}.
    void UpdateUnlockState(bool state) override { unlockStates.push_back(state); }
    void UpdateIngredientsData(const IngredientStates& ingredientIcon2state) override {
        // Unlike the unlock states, the stock is replaced on each update. Without the clear, two
        // updates of a two-ingredient recipe would leave four values.
        inStock.clear();
        // Keeps the order of the given states and drops the icons, so tests identify an ingredient
        // by its position.
        for (const auto& [icon, available] : ingredientIcon2state) {
            inStock.push_back(available);
        }
    }
    std::shared_ptr<IRecipeListView> parent;
    std::string title;
    int price = -1;
    std::vector<bool> unlockStates;
    std::vector<bool> inStock;
};

// One ingredient row of the recipe card, with the amount needed beside the amount stored.
class FakeIngredientLineView : public IIngredientRecipeItemView, public FakeShowable {
public:
    void UpdateItem(const std::string& lineTitle, int needed, int stored,
                    const std::shared_ptr<data::IHaveIcon>&) override {
        title = lineTitle;
        amount = needed;
        storageAmount = stored;
    }
    std::string title;
    int amount = -1;
    int storageAmount = -1;
};

class FakeRecipeCardView : public IRecipeCardView, public FakeWindow, public FakeClickable {
public:
    void UpdateCard(const std::string& cardTitle, const std::string&, int cardPrice, bool available,
                    const std::shared_ptr<data::IHaveIcon>&) override {
        title = cardTitle;
        price = cardPrice;
        isAvailable = available;
        // Hides the previous recipe's lines so the factory can hand them out again. After a recipe
        // with two ingredients, one with a single ingredient shows the first line again and the
        // second stays hidden.
        for (const auto& line : lines) {
            line->shown = false;
        }
    }
    void PlaySound(std::shared_ptr<common::ILocator>) override { ++sounds; }
    void PlayAnimation() override { ++animations; }
    // The cook button: it only reaches OnClick when the card made it interactable.
    void PressCook() {
        // The flag is read at the moment of the press, so a card updated to unavailable by one
        // cooking swallows the next press.
        if (isAvailable) {
            Click();
        }
    }
    // Gives the shown lines in creation order. Hidden ones left over from an earlier recipe are
    // skipped, so the size equals the number of ingredients on display.
    std::vector<std::shared_ptr<FakeIngredientLineView>> ShownLines() const {
        std::vector<std::shared_ptr<FakeIngredientLineView>> shownLines;
        for (const auto& line : lines) {
            if (line->shown) {
                shownLines.push_back(line);
            }
        }
        return shownLines;
    }
    std::string title;
    int price = -1;
    bool isAvailable = false;
    int sounds = 0;
    int animations = 0;
    std::vector<std::shared_ptr<FakeIngredientLineView>> lines;
};

class FakeShopView : public IShopView, public FakeWindow {
public:
    common::IEvent<>& OnRestoreGoldClick() override { return onRestoreGoldClick; }
    void UpdateData(int newGold) override { gold = newGold; }
    void RefreshView() override { ++refreshCount; }
    void RewardedGoldSucceed() override { ++rewardedGoldFeedbacks; }
    // Public so that a test can raise the click itself with Invoke.
    common::Event<> onRestoreGoldClick;
    int gold = -1;
    int refreshCount = 0;
    int rewardedGoldFeedbacks = 0;
};

// A product in the shop's list: it can be clicked but has no show or hide state of its own.
class FakeProductView : public IProductView, public FakeClickable {
public:
    void UpdateData(const std::string& itemTitle, int itemPrice, int itemQuantity,
                    const std::shared_ptr<data::IHaveIcon>&) override {
        title = itemTitle;
        price = itemPrice;
        quantity = itemQuantity;
    }
    std::string title;
    int price = -1;
    int quantity = -1;
};

class FakeProductCardView : public IProductCardView, public FakeWindow, public FakeClickable {
public:
    // Records just the title and the price; the icon, the texts and the last number are accepted
    // and dropped.
    void UpdateView(const std::shared_ptr<data::IHaveIcon>&, const std::string& cardTitle,
                    const std::optional<std::string>&, const std::string&, int cardPrice, int) override {
        title = cardTitle;
        price = cardPrice;
    }
    std::string title;
    int price = -1;
};

// Built on FakeShowable rather than FakeWindow, so it has no Hide, and shown stays true after the
// first Show.
class FakeProductSuccessView : public IProductSuccessView, public FakeShowable {
public:
    void UpdateData(const std::shared_ptr<data::IHaveIcon>& iconHolder) override {
        icon = IconName(iconHolder);
    }
    void PlaySound(std::shared_ptr<common::ILocator>) override { ++sounds; }
    std::string icon;
    int sounds = 0;
};

// The garden scene's windows; list items are made on request and reused once inactive.
class FakeEconomyViewFactory : public IMetaViewFactory {
public:
    std::shared_ptr<IView> GetIngredientRecipeItemView() override {
        // Hands out the first hidden line, and creates one when all are in use. A line counts as
        // taken once it is shown, so two requests without a Show between them return the same
        // line.
        for (const auto& line : recipeCard->lines) {
            if (!line->shown) {
                return line;
            }
        }
        recipeCard->lines.push_back(std::make_shared<FakeIngredientLineView>());
        return recipeCard->lines.back();
    }
    std::shared_ptr<IView> GetIngredientStorageItemView(std::shared_ptr<data::IIngredientEntity> ingredient,
                                                        bool isActive) override {
        // A null ingredient, or one without a title, gives an empty title instead of a failure.
        const auto content = std::dynamic_pointer_cast<data::IHaveTitle>(ingredient);
        const std::string title = content == nullptr ? std::string() : content->Title();
        for (const auto& item : storage->items) {
            // An item is reused just when it is hidden and was made for the same isActive value,
            // because that flag is not changed afterwards.
            if (!item->shown && item->isActive == isActive) {
                item->ingredient = title;
                return item;
            }
        }
        // Counts new items and not reused ones, so a test can prove that a refresh created none.
        ++storageItemsCreated;
        storage->items.push_back(std::make_shared<FakeStorageItemView>(title, isActive));
        return storage->items.back();
    }

    // The shown storage entry of an ingredient title.
    std::shared_ptr<FakeStorageItemView> StorageItem(const std::string& title) const {
        for (const auto& item : storage->items) {
            // Items hidden by Clean keep their old title, so the shown check is needed to avoid
            // returning a stale one. Null when no shown item has the title.
            if (item->shown && item->shownTitle == title) {
                return item;
            }
        }
        return nullptr;
    }

    std::shared_ptr<FakeWarningView> warning = std::make_shared<FakeWarningView>();
    std::shared_ptr<FakeStorageView> storage = std::make_shared<FakeStorageView>();
    std::shared_ptr<FakeIngredientCardView> ingredientCard = std::make_shared<FakeIngredientCardView>();
    std::shared_ptr<FakeRecipeListView> recipeList = std::make_shared<FakeRecipeListView>();
    std::shared_ptr<FakeRecipeCardView> recipeCard = std::make_shared<FakeRecipeCardView>();
    std::shared_ptr<FakeShopView> shop = std::make_shared<FakeShopView>();
    std::shared_ptr<FakeProductCardView> productCard = std::make_shared<FakeProductCardView>();
    std::shared_ptr<FakeProductSuccessView> success = std::make_shared<FakeProductSuccessView>();
    int storageItemsCreated = 0;
    // A window of another presenter the scene also holds, searched last.
    std::shared_ptr<IView> extra;

    void SetDataSource(std::shared_ptr<businesslogic::II18nService>) override {}
    std::shared_ptr<businesslogic::II18nService> GetDataSource() const override { return nullptr; }

protected:
    void FindView(const ViewMatch& isWanted) override {
        // The order in which the windows are offered to the search. A window added to this fake
        // has to be listed here as well, or FindView will not offer it.
        const std::shared_ptr<IView> windows[] = {warning,    storage, ingredientCard, recipeList,
                                                  recipeCard, shop,    productCard,    success};
        for (const auto& window : windows) {
            // The callback answers true when it takes the window, and the search ends there.
            if (isWanted(window)) {
                return;
            }
        }
        if (extra != nullptr) {
            // The answer is not needed, as nothing is left to search.
            isWanted(extra);
        }
    }
    bool IsFullScreen(const std::shared_ptr<IView>&) const override { return false; }
};

class FakeRecipeViewFactory : public IRecipeViewFactory {
public:
    // Calls back before it returns, despite its name, so tests can use the entry as soon as the
    // list is built. The view is stored first, so Entry already finds it while the callback runs.
    void CreateAsync(std::shared_ptr<IRecipeCardModel> data,
                     common::Action<std::shared_ptr<IRecipeListItemView>> onViewCreated) override {
        auto view = std::make_shared<FakeRecipeListItemView>();
        entries.emplace_back(data->RecipeEntity()->EntityID(), view);
        onViewCreated(view);
    }
    std::shared_ptr<FakeRecipeListItemView> Entry(int recipeID) const {
        for (const auto& [id, view] : entries) {
            // The first match wins: if a second list is built for the same recipe, this still
            // returns the older entry. Null when there is none.
            if (id == recipeID) {
                return view;
            }
        }
        return nullptr;
    }
    // Holds its own reference to each view, which keeps it readable after the presenter is
    // destroyed.
    std::vector<std::pair<int, std::shared_ptr<FakeRecipeListItemView>>> entries;
};

class FakeProductViewFactory : public IProductViewFactory {
public:
    // Works like the recipe factory: the view is stored and then delivered within the call, so
    // ViewOf works straight after a presenter is made.
    void CreateAsync(std::shared_ptr<data::IProductEntity> data,
                     common::Action<std::shared_ptr<IProductView>> onViewCreated) override {
        auto view = std::make_shared<FakeProductView>();
        views.emplace_back(data, view);
        onViewCreated(view);
    }
    std::shared_ptr<FakeProductView> ViewOf(const std::shared_ptr<data::IProductEntity>& product) const {
        for (const auto& [entity, view] : views) {
            // Compares the product object itself, not its title or an ID, so a test must pass the
            // same instance the shop was given.
            if (entity == product) {
                return view;
            }
        }
        return nullptr;
    }
    std::vector<std::pair<std::shared_ptr<data::IProductEntity>, std::shared_ptr<FakeProductView>>> views;
};

} // namespace ov::adapter::fakes
