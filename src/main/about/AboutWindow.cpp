/*
 * Builds the about window in code: a canvas under the application's object, a framed screen, then
 * the logo, the version line and two linked paragraphs. The texts start out holding their
 * translation keys, and the finished view receives pointers to them. Build ends by wiring the
 * close button to the view and handing the view to the menu.
 */
#include "main/about/AboutWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/about/AboutWindowView.h"
#include "main/menu/MainMenuController.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/HyperlinkOpener.h"
#include "main/windows/ListWidgets.h"
#include "main/windows/WindowFrames.h"

namespace ov::main {

namespace {

constexpr const char* LOGO_PICTURE = "icons/berries/blueberry.png";
constexpr float TEXT_WIDTH = 820.0f;

// Makes a centred, top-aligned text of fixed width whose initial content is the key itself;
// AboutWindowView takes its keys from these template texts.
engine::Text& Paragraph(engine::GameObject& parent, const char* name, const char* key, float fontSize,
                        float height, float y) {
    engine::Text& text = ListWidgets::Line(parent, name, fontSize, {TEXT_WIDTH, height}, {0.0f, y});
    text.horizontalAlign = engine::TextHorizontalAlign::CENTER;
    text.verticalAlign = engine::TextVerticalAlign::TOP;
    text.bold = false;
    text.SetText(key);
    // Links in the text open when tapped.
    text.gameObject().AddComponent<HyperlinkOpener>();
    return text;
}

} // namespace

// Each call creates another canvas and points the menu at the new view, so it is meant to run once
// per application object.
AboutWindowView& AboutWindow::Build(engine::GameObject& appObject, PictureLibrary& pictures,
                                    MainMenuController& menu) {
    engine::GameObject& canvas = appObject.engine().CreateObject("AboutCanvas", &appObject.transform());
    auto& aboutCanvas = canvas.AddComponent<engine::Canvas>();
    aboutCanvas.sortOrder = SORT_ORDER;
    aboutCanvas.turnsWithLandscape = true;
    const ScreenFrame frame = WindowFrames::Screen(canvas, pictures, NAME);
    engine::GameObject& content = frame.content->gameObject();
    // Vertical positions count from the centre and grow downwards, so this is the upper edge. With
    // a content height of 1000 it is -500, which puts the logo at -370.
    const float top = -frame.content->sizeDelta.y * 0.5f;
    ListWidgets::Picture(content, "Logo", 220.0f, {0.0f, top + 130.0f})
        .SetTexture(pictures.Load(LOGO_PICTURE));
    engine::Text& version =
        ListWidgets::Line(content, "Version", 56.0f, {TEXT_WIDTH, 90.0f}, {0.0f, top + 300.0f});
    version.horizontalAlign = engine::TextHorizontalAlign::CENTER;

    // All three texts must be set before the view is added, because its constructor throws when
    // one is missing.
    AboutWindowView::Parts parts;
    parts.version = &version;
    parts.aboutInfo = &Paragraph(content, "AboutInfo", INFO_KEY, 50.0f, 260.0f, top + 520.0f);
    parts.credentials = &Paragraph(content, "Credentials", CREDENTIALS_KEY, 42.0f, 420.0f, top + 800.0f);
    auto& view = frame.root->AddComponent<AboutWindowView>(parts);
    view.texts.Add(*frame.title, TITLE_KEY);
    // Bound to the view as owner, since the lambda holds the view by reference and must not run
    // after it is gone.
    frame.closeButton->onClick.AddPersistentListener(view, [&view] { view.Hide(); });
    menu.aboutWindowView = &view;
    return view;
}

} // namespace ov::main
