/*
 * Turns a common card frame into the rewarded-gold window: it adds the coin, gives the message a
 * new place and size, attaches the view to the frame's widgets and registers it with the factory.
 * The returned reference is the component on the frame's root, the same one the close button
 * hides.
 */
#include "main/shop/RewardedGoldWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/menu/PictureLibrary.h"
#include "main/shop/RewardedGoldView.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

constexpr const char* COIN_PICTURE = "icons/ui/coin.png";

} // namespace

RewardedGoldView& RewardedGoldWindow::Build(engine::GameObject& canvas, PictureLibrary& pictures,
                                            I18NReaderViewFactory& viewFactory) {
    const CardFrame frame = WindowFrames::Card(canvas, pictures, NAME, ACTION_BUTTON);
    // A coin between the title and the message shows what the video brings.
    ListWidgets::Picture(frame.card->gameObject(), "Coin", 160.0f, {0.0f, -140.0f})
        .SetTexture(pictures.Load(COIN_PICTURE));
    engine::RectTransform& message = engine::RectTransform::Of(frame.message->gameObject());
    message.anchoredPosition = {0.0f, 70.0f};
    message.sizeDelta = {780.0f, 200.0f};
    // The view is a component of the root object, so the close handler may keep a reference to it
    // after Build returns. It must not be used once that object is gone.
    auto& view = frame.root->AddComponent<RewardedGoldView>(WarningView::Parts{
        frame.title, frame.message, frame.button, &frame.card->transform(), frame.overlay});
    // The player may leave without watching, the locked window too.
    frame.closeButton->onClick.AddPersistentListener(view, [&view] { view.Hide(); });
    viewFactory.AddView(view);
    return view;
}

} // namespace ov::main
