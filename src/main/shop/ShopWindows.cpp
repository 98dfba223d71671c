/*
 * Builds the shop window, the product card and the purchase success view under the canvas,
 * registers each with the view factory, and returns the makers of the shop's list items by content
 * key. The windows are built once, while items are made later under whatever parent the caller
 * passes. One function template builds the three kinds of item, which differ in their view type
 * and in the extra look of a locked one. Texts are set as keys here, to be turned into words by
 * the views. As y grows downward, a negative y lies above the centre.
 */
#include "main/shop/ShopWindows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/menu/PictureLibrary.h"
#include "main/shop/LockedItemView.h"
#include "main/shop/ProductCardView.h"
#include "main/shop/ProductSuccessView.h"
#include "main/shop/ProductView.h"
#include "main/shop/ShopView.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

constexpr const char* COIN_PICTURE = "icons/ui/coin.png";
constexpr const char* LOCK_PICTURE = "icons/ui/lock.png";
constexpr const char* BUTTON_PICTURE = "icons/ui/button.png";
constexpr glm::vec2 RESTORE_GOLD_SIZE{300.0f, 130.0f};
constexpr glm::vec4 RESTORE_GOLD_INK{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 PRESSED_TINT{0.86f, 0.80f, 0.86f, 1.0f};

// The pill beside the balance that opens the rewarded-gold window.
engine::Button& RestoreGoldButton(engine::GameObject& parent, PictureLibrary& pictures,
                                  const glm::vec2& position, ShopView& view) {
    engine::RectTransform& rect = MakeRect(parent, ShopWindows::RESTORE_GOLD_BUTTON);
    rect.sizeDelta = RESTORE_GOLD_SIZE;
    rect.anchoredPosition = position;
    engine::Image& face = rect.gameObject().AddComponent<engine::Image>();
    face.SetTexture(pictures.Load(BUTTON_PICTURE));
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.pressedColor = PRESSED_TINT;
    engine::Text& label = MakeLabel(rect.gameObject(), "Label", "", 44.0f, RESTORE_GOLD_INK);
    engine::RectTransform::Of(label.gameObject()).Stretch();
    // Moves the label 4 units up from the middle of the button's face.
    engine::RectTransform::Of(label.gameObject()).anchoredPosition = {0.0f, -4.0f};
    // The label gets its words together with the window's other texts, which is why the view must
    // exist before this button is built.
    view.texts.Add(label, "shop.rewardedgold.button");
    return button;
}

// The view is held by reference and must last as long as its close button can be tapped.
template <typename View> void CloseOnTap(engine::Button& closeButton, View& view) {
    closeButton.onClick.AddPersistentListener(view, [&view] { view.Hide(); });
}

// The view type must offer the button, pictures, icon and text fields of ProductView, as the three
// types used here do by deriving from it.
template <typename View>
engine::GameObject& ProductItem(engine::Transform& parent, const std::shared_ptr<PictureLibrary>& pictures) {
    engine::Button& button = ListWidgets::Entry(parent, *pictures, "Product");
    engine::GameObject& item = button.gameObject();
    auto& view = item.AddComponent<View>();
    view.button = &button;
    view.pictures = pictures;
    view.icon = &ListWidgets::Picture(item, "Icon", ListWidgets::ICON_SIZE, {-340.0f, 0.0f});
    // Two lines' room for long names; the price keeps clear of the entry's border.
    view.titleField = &ListWidgets::Line(item, "Title", 40.0f, {470.0f, 140.0f}, {-35.0f, 0.0f});
    ListWidgets::Picture(item, "Coin", 56.0f, {250.0f, 0.0f}).SetTexture(pictures->Load(COIN_PICTURE));
    // Boxes are placed by their centres: the title ends at 200, the coin spans 222 to 278 and the
    // price 290 to 414, so a wider price would soon touch the coin.
    view.priceField = &ListWidgets::Line(item, "Price", 48.0f, {124.0f, 90.0f}, {352.0f, 0.0f});
    // An ordinary condition is enough here: the branch compiles for each view type because it uses
    // only fields they share. It runs just for locked items, adding the lock and muting the title.
    if (std::is_same_v<View, LockedItemView>) {
        ListWidgets::Picture(item, "Lock", 100.0f, {-290.0f, 30.0f}).SetTexture(pictures->Load(LOCK_PICTURE));
        view.titleField->SetColor(ListWidgets::MUTED_INK);
    }
    // Handed out hidden, so that an item is not seen before its data is filled in.
    item.SetActive(false);
    return item;
}

void BuildShop(engine::GameObject& canvas, PictureLibrary& pictures, I18NReaderViewFactory& viewFactory) {
    const ScreenFrame frame = WindowFrames::Screen(canvas, pictures, ShopWindows::SHOP);
    auto& view = frame.root->AddComponent<ShopView>();
    view.texts.Add(*frame.title, "shop.title");
    engine::GameObject& content = frame.content->gameObject();
    // The coin, the balance and the free-gold button side by side, none over another.
    ListWidgets::Picture(content, "Coin", 80.0f, {-130.0f, -frame.content->sizeDelta.y * 0.5f + 40.0f})
        .SetTexture(pictures.Load(COIN_PICTURE));
    // The balance row is centred 40 units below the content's top edge: with a content height of
    // 1600 the edge is at -800 and the row at -760.
    view.goldField = &ListWidgets::Line(content, "Gold", 64.0f, {230.0f, 90.0f},
                                        {10.0f, -frame.content->sizeDelta.y * 0.5f + 40.0f});
    view.restoreGoldButton =
        &RestoreGoldButton(content, pictures, {300.0f, -frame.content->sizeDelta.y * 0.5f + 40.0f}, view);
    // The list gives up 110 units at the top for the balance row and moves down by half of that,
    // so its bottom stays on the content's edge. With a height of 1600 it is 1490 high and runs
    // from -690 to 800; the restore-gold button above ends at -695.
    const glm::vec2 listSize{frame.content->sizeDelta.x, frame.content->sizeDelta.y - 110.0f};
    engine::RectTransform& list = ListWidgets::ScrollList(content, listSize, {0.0f, 55.0f});
    // Headings and groups are created in reading order, ingredients before bushes, so each heading
    // comes right before its own group among the list's children.
    view.texts.Add(ListWidgets::Heading(list.gameObject(), "IngredientsHeading"), "shop.ingredients");
    view.ingredientsContainer = &ListWidgets::Group(list.gameObject(), "Ingredients").transform();
    engine::Text& bushesHeading = ListWidgets::Heading(list.gameObject(), "BushesHeading");
    view.texts.Add(bushesHeading, "shop.bushes");
    // Kept because ScrollToBushes measures this heading to find where the bush products begin.
    view.bushesHeading = &engine::RectTransform::Of(bushesHeading.gameObject());
    view.bushesContainer = &ListWidgets::Group(list.gameObject(), "Bushes").transform();
    // RefreshView lays this list out after the two groups inside it.
    view.list = &list;
    CloseOnTap(*frame.closeButton, view);
    viewFactory.AddView(view);
}

// Collects the card's widgets in a Fields value first, because the view takes them through its
// constructor.
void BuildCard(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
               I18NReaderViewFactory& viewFactory) {
    const CardFrame frame =
        WindowFrames::Card(canvas, *pictures, ShopWindows::PRODUCT_CARD, ShopWindows::BUY_BUTTON);
    engine::GameObject& card = frame.card->gameObject();
    ProductCardView::Fields fields;
    fields.pictures = pictures;
    fields.title = frame.title;
    // Title, picture, description, quantity and the buy button one under another, none over the next.
    fields.image = &ListWidgets::Picture(card, "Image", 190.0f, {0.0f, -135.0f});
    // The frame's message text serves as the description, so it is moved and resized to fit
    // between picture and quantity: the picture ends at -40, the description runs from -35 to 95
    // and the quantity starts at 100.
    fields.description = frame.message;
    engine::RectTransform::Of(fields.description->gameObject()).anchoredPosition = {0.0f, 30.0f};
    engine::RectTransform::Of(fields.description->gameObject()).sizeDelta = {780.0f, 130.0f};
    fields.quantity = &ListWidgets::Line(card, "Quantity", 52.0f, {780.0f, 70.0f}, {0.0f, 135.0f});
    fields.quantity->horizontalAlign = engine::TextHorizontalAlign::CENTER;
    // This text and the buy label are keys that the card view remembers the first time it needs
    // them, so they have to be in place before its first update.
    fields.quantity->SetText("quantity.title");
    // Inactive children are searched too; if the button has no label, the step is skipped.
    if (auto* label = frame.button->gameObject().GetComponentInChildren<engine::Text>(true)) {
        label->SetText("shop.buy.button");
    }
    // The constructor takes the fields by value, so anything assigned to the local copy after this
    // line would not reach the view.
    auto& view = frame.root->AddComponent<ProductCardView>(
        ModalWindowView::Parts{frame.button, &frame.card->transform(), frame.overlay}, fields);
    CloseOnTap(*frame.closeButton, view);
    viewFactory.AddView(view);
}

// Uses no window frame and no close button: just a root stretched over the canvas with the
// product's picture in its middle. The root starts hidden, so nothing shows before a purchase.
void BuildSuccess(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                  I18NReaderViewFactory& viewFactory) {
    engine::RectTransform& root = MakeRect(canvas, ShopWindows::SUCCESS);
    root.Stretch();
    auto& view = root.gameObject().AddComponent<ProductSuccessView>();
    view.pictures = pictures;
    view.productImage = &ListWidgets::Picture(root.gameObject(), "ProductImage", 300.0f, {0.0f, 0.0f});
    root.gameObject().SetActive(false);
    viewFactory.AddView(view);
}

} // namespace

// The shop takes the library by reference, while the card, the success view and the item makers
// share ownership, since they need pictures after this call returns.
std::map<std::string, ProductViewFactory::Template>
ShopWindows::Build(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                   I18NReaderViewFactory& viewFactory) {
    BuildShop(canvas, *pictures, viewFactory);
    BuildCard(canvas, pictures, viewFactory);
    BuildSuccess(canvas, pictures, viewFactory);
    return {{INGREDIENT_TEMPLATE,
             [pictures](engine::Transform& parent) -> engine::GameObject& {
                 // The ingredient and bush views add nothing to ProductView; their types just let
                 // the two kinds of item be told apart.
                 return ProductItem<IngredientProductView>(parent, pictures);
             }},
            {BUSH_TEMPLATE,
             [pictures](engine::Transform& parent) -> engine::GameObject& {
                 return ProductItem<BushProductView>(parent, pictures);
             }},
            {LOCKED_TEMPLATE, [pictures](engine::Transform& parent) -> engine::GameObject& {
                 return ProductItem<LockedItemView>(parent, pictures);
             }}};
}

} // namespace ov::main
