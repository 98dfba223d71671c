#pragma once

#include "main/tutorial/TutorialStepView.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace ov::main {

// Over an open recipe card: a hand on the cook button, and the card's close button put away until the
// player cooks.
class TutorialStepRecipeCardView : public TutorialStepView {
public:
    std::string closeButtonTag;
    std::string cookButtonTag;
    // The hand's picture; its pivot is the fingertip.
    engine::RectTransform* handTransform = nullptr;

    const char* Kind() const override { return "recipeHint"; }

    void Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep, bool isLastStep) override;
    void Show() override;
    void Hide() override;

    void LateUpdate() override;

private:
    void PlaceHand();

    std::weak_ptr<engine::GameObject> _closeButton;
    std::weak_ptr<engine::GameObject> _cookButton;
    std::uint64_t _cookListener = 0;
};

} // namespace ov::main
