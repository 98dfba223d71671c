/*
 * Drives the recipe card, its ingredient lines and the closed list entry against windows built by
 * RecipeWindows and WarningWindow, and checks the resulting widgets. The fixture builds the
 * templates first and then takes the card from the view factory, so the factory has to be filled
 * before a view is asked for. Actions are passed in through the adapter interfaces, while the
 * assertions cast down to the concrete views to read their buttons, texts and pictures.
 */
#include "main/recipes/IngredientRecipeItemView.h"
#include "main/recipes/RecipeCardView.h"
#include "main/recipes/RecipeClosedListItemView.h"
#include "main/recipes/RecipeWindows.h"
#include "main/windows/WarningView.h"
#include "main/windows/WarningWindow.h"

#include "main/recipes/EconomyWindowScene.h"

#include "adapter/recipe/IIngredientRecipeItemView.h"
#include "adapter/recipe/IRecipeCardView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace ov::main::test {
namespace {

class RecipeViewsTest : public EconomyWindowScene {
protected:
    RecipeViewsTest() {
        templates = RecipeWindows::Build(*canvas, pictures, *factory);
        card = factory->GetView<adapter::IRecipeCardView>();
    }

    // Finds the label by searching below the cook button's object. The card must really be a
    // RecipeCardView, since the cast result is used directly.
    engine::Text& CookLabel() const {
        auto* view = dynamic_cast<RecipeCardView*>(card.get());
        return *view->cookButton->gameObject().GetComponentInChildren<engine::Text>(true);
    }

    std::map<std::string, RecipeViewFactory::Template> templates;
    std::shared_ptr<adapter::IRecipeCardView> card;
    int cooked = 0;
};

TEST_F(RecipeViewsTest, ACardThatCannotCookHasADeadButtonThatStillShowsThePrice) {
    card->SetOnClick(common::Action<>::From([this] { ++cooked; }));
    card->UpdateCard("Lemonade", "Fizzy", 40, false, nullptr);
    auto* view = dynamic_cast<RecipeCardView*>(card.get());
    EXPECT_FALSE(view->cookButton->Interactable());
    // The click action was set before the update, so a count of zero shows that a card that can't
    // cook leaves the button without it.
    EXPECT_EQ(view->cookButton->onClick.ListenerCount(), 0u);
    EXPECT_EQ(CookLabel().GetText(), "Cook for 40$");

    card->UpdateCard("Lemonade", "Fizzy", 55, true, nullptr);
    EXPECT_TRUE(view->cookButton->Interactable());
    // The price has to be put into the authored pattern each time. If the finished "Cook for 40$"
    // replaced that pattern, 55 would have no place to go.
    EXPECT_EQ(CookLabel().GetText(), "Cook for 55$") << "the authored label is kept for the next price";
    view->cookButton->onClick.Invoke();
    EXPECT_EQ(cooked, 1);
}

TEST_F(RecipeViewsTest, AShortLineIsRedWithTheShortMarkAndAFullOneKeepsItsColour) {
    const auto line =
        std::dynamic_pointer_cast<IngredientRecipeItemView>(factory->GetIngredientRecipeItemView());
    ASSERT_NE(line, nullptr);
    // Read before the first update, because the short line (1 of 3) overwrites the colour and the
    // full line (3 of 3) has to bring this one back.
    const glm::vec4 authored = line->count->GetColor();
    line->UpdateItem("Lemon", 3, 1, nullptr);
    EXPECT_EQ(line->count->GetText(), "1/3");
    EXPECT_EQ(line->count->GetColor(), IngredientRecipeItemView::SHORT_COLOR);
    EXPECT_EQ(line->mark->GetTexture(), pictures->Load(IngredientRecipeItemView::SHORT_PICTURE));
    line->UpdateItem("Lemon", 3, 3, nullptr);
    EXPECT_EQ(line->count->GetText(), "3/3");
    EXPECT_EQ(line->count->GetColor(), authored);
    EXPECT_EQ(line->mark->GetTexture(), pictures->Load(IngredientRecipeItemView::IN_STOCK_PICTURE));
}

TEST_F(RecipeViewsTest, UpdatingOrHidingTheCardClearsItsLinesForReuse) {
    const auto first = factory->GetIngredientRecipeItemView();
    // The line is put in use first, so that getting the same one back below depends on the card's
    // update having cleared it.
    std::dynamic_pointer_cast<adapter::IIngredientRecipeItemView>(first)->Show();
    card->UpdateCard("Lemonade", "Fizzy", 40, true, nullptr);
    EXPECT_EQ(factory->GetIngredientRecipeItemView(), first) << "the cleared line is taken again";
}

TEST_F(RecipeViewsTest, AClosedEntryWarnsThatTheRecipeIsClosedAndNeverOpensTheCard) {
    // Built before the entry is wired, because the factory is asked for the warning view a few
    // lines down.
    WarningView& warning = WarningWindow::Build(*canvas, *pictures, *factory);
    engine::GameObject& entry = templates.at(RecipeWindows::CLOSED_ENTRY_TEMPLATE)();
    auto* closed = entry.GetComponent<RecipeClosedListItemView>();
    ASSERT_NE(closed, nullptr);
    closed->SetWarningWindow(factory->GetView<adapter::IWarningView>());
    int opened = 0;
    closed->SetOnClick(common::Action<>::From([&opened] { ++opened; }));
    closed->UpdateItem("Lemonade", 40, nullptr);
    closed->button->onClick.Invoke();
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(warning.IsHidden());
    // The expected text is the key in brackets, so this checks which key was chosen, not any
    // wording.
    EXPECT_EQ(warning.GetParts().message->GetText(), "[warning.recipe.closed.message]");
}

} // namespace
} // namespace ov::main::test
