/*
 * Tests a Button's click listeners, its tint for each state, and the conditions that turn it off.
 * The fixture builds a canvas with one widget that carries an Image and a Button; tests call the
 * pointer handlers directly and then read the tint from the image or the order of calls from a
 * shared list. No raycast takes part, so a refused click is refused by the button itself.
 */
#include "UiTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace engine::test {
namespace {

class ButtonTest : public UiTestScene {
protected:
    ButtonTest() {
        GameObject& canvas = MakeCanvas();
        RectTransform& rect = MakeWidget(canvas, "Play", {100.0f, 100.0f}, {300.0f, 150.0f});
        image = &rect.gameObject().AddComponent<Image>();
        button = &rect.gameObject().AddComponent<Button>();
    }

    // The same order as a real tap: down, up, then click. The handlers are called even when the
    // button is disabled, so ignoring them is up to the button.
    void Click() {
        PointerEventData data;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }

    Image* image = nullptr;
    Button* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, ListenersRunInOrderAndCanBeRemovedOneByOne) {
    button->onClick.AddListener([this] { calls.push_back("a"); });
    const auto b = button->onClick.AddListener([this] { calls.push_back("b"); });
    button->onClick.AddListener([this] { calls.push_back("c"); });
    Click();
    EXPECT_TRUE(button->onClick.RemoveListener(b));
    // The handle is used up by the first removal, so a second attempt reports false.
    EXPECT_FALSE(button->onClick.RemoveListener(b));
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
}

// The first click gives "sound" and "new", the second just "sound": persistent listeners survive
// both replacing and removing all.
TEST_F(ButtonTest, ReplaceKeepsOnlyTheNewListenerButKeepsPersistentOnes) {
    button->onClick.AddPersistentListener([this] { calls.push_back("sound"); });
    button->onClick.AddListener([this] { calls.push_back("old"); });
    button->onClick.AddListener([this] { calls.push_back("older"); });
    button->onClick.ReplaceListeners([this] { calls.push_back("new"); });
    Click();
    button->onClick.RemoveAllListeners();
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound", "new", "sound"}));
}

TEST_F(ButtonTest, ListenerAddedDuringAClickRunsFromTheNextClick) {
    button->onClick.AddListener([this] {
        calls.push_back("first");
        // The list grows while it is being called, and the new entry must not run within the same
        // click.
        button->onClick.AddListener([this] { calls.push_back("added"); });
    });
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(ButtonTest, PressedTintWhileHeldAndBackOnRelease) {
    PointerEventData data;
    button->OnPointerDown(data);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->StateTint(), button->pressedColor);
    // The tint is separate from the colour, so a colour tween during the press is kept.
    image->SetColor({1.0f, 0.5f, 0.5f, 1.0f});
    // The drawn colour is the product of both: 1.0 * 0.78 = 0.78 and 0.5 * 0.78 = 0.39.
    EXPECT_EQ(image->DrawColor(), glm::vec4(0.78f, 0.39f, 0.39f, 1.0f));
    button->OnPointerUp(data);
    EXPECT_EQ(image->StateTint(), button->normalColor);
}

TEST_F(ButtonTest, NotInteractableShowsDisabledTintAndIgnoresClicks) {
    button->onClick.AddListener([this] { calls.push_back("click"); });
    button->SetInteractable(false);
    // No frame is needed here; the setter changes the tint at once.
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    Click();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, CanvasGroupAboveTurnsInteractionOff) {
    button->onClick.AddListener([this] { calls.push_back("click"); });
    auto& group = button->transform().Parent()->gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    // The group's flag is a plain field and tells nobody when it changes, so a frame is run before
    // the button is checked. The same holds when it is switched back on.
    RunFrame();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(image->StateTint(), button->disabledColor);
    Click();
    EXPECT_TRUE(calls.empty());
    group.interactable = true;
    RunFrame();
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
}

} // namespace
} // namespace engine::test
