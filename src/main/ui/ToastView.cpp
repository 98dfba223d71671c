/*
 * Builds a toast panel and lets Update drive it through waiting, holding and fading. Show stores a
 * key, and the panel appears once the translator returns text for it, either at once or in a later
 * Update. From then on elapsed real time sets the panel's opacity until the panel is switched off.
 * The component sits on the root, not on the panel, so hiding the panel does not switch off the
 * object that Update belongs to.
 */
#include "main/ui/ToastView.h"

#include "common/event/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main/ui/UiWidgets.h"

#include <algorithm>
#include <utility>

namespace ov::main {

namespace {

// Above the loading screen, so a message shows during scene loads too.
constexpr int TOAST_SORT_ORDER = 1100;
constexpr glm::vec4 PANEL_COLOR{0.36f, 0.24f, 0.42f, 0.92f};
constexpr glm::vec4 TEXT_COLOR{1.0f, 0.97f, 0.92f, 1.0f};
constexpr float TEXT_FONT_SIZE = 44.0f;
constexpr float PANEL_HEIGHT = 150.0f;
constexpr float PANEL_MARGIN = 40.0f;
// Just under the top bar (the berry counter and the menu button), so neither is covered.
constexpr float PANEL_TOP = 220.0f;

} // namespace

ToastView& ToastView::Create(engine::Engine& engine, engine::GameObject& parent, Translator translator) {
    engine::GameObject& root = engine.CreateObject("Toast", &parent.transform());
    root.AddComponent<engine::Canvas>().sortOrder = TOAST_SORT_ORDER;

    engine::RectTransform& panel = MakeRect(root, "ToastPanel");
    panel.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    panel.pivot = {0.5f, 0.0f};
    // The anchors span the parent's full width, so a negative width delta insets the panel: 40 on
    // each side, 80 in all.
    panel.sizeDelta = {-2.0f * PANEL_MARGIN, PANEL_HEIGHT};
    panel.anchoredPosition = {0.0f, PANEL_TOP};
    engine::Image& background = panel.gameObject().AddComponent<engine::Image>();
    background.SetColor(PANEL_COLOR);
    background.raycastTarget = false;
    engine::CanvasGroup& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;

    engine::Text& label = MakeLabel(panel.gameObject(), "ToastText", "", TEXT_FONT_SIZE, TEXT_COLOR);
    engine::RectTransform& labelRect = engine::RectTransform::Of(label.gameObject());
    labelRect.Stretch();
    labelRect.sizeDelta = {-60.0f, -20.0f};

    ToastView& view = root.AddComponent<ToastView>();
    view._translator = std::move(translator);
    view._panel = &panel.gameObject();
    view._group = &group;
    view._label = &label;
    view._panel->SetActive(false);
    return view;
}

void ToastView::Show(const std::string& key) {
    // A single slot: a newer key replaces one still waiting, and an empty key drops it without
    // showing anything.
    _pendingKey = key;
    AppearWhenTextIsReady();
}

void ToastView::ShowOn(common::IEvent<>& event, const std::string& key) {
    event.Add(common::Action<>::From(*this, [this, key] { Show(key); }));
}

bool ToastView::Visible() const {
    return _panel != nullptr && _panel->ActiveSelf();
}

const std::string& ToastView::Text() const {
    static const std::string none;
    return _label == nullptr ? none : _label->GetText();
}

void ToastView::Update() {
    // A message that appeared in this very call starts counting its time with the next Update.
    if (AppearWhenTextIsReady() || !Visible()) {
        return;
    }
    // Real time: a paused game must not keep the message up.
    _shownSeconds += gameObject().engine().time().UnscaledDeltaTime();
    // Negative during the hold, which the clamp turns into full opacity. At 2.9 seconds fading is
    // 0.4 and alpha 0.5; at 3.3 the panel goes off.
    const double fading = _shownSeconds - HOLD_SECONDS;
    _group->alpha = static_cast<float>(std::clamp(1.0 - fading / FADE_SECONDS, 0.0, 1.0));
    if (fading >= FADE_SECONDS) {
        _panel->SetActive(false);
    }
}

bool ToastView::AppearWhenTextIsReady() {
    if (_pendingKey.empty() || !_translator) {
        return false;
    }
    const std::string text = _translator(_pendingKey);
    if (text.empty()) {
        return false;
    }
    // A key left in place would make the message appear anew on each Update.
    _pendingKey.clear();
    Appear(text);
    return true;
}

void ToastView::Appear(const std::string& text) {
    _label->SetText(text);
    _group->alpha = 1.0f;
    _shownSeconds = 0.0;
    _panel->SetActive(true);
    ++_shownCount;
}

} // namespace ov::main
