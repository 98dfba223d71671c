#include "main/windows/LoadingAdWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/LoadingAdView.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

constexpr float SPINNER_SIZE = 170.0f;
// Its title on one line.
constexpr glm::vec2 TITLE_SIZE{820.0f, 130.0f};

} // namespace

LoadingAdView& LoadingAdWindow::Build(engine::GameObject& canvas, PictureLibrary& pictures,
                                      I18NReaderViewFactory& viewFactory) {
    const CardFrame frame = WindowFrames::Card(canvas, pictures, NAME, ACTION_BUTTON);
    // The button is the way out of the error; the corner badge would only repeat it.
    frame.closeButton->gameObject().SetActive(false);
    engine::RectTransform::Of(frame.title->gameObject()).sizeDelta = TITLE_SIZE;
    // The spinner turns where the button appears after a failure.
    engine::RectTransform& spinner = MakeRect(frame.card->gameObject(), SPINNER);
    spinner.sizeDelta = {SPINNER_SIZE, SPINNER_SIZE};
    spinner.anchoredPosition = engine::RectTransform::Of(frame.button->gameObject()).anchoredPosition;
    engine::Image& picture = spinner.gameObject().AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    picture.SetTexture(pictures.Load(SPINNER_PICTURE));
    auto& view = frame.root->AddComponent<LoadingAdView>(
        WarningView::Parts{frame.title, frame.message, frame.button, &frame.card->transform(), frame.overlay},
        &spinner.transform());
    viewFactory.AddView(view);
    return view;
}

} // namespace ov::main
