/*
 * Builds the storage window and the ingredient card, then gives the factory three templates for
 * the entries. The window starts with empty groups, and a template makes an entry only when called
 * with a parent. Owned and missing ingredients use the same builder, with a flag that decides the
 * colours and what the entry reports about itself.
 */
#include "main/storage/StorageWindows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/storage/IngredientCardView.h"
#include "main/storage/StorageIngredientItemView.h"
#include "main/storage/StorageView.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

ItemTemplate ItemTemplateOf(const std::string& tag, const std::shared_ptr<PictureLibrary>& pictures,
                            bool owned) {
    // The lambda keeps its own copies of the library pointer and the flag, because it runs after
    // this function has returned.
    return {tag, [pictures, owned](engine::Transform& parent) -> engine::GameObject& {
                engine::Button& entry = ListWidgets::Entry(parent, *pictures, "Ingredient");
                engine::GameObject& object = entry.gameObject();
                auto& view = object.AddComponent<StorageIngredientItemView>();
                view.button = &entry;
                view.pictures = pictures;
                // StorageView::Entries reads this flag to decide whether the item is enabled; the
                // colours below only show it.
                view.owned = owned;
                view.icon = &ListWidgets::Picture(object, "Icon", ListWidgets::ICON_SIZE, {-340.0f, 0.0f});
                // The title, 400 wide around -50, ends at 150, and the count, 260 wide around 290,
                // starts at 160, which leaves a gap of 10. Widening either one means moving the
                // other.
                view.title = &ListWidgets::Line(object, "Title", 54.0f, {400.0f, 90.0f}, {-50.0f, 0.0f});
                view.count = &ListWidgets::Line(object, "Count", 50.0f, {260.0f, 90.0f}, {290.0f, 0.0f});
                view.count->horizontalAlign = engine::TextHorizontalAlign::RIGHT;
                if (!owned) {
                    view.title->SetColor(ListWidgets::MUTED_INK);
                    view.count->SetColor(ListWidgets::MUTED_INK);
                }
                // Handed out hidden, so it can be filled first; StorageIngredientItemView::Show
                // makes it visible.
                object.SetActive(false);
                return object;
            }};
}

void BuildStorage(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                  I18NReaderViewFactory& viewFactory) {
    const ScreenFrame frame = WindowFrames::Screen(canvas, *pictures, StorageWindows::STORAGE);
    auto& view = frame.root->AddComponent<StorageView>();
    view.texts.Add(*frame.title, "storage.title");
    // The list takes the full content size with no offset, as this window has no row of its own
    // below the list.
    engine::RectTransform& list =
        ListWidgets::ScrollList(frame.content->gameObject(), frame.content->sizeDelta, {0.0f, 0.0f});
    view.texts.Add(ListWidgets::Heading(list.gameObject(), "BerriesHeading"), "storage.berries");
    // Each group follows its heading, and StorageView::Entries goes through them in this order,
    // berries first.
    view.berriesContainer = &ListWidgets::Group(list.gameObject(), "Berries").transform();
    view.texts.Add(ListWidgets::Heading(list.gameObject(), "IngredientsHeading"), "storage.ingredients");
    view.ingredientsContainer = &ListWidgets::Group(list.gameObject(), "Ingredients").transform();
    view.list = &list;
    // The handler refers to the component on the root object, so it remains valid after this
    // function ends, as long as the view lives.
    frame.closeButton->onClick.AddPersistentListener(view, [&view] { view.Hide(); });
    viewFactory.AddView(view);
}

void BuildIngredientCard(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                         I18NReaderViewFactory& viewFactory) {
    const CardFrame frame =
        WindowFrames::Card(canvas, *pictures, StorageWindows::INGREDIENT_CARD, StorageWindows::OK_BUTTON);
    engine::GameObject& card = frame.card->gameObject();
    IngredientCardView::Fields fields;
    fields.pictures = pictures;
    fields.title = frame.title;
    fields.image = &ListWidgets::Picture(card, "Image", 220.0f, {0.0f, -140.0f});
    // The frame's message becomes the description, made smaller and moved so that the picture and
    // the quantity line fit around it.
    fields.description = frame.message;
    engine::RectTransform::Of(fields.description->gameObject()).anchoredPosition = {0.0f, 40.0f};
    engine::RectTransform::Of(fields.description->gameObject()).sizeDelta = {780.0f, 150.0f};
    fields.quantity = &ListWidgets::Line(card, "Quantity", 52.0f, {780.0f, 80.0f}, {0.0f, 150.0f});
    fields.quantity->horizontalAlign = engine::TextHorizontalAlign::CENTER;
    // The view gets its fields through the constructor, so each widget has to be in place by now.
    auto& view = frame.root->AddComponent<IngredientCardView>(
        ModalWindowView::Parts{frame.button, &frame.card->transform(), frame.overlay}, fields);
    frame.closeButton->onClick.AddPersistentListener(view, [&view] { view.Hide(); });
    viewFactory.AddView(view);
}

} // namespace

void StorageWindows::Build(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                           I18NReaderViewFactory& viewFactory) {
    BuildStorage(canvas, pictures, viewFactory);
    BuildIngredientCard(canvas, pictures, viewFactory);
    // The berry and ingredient templates differ only in their tag; the third one makes greyed
    // entries that count as not owned.
    viewFactory.berryStorageItemViewPrefab = ItemTemplateOf("StorageBerry", pictures, true);
    viewFactory.ingredientStorageItemViewPrefab = ItemTemplateOf("StorageIngredient", pictures, true);
    viewFactory.inactiveIngredientStorageItemViewPrefab = ItemTemplateOf("StorageMissing", pictures, false);
}

} // namespace ov::main
