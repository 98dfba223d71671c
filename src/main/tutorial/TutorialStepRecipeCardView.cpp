#include "main/tutorial/TutorialStepRecipeCardView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "main/tutorial/ScreenPlacement.h"

namespace ov::main {

namespace {

// Where the fingertip touches the cook button, in parts of its width and height.
constexpr float HAND_ALONG_BUTTON = 0.86f;
constexpr float HAND_DOWN_BUTTON = 0.2f;

} // namespace

namespace {

std::weak_ptr<engine::GameObject> Tagged(engine::Engine& engine, const std::string& tag) {
    engine::GameObject* object = tag.empty() ? nullptr : engine.FindObjectWithTag(tag);
    return object == nullptr ? std::weak_ptr<engine::GameObject>() : object->weak_from_this();
}

// A lock can still succeed on an object already marked destroyed, so both are tested before the
// button is looked up.
engine::Button* ButtonOf(const std::weak_ptr<engine::GameObject>& object) {
    const auto locked = object.lock();
    return locked == nullptr || locked->IsDestroyed() ? nullptr : locked->GetComponent<engine::Button>();
}

} // namespace

void TutorialStepRecipeCardView::Init(std::shared_ptr<common::ILocator> locator, bool isFirstStep,
                                      bool isLastStep) {
    TutorialStepView::Init(std::move(locator), isFirstStep, isLastStep);
    // A reused hint leaves the button it listened to before.
    if (engine::Button* previous = ButtonOf(_cookButton); previous != nullptr && _cookListener != 0) {
        previous->onClick.RemoveListener(_cookListener);
    }
    _cookListener = 0;
    engine::Engine& engine = gameObject().engine();
    _closeButton = Tagged(engine, closeButtonTag);
    _cookButton = Tagged(engine, cookButtonTag);
    if (engine::Button* cook = ButtonOf(_cookButton)) {
        _cookListener = cook->onClick.AddListener(*this, [this] { Hide(); });
    }
}

void TutorialStepRecipeCardView::Show() {
    TutorialStepView::Show();
    if (const auto close = _closeButton.lock(); close != nullptr && !close->IsDestroyed()) {
        close->SetActive(false);
    }
    PlaceHand();
}

void TutorialStepRecipeCardView::Hide() {
    if (const auto close = _closeButton.lock(); close != nullptr && !close->IsDestroyed()) {
        close->SetActive(true);
    }
    if (engine::Button* cook = ButtonOf(_cookButton); cook != nullptr && _cookListener != 0) {
        cook->onClick.RemoveListener(_cookListener);
    }
    _cookListener = 0;
    TutorialStepView::Hide();
}

void TutorialStepRecipeCardView::LateUpdate() {
    PlaceHand();
}

// On the cook button's right end near its top edge, following the card as it grows in: the hand comes down
// beside the label, which says what cooking earns, instead of over it.
void TutorialStepRecipeCardView::PlaceHand() {
    if (handTransform == nullptr) {
        return;
    }
    const auto cook = _cookButton.lock();
    const auto rect =
        cook == nullptr || cook->IsDestroyed() ? std::nullopt : ScreenPlacement::OfElement(*cook);
    handTransform->gameObject().SetActive(rect.has_value());
    if (rect.has_value()) {
        ScreenPlacement::Place(*handTransform,
                               {rect->x + rect->w * HAND_ALONG_BUTTON, rect->y + rect->h * HAND_DOWN_BUTTON});
    }
}

} // namespace ov::main
