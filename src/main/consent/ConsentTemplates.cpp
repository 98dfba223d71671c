/*
 * Builds the object trees of the two consent panels and registers them with the asset loader as
 * templates. A shared builder makes the canvas, styles the card and fills the view's part
 * pointers; the ad panel then moves those parts and adds a second button. Each registered function
 * builds its panel when the loader calls it and attaches the click sound last. Titles, messages
 * and button texts are not set here: the view fills them in once it has a text source.
 */
#include "main/consent/ConsentTemplates.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/audio/ButtonSoundController.h"
#include "main/consent/AdConsentView.h"
#include "main/consent/ConsentView.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/HyperlinkOpener.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/WindowFrames.h"

#include <utility>

namespace ov::main {

namespace {

constexpr float MESSAGE_FONT_SIZE = 50.0f;
// Tall lines make a link a larger target for a finger.
constexpr float MESSAGE_LINE_SPACING = 1.6f;
constexpr glm::vec2 MESSAGE_SIZE{800.0f, 400.0f};
constexpr glm::vec2 TITLE_SIZE{820.0f, 130.0f};
constexpr float ADS_CARD_HEIGHT = 1000.0f;
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Gives back two things because callers need both: the view by return, for further changes to its
// parts, and the canvas through canvasObject, since the canvas is the root a template must return.
// View has to be ConsentView or derive from it, as its part pointers are set here.
template <typename View>
View& Build(engine::Engine& engine, PictureLibrary& pictures, const char* windowName, const char* actionName,
            engine::GameObject*& canvasObject) {
    canvasObject = &engine.CreateObject(std::string(windowName) + "Canvas");
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas.sortOrder = ConsentTemplates::SORT_ORDER;
    canvas.turnsWithLandscape = true;
    const CardFrame frame = WindowFrames::Card(*canvasObject, pictures, windowName, actionName);
    // Only the panel's own buttons close it.
    frame.closeButton->gameObject().SetActive(false);
    engine::RectTransform::Of(frame.title->gameObject()).sizeDelta = TITLE_SIZE;
    frame.message->fontSize = MESSAGE_FONT_SIZE;
    frame.message->lineSpacing = MESSAGE_LINE_SPACING;
    engine::RectTransform& message = engine::RectTransform::Of(frame.message->gameObject());
    message.sizeDelta = MESSAGE_SIZE;
    message.anchoredPosition = {0.0f, -40.0f};
    frame.message->gameObject().AddComponent<HyperlinkOpener>();

    // ConsentView::Start skips buttons that are null, so the pointers must be set before it runs.
    // cancelButton stays null here, which leaves a panel with a single button.
    View& view = frame.root->AddComponent<View>();
    view.title = frame.title;
    view.message = frame.message;
    view.actionButton = frame.button;
    // The card alone is the animated window; the overlay is handed over separately so that it can
    // dim without being scaled.
    view.window = &frame.card->transform();
    view.overlay = frame.overlay;
    return view;
}

engine::GameObject& BuildPrivacyPolicy(engine::Engine& engine, PictureLibrary& pictures) {
    engine::GameObject* canvas = nullptr;
    Build<ConsentView>(engine, pictures, ConsentTemplates::PRIVACY_WINDOW, ConsentTemplates::OK_BUTTON,
                       canvas);
    return *canvas;
}

engine::GameObject& BuildAdsConsent(engine::Engine& engine, PictureLibrary& pictures) {
    engine::GameObject* canvas = nullptr;
    AdConsentView& view = Build<AdConsentView>(engine, pictures, ConsentTemplates::ADS_WINDOW,
                                               ConsentTemplates::ACCEPT_BUTTON, canvas);
    // A taller card, so accept and decline stand one above the other, the same size and look.
    engine::RectTransform& card = engine::RectTransform::Of(view.window->gameObject());
    // The offsets below are tuned to this height, with y growing downwards: title -390, message
    // -120, accept 180, decline 365. Taken about their centres, the title (130 high) covers -455
    // to -325 and the message (400 high) -320 to 80, so 5 units part them. Changing one size means
    // moving its neighbours.
    card.sizeDelta = {WindowFrames::CARD_SIZE.x, ADS_CARD_HEIGHT};
    engine::RectTransform::Of(view.title->gameObject()).anchoredPosition = {0.0f, -390.0f};
    engine::RectTransform::Of(view.message->gameObject()).anchoredPosition = {0.0f, -120.0f};
    engine::RectTransform& accept = engine::RectTransform::Of(view.actionButton->gameObject());
    accept.anchoredPosition = {0.0f, 180.0f};
    // A child of the card, so it scales together with the accept button when the panel opens.
    engine::RectTransform& decline = MakeRect(view.window->gameObject(), ConsentTemplates::DECLINE_BUTTON);
    decline.sizeDelta = accept.sizeDelta;
    decline.anchoredPosition = {0.0f, 365.0f};
    engine::Image& face = decline.gameObject().AddComponent<engine::Image>();
    face.preserveAspect = true;
    face.SetTexture(pictures.Load(WindowFrames::BUTTON_PICTURE));
    view.cancelButton = &decline.gameObject().AddComponent<engine::Button>();
    view.cancelButton->pressedColor = view.actionButton->pressedColor;
    // Left empty on purpose: ConsentView::UpdateMessage finds this text among the button's
    // children and writes the localized label into it.
    engine::Text& label = MakeLabel(decline.gameObject(), "Label", "", WindowFrames::BUTTON_FONT_SIZE, WHITE);
    engine::RectTransform& labelRect = engine::RectTransform::Of(label.gameObject());
    labelRect.sizeDelta = WindowFrames::BUTTON_SIZE;
    labelRect.anchoredPosition = {0.0f, -6.0f};
    return *canvas;
}

} // namespace

// The lambdas hold their own shared pointers, so the pictures and the sound live as long as the
// loader keeps the templates.
void ConsentTemplates::Register(engine::AssetLoader& loader, std::shared_ptr<PictureLibrary> pictures,
                                std::shared_ptr<audio::IAudioSound> clickSound) {
    loader.RegisterTemplate(PRIVACY_POLICY_TEMPLATE,
                            [pictures, clickSound](engine::Engine& engine) -> engine::GameObject& {
                                engine::GameObject& panel = BuildPrivacyPolicy(engine, *pictures);
                                // Has to follow the build, because only buttons that already exist
                                // below the panel get a sound.
                                ButtonSoundController::AddToButtons(panel, clickSound);
                                return panel;
                            });
    loader.RegisterTemplate(ADS_CONSENT_TEMPLATE,
                            [pictures, clickSound](engine::Engine& engine) -> engine::GameObject& {
                                engine::GameObject& panel = BuildAdsConsent(engine, *pictures);
                                ButtonSoundController::AddToButtons(panel, clickSound);
                                return panel;
                            });
}

} // namespace ov::main
