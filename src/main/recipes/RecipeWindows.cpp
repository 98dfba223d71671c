/*
 * Builds the recipe list window and the recipe card once under the canvas, and leaves list entries
 * and ingredient lines to functions that run later. Build registers both views with the view
 * factory, gives it the ingredient line template and returns the two entry makers by content key.
 * Those makers hold the list window's root object by plain pointer, so that object must still
 * exist whenever an entry is made, while the picture library is shared and stays alive with them.
 * The builders wire up the views' fields but put no recipe data in them. Positions have y growing
 * downward, so a negative y lies above the centre.
 */
#include "main/recipes/RecipeWindows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/content/TutorialTargetTags.h"
#include "main/menu/PictureLibrary.h"
#include "main/recipes/IngredientRecipeItemView.h"
#include "main/recipes/RecipeCardView.h"
#include "main/recipes/RecipeClosedListItemView.h"
#include "main/recipes/RecipeListItemView.h"
#include "main/recipes/RecipeListView.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

constexpr int INGREDIENT_SLOTS = 5;
constexpr float SLOT_SIZE = 64.0f;
constexpr glm::vec4 REWARD_INK{1.0f, 0.72f, 0.16f, 1.0f};

// The listener holds the view by reference, so the view has to last as long as the button can be
// tapped. Both calls pair a view with the close button of its own window frame.
template <typename View> void CloseOnTap(engine::Button& closeButton, View& view) {
    closeButton.onClick.AddPersistentListener(view, [&view] { view.Hide(); });
}

// Makes an open recipe's entry: the entry button's object carries the view, and the children are
// stored in the view's fields. Title, price and ingredients stay unset here and come through the
// view's update methods.
engine::GameObject& Entry(engine::GameObject& holder, const std::shared_ptr<PictureLibrary>& pictures) {
    engine::Button& button = ListWidgets::Entry(holder.transform(), *pictures, "Recipe", 200.0f);
    engine::GameObject& entry = button.gameObject();
    auto& view = entry.AddComponent<RecipeListItemView>();
    view.button = &button;
    view.pictures = pictures;
    // Just the keys are stored, because the choice between the two backgrounds depends on stock
    // that is not known while the entry is built.
    view.unlockedSprite = RecipeWindows::READY_PICTURE;
    view.lockedSprite = RecipeWindows::MISSING_PICTURE;
    view.imageContainer = &ListWidgets::Picture(entry, "Image", 160.0f, {-330.0f, 0.0f});
    // Two lines' room above the ingredient slots, for long names.
    view.textContainer = &ListWidgets::Line(entry, "Title", 44.0f, {460.0f, 90.0f}, {-15.0f, -44.0f});
    ListWidgets::Picture(entry, "Coin", 56.0f, {270.0f, -44.0f})
        .SetTexture(pictures->Load(RecipeWindows::COIN_PICTURE));
    // The boxes in this row are placed by their centres and must not meet: the title spans -245 to
    // 215, the coin 242 to 298 and the price 305 to 425. Widening one means checking its
    // neighbours.
    view.priceContainer = &ListWidgets::Line(entry, "Price", 50.0f, {120.0f, 70.0f}, {365.0f, -44.0f});
    engine::RectTransform& slots = MakeRect(entry, "Ingredients");
    slots.sizeDelta = {560.0f, SLOT_SIZE};
    slots.anchoredPosition = {40.0f, 44.0f};
    for (int i = 0; i < INGREDIENT_SLOTS; ++i) {
        // Centres are 84 apart, which leaves 20 between slots of 64: slot 0 is at -240 and slot 4
        // at 96, so the last one ends at 128, inside the container's half width of 280. Slots
        // start hidden so that an unused one shows no blank picture. They share one name, so only
        // their order tells them apart.
        ListWidgets::Picture(slots.gameObject(), "Slot", SLOT_SIZE,
                             {-240.0f + 84.0f * static_cast<float>(i), 0.0f})
            .gameObject()
            .SetActive(false);
    }
    view.ingredientsContainer = &slots.transform();
    view.lockImage = &ListWidgets::Picture(entry, "Lock", 90.0f, {-260.0f, 40.0f});
    view.lockImage->SetTexture(pictures->Load(RecipeWindows::LOCK_PICTURE));
    // Hidden at first to agree with the view, whose unlocked flag starts as true.
    view.lockImage->gameObject().SetActive(false);
    entry.SetActive(false);
    return entry;
}

// Makes a closed recipe's entry. Its view is given nothing but the button, so the background and
// the lock picture are set here directly instead of being left to a later update.
engine::GameObject& ClosedEntry(engine::GameObject& holder, const std::shared_ptr<PictureLibrary>& pictures) {
    engine::Button& button = ListWidgets::Entry(holder.transform(), *pictures, "Recipe", 200.0f);
    engine::GameObject& entry = button.gameObject();
    button.gameObject().GetComponent<engine::Image>()->SetTexture(
        pictures->Load(RecipeWindows::MISSING_PICTURE));
    auto& view = entry.AddComponent<RecipeClosedListItemView>();
    view.button = &button;
    ListWidgets::Picture(entry, "Lock", 120.0f, {0.0f, 0.0f})
        .SetTexture(pictures->Load(RecipeWindows::LOCK_PICTURE));
    entry.SetActive(false);
    return entry;
}

// A plain reference to the library is enough, since pictures are loaded only during the build and
// the list view keeps none.
RecipeListView& BuildList(engine::GameObject& canvas, PictureLibrary& pictures) {
    const ScreenFrame frame = WindowFrames::Screen(canvas, pictures, RecipeWindows::RECIPE_LIST);
    auto& view = frame.root->AddComponent<RecipeListView>();
    // Registered as a key so that the title gets its words when SetDataSource fills the window's
    // texts.
    view.texts.Add(*frame.title, "recipes.title");
    engine::RectTransform& list =
        ListWidgets::ScrollList(frame.content->gameObject(), frame.content->sizeDelta, {0.0f, 0.0f});
    view.recipesContainer = &list.transform();
    CloseOnTap(*frame.closeButton, view);
    return view;
}

// The "+price" effect: rises from the cook button and fades.
engine::GameObject& RewardEffect(engine::GameObject& panel, const glm::vec2& from) {
    engine::Text& text = MakeLabel(panel, "Reward", "", 96.0f, REWARD_INK);
    engine::RectTransform& rect = engine::RectTransform::Of(text.gameObject());
    rect.sizeDelta = {400.0f, 130.0f};
    rect.anchoredPosition = from;
    engine::GameObject& fx = text.gameObject();
    auto& animator = fx.AddComponent<engine::Animator>();
    engine::RectTransform* moving = &rect;
    engine::Text* fading = &text;
    // The start position is copied because the caller passes a temporary. The name fx is already a
    // reference to the object, so capturing it stays valid after this function returns.
    animator.AddTriggerHandler(RecipeCardView::FX_ANIM, [moving, fading, from, &fx] {
        // An earlier run leaves the text raised and fully transparent, so position and alpha are
        // put back before the new run starts.
        moving->anchoredPosition = from;
        glm::vec4 color = fading->GetColor();
        color.a = 1.0f;
        fading->SetColor(color);
        // Subtracting moves the text up: on the card it goes from 460 to 240.
        engine::Tweens::To([moving] { return moving->anchoredPosition.y; },
                           [moving](const float& y) { moving->anchoredPosition.y = y; }, from.y - 220.0f,
                           0.9);
        // The fade lasts as long as the rise, so the object is switched off when both end. The
        // handler never switches it on, so whoever fires the trigger has to do that.
        engine::Tweens::Fade(*fading, 0.0f, 0.9)->OnComplete([&fx] { fx.SetActive(false); });
    });
    fx.SetActive(false);
    return fx;
}

// Takes the shared pointer, unlike the list, because the card view keeps the library for pictures
// it shows later.
RecipeCardView& BuildCard(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures) {
    const ScreenFrame frame = WindowFrames::Screen(canvas, *pictures, RecipeWindows::RECIPE_CARD);
    auto& view = frame.root->AddComponent<RecipeCardView>();
    view.pictures = pictures;
    view.title = frame.title;
    engine::GameObject& content = frame.content->gameObject();
    view.image = &ListWidgets::Picture(content, "Image", 300.0f, {0.0f, -520.0f});
    view.description = &ListWidgets::Line(content, "Description", 48.0f, {820.0f, 150.0f}, {0.0f, -300.0f});
    view.description->horizontalAlign = engine::TextHorizontalAlign::CENTER;
    view.description->bold = false;
    engine::RectTransform& lines = ListWidgets::Group(content, "Ingredients");
    lines.anchoredPosition = {0.0f, -200.0f};
    // Pivoting on the top edge makes a taller group extend downward from -200, away from the
    // description, whose box ends at -225.
    lines.pivot = {0.5f, 0.0f};
    view.ingredientsContainer = &lines.transform();

    const glm::vec2 buttonAt{0.0f, 600.0f};
    engine::Button& cook =
        ListWidgets::Entry(content.transform(), *pictures, RecipeWindows::COOK_BUTTON, 170.0f);
    // The list entry widget is reused for its button, so its picture and size are replaced after
    // it is made.
    cook.gameObject().GetComponent<engine::Image>()->SetTexture(pictures->Load(WindowFrames::BUTTON_PICTURE));
    engine::RectTransform::Of(cook.gameObject()).sizeDelta = WindowFrames::BUTTON_SIZE;
    engine::RectTransform::Of(cook.gameObject()).anchoredPosition = buttonAt;
    engine::Text& label = MakeLabel(cook.gameObject(), "Label", "recipe.cook.button",
                                    WindowFrames::BUTTON_FONT_SIZE, {1.0f, 1.0f, 1.0f, 1.0f});
    engine::RectTransform::Of(label.gameObject()).sizeDelta = WindowFrames::BUTTON_SIZE;
    view.cookButton = &cook;
    // The tags mark the cook and close buttons as tutorial targets; a button that replaces either
    // one needs the same tag.
    cook.gameObject().SetTag(TutorialTargetTags::RECIPE_CARD_COOK);
    frame.closeButton->gameObject().SetTag(TutorialTargetTags::RECIPE_CARD_CLOSE);
    view.fx = &RewardEffect(content, {0.0f, buttonAt.y - 140.0f});
    CloseOnTap(*frame.closeButton, view);
    return view;
}

ItemTemplate LineTemplate(const std::shared_ptr<PictureLibrary>& pictures) {
    // The library is captured by value, so the template can outlive the call that made it. Each
    // run adds one hidden line under the given parent.
    return {"RecipeIngredient", [pictures](engine::Transform& parent) -> engine::GameObject& {
                engine::RectTransform& line = MakeRect(parent.gameObject(), "Ingredient");
                line.sizeDelta = {ListWidgets::ENTRY_WIDTH, 130.0f};
                line.gameObject().AddComponent<engine::Image>().SetTexture(
                    pictures->Load("icons/ui/entry.png"));
                auto& view = line.gameObject().AddComponent<IngredientRecipeItemView>();
                view.pictures = pictures;
                view.icon = &ListWidgets::Picture(line.gameObject(), "Icon", 100.0f, {-350.0f, 0.0f});
                view.title =
                    &ListWidgets::Line(line.gameObject(), "Title", 48.0f, {380.0f, 110.0f}, {-95.0f, 0.0f});
                view.count =
                    &ListWidgets::Line(line.gameObject(), "Count", 46.0f, {220.0f, 80.0f}, {215.0f, 0.0f});
                // One line, aligned right, keeps the count's end at 325 however long it is, just
                // short of the mark, which starts at 335.
                view.count->wrap = false;
                view.count->horizontalAlign = engine::TextHorizontalAlign::RIGHT;
                view.mark = &ListWidgets::Picture(line.gameObject(), "Mark", 70.0f, {370.0f, 0.0f});
                line.gameObject().SetActive(false);
                return line.gameObject();
            }};
}

} // namespace

std::map<std::string, RecipeViewFactory::Template>
RecipeWindows::Build(engine::GameObject& canvas, const std::shared_ptr<PictureLibrary>& pictures,
                     I18NReaderViewFactory& viewFactory) {
    // The list comes first because the entry makers below need its root object as their parent.
    RecipeListView& list = BuildList(canvas, *pictures);
    viewFactory.AddView(list);
    viewFactory.AddView(BuildCard(canvas, pictures));
    viewFactory.ingredientRecipeItemViewPrefab = LineTemplate(pictures);
    engine::GameObject* holder = &list.gameObject();
    return {
        {ENTRY_TEMPLATE, [holder, pictures]() -> engine::GameObject& { return Entry(*holder, pictures); }},
        {CLOSED_ENTRY_TEMPLATE,
         [holder, pictures]() -> engine::GameObject& { return ClosedEntry(*holder, pictures); }}};
}

} // namespace ov::main
