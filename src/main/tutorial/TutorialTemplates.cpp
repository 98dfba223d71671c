/*
 * Builds the tutorial's step views in code and hands the builders to the asset loader. Register
 * only stores closures; a builder runs when the loader is asked for its key. Then Root makes the
 * canvas object, the small helpers add pictures and labels, and the step view component receives
 * pointers to the parts it drives. Labels start blank, and text keys go to the views instead. The
 * speech is the one view with a tap button and with animations, which SpeechAnimations hooks to
 * its Animator. Each builder switches its root off before returning it.
 */
#include "main/tutorial/TutorialTemplates.h"

#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/audio/ButtonSoundController.h"
#include "main/menu/PictureLibrary.h"
#include "main/tutorial/CharacterSpeechView.h"
#include "main/tutorial/CutZoneView.h"
#include "main/tutorial/PointerHandView.h"
#include "main/tutorial/TutorialStepMessageView.h"
#include "main/tutorial/TutorialStepRecipeCardView.h"
#include "main/ui/UiWidgets.h"

namespace ov::main {

namespace {

// Main text colour of the speech and the message banner; SOFT_INK is for the quieter continue
// line.
constexpr glm::vec4 INK{0.30f, 0.20f, 0.36f, 1.0f};
constexpr glm::vec4 SOFT_INK{0.56f, 0.42f, 0.62f, 1.0f};
// Under a speech the game shows faintly, so the bubble stands out without hiding where the player is.
constexpr glm::vec4 SPEECH_SHADE{0.16f, 0.10f, 0.22f, 0.30f};
constexpr float MESSAGE_FONT_SIZE = 46.0f;
constexpr float CONTINUE_FONT_SIZE = 38.0f;
constexpr float BANNER_FONT_SIZE = 42.0f;
// Side of the square hand picture, shared by the pointer hand and the recipe hint.
constexpr float HAND_SIZE = 170.0f;
// The panel's growth and its fade-in both take this long, so they finish together.
constexpr double SHOW_SECONDS = 0.35;
constexpr double HIDE_SECONDS = 0.3;

engine::GameObject& Root(engine::Engine& engine, const TutorialViewSettings& settings,
                         const std::string& key) {
    // The object is named by what follows the first slash of its key: "a/b" gives "b". A key with
    // no slash keeps its full name, because npos + 1 wraps round to 0.
    engine::GameObject& root = engine.CreateObject(key.substr(key.find('/') + 1));
    // All the views get the same sort order, so the setting places them against the game's other
    // canvases, not against each other.
    root.AddComponent<engine::Canvas>().sortOrder = settings.sortOrder;
    return root;
}

// Adds a child image of the given size that keeps its texture's proportions and takes no taps. A
// caller that wants a stretched image has to switch preserveAspect off afterwards, as the speech
// bubble does.
engine::RectTransform& Picture(engine::GameObject& parent, const std::string& name,
                               const std::shared_ptr<engine::Texture>& texture, glm::vec2 size) {
    engine::RectTransform& rect = MakeRect(parent, name);
    rect.sizeDelta = size;
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetTexture(texture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return rect;
}

// A hand that lets taps through to what it points at.
engine::RectTransform& Hand(engine::GameObject& parent, PictureLibrary& pictures,
                            const std::string& picture) {
    // Picture already turns raycastTarget off, which is what lets the taps through. With a side of
    // 170, the pivot below puts the point being placed 0.42 * 170 = 71.4 units from the left edge,
    // on the top edge.
    engine::RectTransform& hand = Picture(parent, "Hand", pictures.Load(picture), {HAND_SIZE, HAND_SIZE});
    // The fingertip is at the picture's top middle.
    hand.pivot = {0.42f, 0.0f};
    return hand;
}

// "Show" grows the panel in and fades it up; "Hide" fades it out and then ends the speech. An engine
// without tweens (a bare test engine) shows and ends the speech at once.
void SpeechAnimations(engine::GameObject& root, engine::RectTransform& panel, engine::CanvasGroup& group,
                      CharacterSpeechView& view) {
    // The handlers keep plain pointers to the panel, its group and the view. All of these belong
    // to the same object tree as the animator that stores the handlers, so they share its
    // lifetime.
    auto& animator = root.AddComponent<engine::Animator>();
    engine::Transform* panelTransform = &panel.transform();
    engine::CanvasGroup* fade = &group;
    engine::Engine* engine = &root.engine();
    // The fades are linked to the speech, so a scene change that destroys it mid-fade ends them too.
    engine::GameObject* speech = &root;
    animator.AddTriggerHandler(CharacterSpeechView::SHOW_ANIM_PARAM, [panelTransform, fade, engine, speech] {
        // Checked when the trigger fires, not when the template is built. Returning here leaves
        // the panel at its built scale and alpha, which is its fully shown state.
        if (engine->GetSystem<engine::TweenSystem>() == nullptr) {
            return;
        }
        // Show and hide both write this group's alpha and both name it as their tween target.
        // Killing by that target first keeps an unfinished fade from fighting the new one.
        engine::Tweens::Kill(fade);
        // The start values are set on each show, because the same object is shown again for later
        // steps and still has the scale and alpha of the last time.
        panelTransform->SetLocalScale({0.85f, 0.85f, 1.0f});
        fade->alpha = 0.0f;
        // OUT_BACK goes slightly past full size and settles back, so the panel pops in from 0.85
        // to 1.
        engine::Tweens::Scale(*panelTransform, {1.0f, 1.0f, 1.0f}, SHOW_SECONDS)
            ->SetEase(engine::Ease::OUT_BACK);
        engine::Tweens::To([fade] { return fade->alpha; }, [fade](const float& a) { fade->alpha = a; }, 1.0f,
                           SHOW_SECONDS)
            ->SetTarget(fade)
            .SetLink(*speech);
    });
    animator.AddTriggerHandler(CharacterSpeechView::HIDE_ANIM_PARAM, [fade, &view, engine, speech] {
        // With no tween system no completion callback would ever come, so the hide has to be ended
        // here or the speech would stay up.
        if (engine->GetSystem<engine::TweenSystem>() == nullptr) {
            view.EndHideAnimation();
            return;
        }
        engine::Tweens::Kill(fade);
        // The fade runs from whatever alpha the group has now, so a hide that interrupts a show at
        // 0.6 goes down from 0.6 without a jump to 1.
        engine::Tweens::To([fade] { return fade->alpha; }, [fade](const float& a) { fade->alpha = a; }, 0.0f,
                           HIDE_SECONDS)
            ->SetTarget(fade)
            .SetLink(*speech)
            .OnComplete(view, [&view, fade] {
                // The speech is ended before alpha returns to 1. In the other order the faded
                // bubble would be opaque again while the speech was still ending.
                view.EndHideAnimation();
                fade->alpha = 1.0f;
            });
    });
}

} // namespace

// Registers one template for the speech, the hand and the cutout, and one per entry in the message
// and recipe hint lists. The keys have to differ, which the settings parser checks.
void TutorialTemplates::Register(engine::AssetLoader& loader, const TutorialViewSettings& settings,
                                 std::shared_ptr<PictureLibrary> pictures,
                                 std::shared_ptr<audio::IAudioSound> clickSound) {
    // The closures outlive this call, so they capture the settings by value and share ownership of
    // the picture library and the sound.
    loader.RegisterTemplate(settings.speech.key,
                            [settings, pictures, clickSound](engine::Engine& engine) -> engine::GameObject& {
                                return BuildSpeech(engine, settings, pictures, clickSound);
                            });
    loader.RegisterTemplate(settings.hand.key,
                            [settings, pictures](engine::Engine& engine) -> engine::GameObject& {
                                return BuildHand(engine, settings, *pictures);
                            });
    loader.RegisterTemplate(settings.cutout.key, [settings](engine::Engine& engine) -> engine::GameObject& {
        return BuildCutout(engine, settings);
    });
    for (const TutorialViewSettings::Message& message : settings.messages) {
        // The list entry is copied too, because the loop's reference would not last until the
        // loader runs the closure.
        loader.RegisterTemplate(message.key,
                                [settings, message, pictures](engine::Engine& engine) -> engine::GameObject& {
                                    return BuildMessage(engine, settings, message, *pictures);
                                });
    }
    for (const TutorialViewSettings::RecipeHint& hint : settings.recipeHints) {
        loader.RegisterTemplate(hint.key,
                                [settings, hint, pictures](engine::Engine& engine) -> engine::GameObject& {
                                    return BuildRecipeHint(engine, settings, hint, *pictures);
                                });
    }
}

// Takes the picture library as a shared pointer, unlike the other builders, because the view keeps
// it after the build.
engine::GameObject& TutorialTemplates::BuildSpeech(engine::Engine& engine,
                                                   const TutorialViewSettings& settings,
                                                   const std::shared_ptr<PictureLibrary>& pictures,
                                                   const std::shared_ptr<audio::IAudioSound>& clickSound) {
    engine::GameObject& root = Root(engine, settings, settings.speech.key);
    // The tap area is the full-screen shade, so a tap anywhere continues the speech. Its name is
    // the public constant by which the object can be found.
    engine::RectTransform& shade = MakeRect(root, SPEECH_BUTTON);
    shade.Stretch();
    shade.gameObject().AddComponent<engine::Image>().SetColor(SPEECH_SHADE);
    auto& button = shade.gameObject().AddComponent<engine::Button>();

    // The character stands at the lower left with the bubble over its shoulder.
    engine::RectTransform& panel = MakeRect(root, "Panel");
    // Vertical values run downwards here: anchor 1 is the bottom edge and a negative offset moves
    // up. The panel's lower edge is therefore 330 units above the screen's bottom and its top edge
    // 330 + 760 = 1090 above it.
    panel.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    panel.pivot = {0.5f, 1.0f};
    panel.sizeDelta = {1000.0f, 760.0f};
    panel.anchoredPosition = {0.0f, -330.0f};
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    // The panel lies over the shade's button. Without this, taps on the bubble or the character
    // could be caught by the panel and not continue the speech.
    group.blocksRaycasts = false;

    engine::RectTransform& bubble = Picture(panel.gameObject(), "Bubble",
                                            pictures->Load(settings.speech.bubblePicture), {900.0f, 440.0f});
    // Undoes Picture's default so that the bubble fills its whole 900 by 440 box whatever the
    // texture's proportions.
    bubble.gameObject().GetComponent<engine::Image>()->preserveAspect = false;
    bubble.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    bubble.pivot = {0.5f, 0.0f};
    // The panel is 1000 wide, so its centre is at 500 and the bubble spans 550 - 450 = 100 to
    // 1000. The shift right leaves the left side to the character.
    bubble.anchoredPosition = {50.0f, 0.0f};
    engine::Text& message = MakeLabel(bubble.gameObject(), "Message", "", MESSAGE_FONT_SIZE, INK);
    engine::RectTransform& messageRect = engine::RectTransform::Of(message.gameObject());
    messageRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    messageRect.pivot = {0.5f, 0.0f};
    messageRect.sizeDelta = {780.0f, 260.0f};
    // The message takes 30 to 290 units below the bubble's top, and the continue line starts at
    // 296, so long wrapped text has to fit in 260 units to stay clear of it.
    messageRect.anchoredPosition = {0.0f, 30.0f};
    message.wrap = true;
    // Inside the bubble, under the message, so it reads on any background.
    engine::Text& hint = MakeLabel(bubble.gameObject(), "Continue", "", CONTINUE_FONT_SIZE, SOFT_INK);
    engine::RectTransform& hintRect = engine::RectTransform::Of(hint.gameObject());
    hintRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    hintRect.pivot = {1.0f, 0.0f};
    hintRect.sizeDelta = {520.0f, 56.0f};
    hintRect.anchoredPosition = {-60.0f, 296.0f};
    hint.horizontalAlign = engine::TextHorizontalAlign::RIGHT;

    // No texture is loaded here; the view gets both this image and the picture library. The box
    // covers the panel's lowest 380 units, from 380 to 760, so its head overlaps the 440 high
    // bubble by 60.
    engine::RectTransform& character = Picture(panel.gameObject(), "Character", nullptr, {380.0f, 380.0f});
    character.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    character.pivot = {0.0f, 1.0f};
    character.anchoredPosition = {-10.0f, 0.0f};

    // The view is wired after its parts are made, since it holds pointers to them.
    auto& view = root.AddComponent<CharacterSpeechView>();
    view.characterImage = character.gameObject().GetComponent<engine::Image>();
    view.message = &message;
    view.button = &button;
    view.pictures = pictures;
    view.continueText = &hint;
    view.continueKey = settings.speech.continueText;
    SpeechAnimations(root, panel, group, view);
    // Has to come after the button is added, as it works on the buttons found under the root.
    ButtonSoundController::AddToButtons(root, clickSound);
    root.SetActive(false);
    return root;
}

engine::GameObject& TutorialTemplates::BuildHand(engine::Engine& engine, const TutorialViewSettings& settings,
                                                 PictureLibrary& pictures) {
    engine::GameObject& root = Root(engine, settings, settings.hand.key);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // Set on the root, so it covers whatever is placed under it: the hand points at a control that
    // the player must still be able to tap.
    group.blocksRaycasts = false;
    group.interactable = false;
    auto& view = root.AddComponent<PointerHandView>();
    view.handTransform = &Hand(root, pictures, settings.hand.picture);
    root.SetActive(false);
    return root;
}

engine::GameObject& TutorialTemplates::BuildCutout(engine::Engine& engine,
                                                   const TutorialViewSettings& settings) {
    engine::GameObject& root = Root(engine, settings, settings.cutout.key);
    engine::RectTransform& dim = MakeRect(root, DIM_LAYER);
    dim.Stretch();
    auto& overlay = dim.gameObject().AddComponent<engine::CutoutOverlay>();
    // Colour and corner radius are fixed on the overlay now, while the padding goes to the view,
    // which works with the target.
    overlay.SetColor(settings.cutout.dimColor);
    overlay.cornerRadius = settings.cutout.cornerRadius;
    engine::RectTransform& unmask = MakeRect(root, "Unmask");
    unmask.gameObject().SetActive(false);
    auto& view = root.AddComponent<CutZoneView>();
    view.overlay = &overlay;
    view.padding = settings.cutout.padding;
    root.SetActive(false);
    return root;
}

engine::GameObject& TutorialTemplates::BuildMessage(engine::Engine& engine,
                                                    const TutorialViewSettings& settings,
                                                    const TutorialViewSettings::Message& message,
                                                    PictureLibrary& pictures) {
    engine::GameObject& root = Root(engine, settings, message.key);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The banner only informs, so taps pass through it to the level beneath.
    group.blocksRaycasts = false;
    group.interactable = false;
    // Under the level's top bar, clear of the bush's middle where the berries are.
    engine::RectTransform& banner = MakeRect(root, "Banner");
    banner.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    banner.pivot = {0.5f, 0.0f};
    banner.sizeDelta = {980.0f, 200.0f};
    banner.anchoredPosition = {0.0f, 250.0f};
    // The image is added directly and not through Picture, so the texture is not held to its own
    // proportions and can fill the 980 by 200 banner.
    banner.gameObject().AddComponent<engine::Image>().SetTexture(pictures.Load(message.banner));
    engine::RectTransform& face =
        Picture(banner.gameObject(), "Character", pictures.Load(message.picture), {180.0f, 180.0f});
    face.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    face.pivot = {0.0f, 0.5f};
    face.anchoredPosition = {30.0f, 0.0f};
    engine::Text& text = MakeLabel(banner.gameObject(), "Message", "", BANNER_FONT_SIZE, INK);
    engine::RectTransform& textRect = engine::RectTransform::Of(text.gameObject());
    textRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    textRect.pivot = {0.0f, 0.5f};
    textRect.sizeDelta = {730.0f, 170.0f};
    // The face covers 30 to 210 from the left, and the text starts at 215 and ends at 945, which
    // leaves 35 units free at the banner's right end.
    textRect.anchoredPosition = {215.0f, 0.0f};
    auto& view = root.AddComponent<TutorialStepMessageView>();
    view.message = &text;
    // A text key, not the words themselves.
    view.messageKey = message.text;
    view.showOnTrigger = message.showOnTrigger;
    view.showSeconds = message.seconds;
    root.SetActive(false);
    return root;
}

engine::GameObject& TutorialTemplates::BuildRecipeHint(engine::Engine& engine,
                                                       const TutorialViewSettings& settings,
                                                       const TutorialViewSettings::RecipeHint& hint,
                                                       PictureLibrary& pictures) {
    engine::GameObject& root = Root(engine, settings, hint.key);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    auto& view = root.AddComponent<TutorialStepRecipeCardView>();
    // The card is not part of this template, so its buttons are passed on as tags and not as
    // pointers.
    view.closeButtonTag = hint.closeButtonTag;
    view.cookButtonTag = hint.cookButtonTag;
    view.handTransform = &Hand(root, pictures, hint.handPicture);
    // The card's cook button sits low: the hand comes down onto it from above.
    view.handTransform->pivot = {0.42f, 1.0f};
    root.SetActive(false);
    return root;
}

} // namespace ov::main
