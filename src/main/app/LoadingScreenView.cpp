/*
 * Builds and animates the screen shown while a scene loads. Create lays out the widgets once and
 * hands their pointers to the view; from then on Update and OnEnable only change the elapsed time
 * and let Refresh turn it into title text and dot colours. Title reads back what the text widget
 * currently shows.
 */
#include "main/app/LoadingScreenView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/ui/UiWidgets.h"

namespace ov::main {

namespace {

// Above every scene's own canvases.
constexpr int LOADING_SORT_ORDER = 1000;
constexpr glm::vec4 BACKGROUND_COLOR{0.99f, 0.95f, 0.88f, 1.0f};
constexpr glm::vec4 TITLE_COLOR{0.36f, 0.24f, 0.42f, 1.0f};
constexpr glm::vec4 DOT_LIT_COLOR{0.85f, 0.33f, 0.45f, 1.0f};
constexpr glm::vec4 DOT_DIM_COLOR{0.85f, 0.33f, 0.45f, 0.25f};
constexpr float TITLE_FONT_SIZE = 72.0f;
constexpr float DOT_SIZE = 40.0f;
constexpr float DOT_SPACING = 70.0f;

} // namespace

LoadingScreenView& LoadingScreenView::Create(engine::Engine& engine, engine::GameObject& parent) {
    engine::GameObject& root = engine.CreateObject("LoadingScreen", &parent.transform());
    root.AddComponent<engine::Canvas>().sortOrder = LOADING_SORT_ORDER;

    engine::RectTransform& background = MakeRect(root, "Background");
    background.Stretch();
    background.gameObject().AddComponent<engine::Image>().SetColor(BACKGROUND_COLOR);

    engine::Text& titleText = MakeLabel(root, "Title", "", TITLE_FONT_SIZE, TITLE_COLOR);
    engine::RectTransform& title = engine::RectTransform::Of(titleText.gameObject());
    title.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    title.sizeDelta = {-120.0f, 160.0f};
    title.anchoredPosition = {0.0f, -60.0f};

    LoadingScreenView& view = root.AddComponent<LoadingScreenView>();
    view._title = &titleText;
    // The 1.0f is the middle index of three dots, so the x offsets are -70, 0 and 70; another
    // DOT_COUNT needs another middle.
    for (int i = 0; i < DOT_COUNT; ++i) {
        engine::RectTransform& dot = MakeRect(root, "Dot" + std::to_string(i));
        dot.sizeDelta = {DOT_SIZE, DOT_SIZE};
        dot.anchoredPosition = {(static_cast<float>(i) - 1.0f) * DOT_SPACING, 80.0f};
        view._dots[i] = &dot.gameObject().AddComponent<engine::Image>();
    }
    view.Refresh();
    return view;
}

const std::string& LoadingScreenView::Title() const {
    // A static string gives the returned reference something to refer to while there is no title
    // widget.
    static const std::string none;
    return _title == nullptr ? none : _title->GetText();
}

void LoadingScreenView::OnEnable() {
    // Each showing starts again from the first dot.
    _shownSeconds = 0.0;
    Refresh();
}

void LoadingScreenView::Update() {
    // Real time: a paused game must not freeze the loading screen.
    _shownSeconds += gameObject().engine().time().UnscaledDeltaTime();
    Refresh();
}

// The null checks let this run before Create has linked the widgets, and without a title source
// the text stays as it is.
void LoadingScreenView::Refresh() {
    if (_title != nullptr && _titleSource) {
        _title->SetText(_titleSource());
    }
    // The whole periods passed pick the count: 0.5 s gives 1 + 1 % 3 = 2 dots, 1.0 s gives 3, and
    // 1.3 s wraps to 1 + 3 % 3 = 1.
    _litDots = 1 + static_cast<int>(_shownSeconds / DOT_PERIOD_SECONDS) % DOT_COUNT;
    for (int i = 0; i < DOT_COUNT; ++i) {
        if (_dots[i] != nullptr) {
            _dots[i]->SetColor(i < _litDots ? DOT_LIT_COLOR : DOT_DIM_COLOR);
        }
    }
}

} // namespace ov::main
