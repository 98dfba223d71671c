/*
 * Builds the plain warning from the shared card frame, puts its view on the frame's root and hands
 * that view to the factory. The root is inactive from the start, so nothing appears until the
 * view's Show.
 */
#include "main/windows/WarningWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/WarningView.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

WarningView& WarningWindow::Build(engine::GameObject& canvas, PictureLibrary& pictures,
                                  I18NReaderViewFactory& viewFactory) {
    const CardFrame frame = WindowFrames::Card(canvas, pictures, NAME, ACTION_BUTTON);
    // The view belongs on the root because it switches its own object on and off, which takes
    // overlay and card along.
    auto& view = frame.root->AddComponent<WarningView>(WarningView::Parts{
        frame.title, frame.message, frame.button, &frame.card->transform(), frame.overlay});
    // The action button closes a plain warning; the corner badge would only repeat it.
    frame.closeButton->gameObject().SetActive(false);
    viewFactory.AddView(view);
    return view;
}

} // namespace ov::main
