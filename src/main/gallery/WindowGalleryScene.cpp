/*
 * Builds a scene that shows a bush on a stage, a page of buttons with a slider, and three windows
 * those buttons open. Register stores the content with the scene, whose builder runs Build: first
 * the stage and the world card, then the view factory, the windows and the page. Button listeners
 * reach the windows through the factory, so each window is added to it as it is built. The bush is
 * placed by a callback that also reveals the world card, and click sounds are attached last, once
 * the buttons exist.
 */
#include "main/gallery/WindowGalleryScene.h"

#include "common/log/Log.h"
#include "engine/core/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "main/audio/ButtonSoundController.h"
#include "main/gallery/GalleryCardView.h"
#include "main/gallery/GalleryListView.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/touch/DragThresholdTweaker.h"
#include "main/level/view/BushView.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewSettings.h"
#include "main/level/viewer/BushAssembly.h"
#include "main/level/viewer/BushStage.h"
#include "main/menu/PictureLibrary.h"
#include "main/ui/UiWidgets.h"
#include "main/windows/I18NReaderViewFactory.h"
#include "main/windows/WarningView.h"
#include "main/windows/WindowFrames.h"

#include <string>
#include <utility>

namespace ov::main {

namespace {

constexpr int UI_SORT_ORDER = 100;
// Higher than UI_SORT_ORDER, so that an open window covers the page's buttons.
constexpr int WINDOWS_SORT_ORDER = 200;
constexpr glm::vec4 INK = WindowFrames::INK;
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.90f, 1.0f};
constexpr glm::vec4 CREAM_DARK{0.98f, 0.91f, 0.82f, 1.0f};
constexpr glm::vec4 CORAL{0.93f, 0.46f, 0.45f, 1.0f};
constexpr glm::vec4 TRACK{0.84f, 0.76f, 0.84f, 1.0f};
constexpr glm::vec2 MENU_BUTTON_SIZE{620.0f, 150.0f};
constexpr float ROW_HEIGHT = 120.0f;
constexpr float WORLD_UNITS_PER_PIXEL = 0.0036f;
// The bush stands back from the framing distance, leaving room for the page above and below it.
constexpr float STAGE_DISTANCE = 1.6f;
// In canvas pixels: at 0.0036 units each, the card is 600 * 0.0036 = 2.16 wide and 130 * 0.0036 =
// 0.468 high in the world.
constexpr glm::vec2 WORLD_CARD_SIZE{600.0f, 130.0f};

constexpr const char* TITLE_KEY = "gallery.title";
constexpr const char* LIST_TITLE_KEY = "gallery.list.title";
constexpr const char* SLIDER_TITLE_KEY = "gallery.slider.title";
constexpr const char* LIST_BUTTON_KEY = "gallery.list.button";
constexpr const char* CARD_BUTTON_KEY = "gallery.card.button";
constexpr const char* WARNING_BUTTON_KEY = "gallery.warning.button";
constexpr const char* OK_BUTTON_KEY = "general.ok.button";

// Texts of the page itself, translated once when the scene is built.
class Translator {
public:
    explicit Translator(std::shared_ptr<businesslogic::II18nService> texts) : _texts(std::move(texts)) {}
    std::string operator()(const std::string& key) const {
        // With no text service the page still builds and shows its raw keys, such as
        // "[gallery.title]".
        return _texts != nullptr ? _texts->GetLocalizedTextByKey(key) : "[" + key + "]";
    }

private:
    std::shared_ptr<businesslogic::II18nService> _texts;
};

// Leaves the anchors and pivot alone; callers that need others set them on the returned rect.
engine::RectTransform& Place(engine::RectTransform& rect, const glm::vec2& size, const glm::vec2& position) {
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

// Hides the window when its close badge is tapped; the listener belongs to the template.
void WireClose(engine::Button& closeButton, data::IHideable& window, engine::Component& owner) {
    // The window is captured by reference, so it must not die before the owner; the callers pass
    // the same view for both.
    closeButton.onClick.AddPersistentListener(owner, [&window] { window.Hide(); });
}

GalleryListView& BuildList(engine::GameObject& canvas, PictureLibrary& pictures,
                           const GalleryContent& content) {
    const ScreenFrame frame = WindowFrames::Screen(canvas, pictures, WindowGalleryScene::LIST_WINDOW);
    engine::GameObject& viewport = frame.content->gameObject();
    viewport.AddComponent<engine::Image>().SetColor(CREAM);
    viewport.AddComponent<engine::RectMask2D>();
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.movementType = engine::ScrollMovementType::CLAMPED;

    engine::RectTransform& list = MakeRect(viewport, "Content");
    // Equal y anchors take the height from sizeDelta, which the fitter below sets from the rows,
    // while the x anchors 0 and 1 keep the list as wide as the viewport.
    list.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    list.pivot = {0.5f, 0.0f};
    list.sizeDelta = {0.0f, 0.0f};
    auto& layout = list.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.childControlWidth = true;
    layout.childForceExpandWidth = true;
    list.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PREFERRED_SIZE;

    std::vector<GalleryListView::Line> lines;
    int index = 0;
    for (const std::string& key : content.listKeys) {
        // Counted up before use, so names start at "Entry1", which gets the dark cream; "Entry2"
        // gets the lighter one.
        ++index;
        const std::string name = "Entry" + std::to_string(index);
        engine::RectTransform& row = MakeRect(list.gameObject(), name);
        row.sizeDelta = {0.0f, ROW_HEIGHT};
        row.gameObject().AddComponent<engine::Image>().SetColor(index % 2 == 0 ? CREAM : CREAM_DARK);
        // Left empty here: the view translates the key stored in its Line when it gets the text
        // service.
        engine::Text& label = MakeLabel(row.gameObject(), "Label", "", 52.0f, INK);
        label.bold = false;
        label.horizontalAlign = engine::TextHorizontalAlign::LEFT;
        engine::RectTransform& labelRect = engine::RectTransform::Of(label.gameObject());
        labelRect.Stretch();
        labelRect.anchoredPosition = {40.0f, 0.0f};
        lines.push_back({name, key, &label});
    }
    scroll.SetContent(&list);

    auto& view = frame.root->AddComponent<GalleryListView>(*frame.title, LIST_TITLE_KEY, std::move(lines));
    view.closeSound = content.sounds ? content.sounds(WindowGalleryScene::CLOSE_SOUND) : nullptr;
    WireClose(*frame.closeButton, view, view);
    return view;
}

GalleryCardView& BuildCard(engine::GameObject& canvas, PictureLibrary& pictures,
                           const GalleryContent& content) {
    const CardFrame frame = WindowFrames::Card(canvas, pictures, WindowGalleryScene::CARD_WINDOW, "OkButton");
    GalleryCardView::Texts texts;
    texts.title = frame.title;
    texts.message = frame.message;
    // The label is looked up among the button's children, inactive ones included. If none is found
    // the pointer is null and the GalleryCardView constructor throws.
    texts.buttonLabel = frame.button->gameObject().GetComponentInChildren<engine::Text>(true);
    texts.titleKey = content.cardTitleKey;
    texts.messageKey = content.cardMessageKey;
    texts.buttonKey = OK_BUTTON_KEY;
    auto& view = frame.root->AddComponent<GalleryCardView>(
        ModalWindowView::Parts{frame.button, &frame.card->transform(), frame.overlay}, std::move(texts));
    WireClose(*frame.closeButton, view, view);
    return view;
}

WarningView& BuildWarning(engine::GameObject& canvas, PictureLibrary& pictures) {
    // No content is needed here, because ShowWarning sets the message and the action each time it
    // opens the window.
    const CardFrame frame =
        WindowFrames::Card(canvas, pictures, WindowGalleryScene::WARNING_WINDOW, "ActionButton");
    WarningView::Parts parts;
    parts.title = frame.title;
    parts.message = frame.message;
    parts.actionButton = frame.button;
    parts.window = &frame.card->transform();
    parts.overlay = frame.overlay;
    auto& view = frame.root->AddComponent<WarningView>(parts);
    WireClose(*frame.closeButton, view, view);
    return view;
}

// The label comes already translated, and the click listener is left to the caller, which is why
// the button is returned.
engine::Button& MenuButton(engine::GameObject& parent, PictureLibrary& pictures, const char* name,
                           const std::string& label, float y) {
    engine::RectTransform& rect = Place(MakeRect(parent, name), MENU_BUTTON_SIZE, {0.0f, y});
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetTexture(pictures.Load(WindowFrames::BUTTON_PICTURE));
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    button.pressedColor = {0.86f, 0.80f, 0.86f, 1.0f};
    engine::Text& text = MakeLabel(rect.gameObject(), "Label", label, WindowFrames::BUTTON_FONT_SIZE, WHITE);
    Place(engine::RectTransform::Of(text.gameObject()), MENU_BUTTON_SIZE, {0.0f, -6.0f});
    return button;
}

// A slider whose value reads from the fill's length and the handle's place, with the number beside it.
void BuildSlider(engine::GameObject& canvas, const Translator& translate) {
    engine::Text& title = MakeLabel(canvas, "SliderTitle", translate(SLIDER_TITLE_KEY), 52.0f, INK);
    engine::RectTransform& titleRect =
        Place(engine::RectTransform::Of(title.gameObject()), {700.0f, 80.0f}, {-80.0f, -780.0f});
    titleRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    title.horizontalAlign = engine::TextHorizontalAlign::LEFT;

    engine::RectTransform& rect =
        Place(MakeRect(canvas, WindowGalleryScene::SLIDER), {760.0f, 64.0f}, {-60.0f, -680.0f});
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.gameObject().AddComponent<engine::Image>().SetColor(TRACK);
    auto& slider = rect.gameObject().AddComponent<engine::Slider>();

    engine::RectTransform& fillArea = MakeRect(rect.gameObject(), "FillArea");
    fillArea.Stretch();
    engine::RectTransform& fill = MakeRect(fillArea.gameObject(), "Fill");
    fill.Stretch();
    fill.gameObject().AddComponent<engine::Image>().SetColor(CORAL);
    engine::RectTransform& handleArea = MakeRect(rect.gameObject(), "HandleArea");
    handleArea.Stretch();
    engine::RectTransform& handle = MakeRect(handleArea.gameObject(), "Handle");
    handle.sizeDelta = {56.0f, 110.0f};
    engine::Image& handleImage = handle.gameObject().AddComponent<engine::Image>();
    handleImage.SetColor(INK);

    engine::Text& value = MakeLabel(canvas, "SliderValue", "", 64.0f, INK);
    engine::RectTransform& valueRect =
        Place(engine::RectTransform::Of(value.gameObject()), {140.0f, 100.0f}, {410.0f, -680.0f});
    valueRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});

    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValueLabel(&value);
    slider.SetWholeNumbers(true);
    // The range goes in before the value, so half the maximum lies inside it when it is set. Whole
    // numbers are on by then, so a maximum of 5 would not keep 2.5.
    slider.SetRange(0.0f, WindowGalleryScene::SLIDER_MAX);
    slider.SetValue(WindowGalleryScene::SLIDER_MAX * 0.5f);
}

// A card standing above the bush in the 3D scene; tapping it opens the modal card.
engine::Button& BuildWorldCard(engine::Engine& engine, const Translator& translate,
                               const std::string& titleKey) {
    engine::GameObject& object = engine.CreateObject(WindowGalleryScene::WORLD_CARD);
    object.AddComponent<engine::Canvas>().SetWorldSpace(WORLD_CARD_SIZE, WORLD_UNITS_PER_PIXEL);
    object.AddComponent<engine::Image>().SetColor(CORAL);
    engine::RectTransform& face = MakeRect(object, "Face");
    face.Stretch();
    // Shrinks the stretched face by 16 in each direction, to 584 by 114, so that 8 pixels of the
    // coral root show as a border on each side.
    face.sizeDelta = {-16.0f, -16.0f};
    face.gameObject().AddComponent<engine::Image>().SetColor(CREAM);
    // The button sits on the face, not on the root, so Build reaches the canvas object through the
    // button's parent. Another level between them would break both the card's placing and its
    // click sound.
    auto& button = face.gameObject().AddComponent<engine::Button>();
    engine::Text& title = MakeLabel(face.gameObject(), "Title", translate(titleKey), 58.0f, INK);
    engine::RectTransform::Of(title.gameObject()).Stretch();
    // Hidden until the bush is ready and its height is known; if the assembly fails, the card
    // stays hidden.
    object.SetActive(false);
    return button;
}

template <typename T> std::function<void()> WithFactory(I18NReaderViewFactory& factory, T action) {
    // Binds the listener to the factory, which it captures by reference, so a click after the
    // factory is gone does not run the action.
    return ov::base::OwnerBound(factory, [&factory, action] { action(factory); });
}

void ShowWarning(I18NReaderViewFactory& factory) {
    const auto warning = factory.GetView<adapter::IWarningView>();
    if (warning == nullptr) {
        return;
    }
    // The view keeps this action, so a shared pointer inside it would make the view keep itself
    // alive. The weak one avoids that cycle and is checked on each click.
    const std::weak_ptr<adapter::IWarningView> weak = warning;
    warning->UpdateAction(common::Action<>::From([weak] {
        if (const auto alive = weak.lock()) {
            alive->Hide();
        }
    }));
    warning->UpdateMessage(WindowGalleryScene::WARNING_MESSAGE);
    warning->Show();
}

} // namespace

void WindowGalleryScene::Register(engine::Engine& engine, GalleryContent content) {
    // The content moves into the builder and stays there, so the scene can be built again from the
    // same data. The factory that Build returns is not needed here.
    engine.scenes().RegisterScene(BUILD_INDEX, "gallery",
                                  [content = std::move(content)](engine::Engine& e) { Build(e, content); });
}

I18NReaderViewFactory& WindowGalleryScene::Build(engine::Engine& engine, const GalleryContent& content) {
    const auto texts = content.texts ? content.texts(engine) : nullptr;
    const Translator translate(texts);
    const auto pictures = PictureLibrary::ForEngine(engine);

    CameraController& framing = BushStage::Create(engine);
    const LevelViewSettings settings = LevelViewSettings::Load(engine.assets().Root());
    // The ground is optional: it is instantiated only when its template exists, and the result is
    // ignored because nothing below depends on it.
    if (engine.assets().HasTemplate(settings.ground.key)) {
        engine.assets().InstantiateAsync(settings.ground.key, [](const engine::InstantiateResult&) {});
    }
    // Created before the bush assembly starts, because the placing callback refers to it.
    engine::Button& worldCard = BuildWorldCard(engine, translate, content.bushTitleKey);
    // Runs only while both the camera framing and the card live.
    auto placeBush = [&framing, &worldCard](BushView& bush) {
        const engine::Bounds& bounds = bush.gameObject().GetComponent<BushGeneratorController>()->Bounds();
        CameraController& cameraController = framing;
        cameraController.AdjustCameraOnTransform(bounds, bush.transform());
        engine::Transform& camera = cameraController.mainCamera->transform();
        const glm::vec3 framed = camera.Position();
        // Starts from the framing just computed, so it has to follow AdjustCameraOnTransform. With
        // Extents().y of 2 and a framed position of (0, 1, -10), the camera goes to (0, 0.3, -16):
        // lower by 35% of the bush's half-height and 1.6 times as far from the plane z = 0.
        camera.SetPosition({framed.x, framed.y - bounds.Extents().y * 0.35f, framed.z * STAGE_DISTANCE});
        // The bush now stands centred at the origin; the card floats just above its top.
        engine::Transform& cardRoot = *worldCard.transform().Parent();
        // The top of the centred bush is at Extents().y, so with 2 the card's root goes to y =
        // 2.45.
        cardRoot.SetPosition({0.0f, bounds.Extents().y + 0.45f, 0.0f});
        cardRoot.gameObject().SetActive(true);
    };
    // A failure is only logged: the page and its windows work without a bush.
    BushAssembly::Start(engine, content.bushTemplate,
                        ov::base::OwnerBound(framing, ov::base::OwnerBound(worldCard, std::move(placeBush))),
                        [](const std::string& reason) { common::Log::warning("Window gallery: " + reason); });

    engine::GameObject& controller = engine.CreateObject(CONTROLLER_OBJECT_NAME);
    controller.AddComponent<DragThresholdTweaker>();
    auto& factory = controller.AddComponent<I18NReaderViewFactory>();
    // Set before any view is added, so the factory already has the service when the windows
    // arrive.
    factory.SetDataSource(texts);

    engine::GameObject& windows = engine.CreateObject("GalleryWindows");
    windows.AddComponent<engine::Canvas>().sortOrder = WINDOWS_SORT_ORDER;
    // The listeners below ask the factory for these views by type. Those for the list and the card
    // use the result without a check, so both views must be added here.
    factory.AddView(BuildList(windows, *pictures, content));
    factory.AddView(BuildCard(windows, *pictures, content));
    factory.AddView(BuildWarning(windows, *pictures));

    engine::GameObject& page = engine.CreateObject("GalleryUI");
    page.AddComponent<engine::Canvas>().sortOrder = UI_SORT_ORDER;
    engine::Text& title = MakeLabel(page, "Title", translate(TITLE_KEY), 84.0f, INK);
    engine::RectTransform& titleRect =
        Place(engine::RectTransform::Of(title.gameObject()), {960.0f, 140.0f}, {0.0f, 80.0f});
    titleRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // Anchor and pivot share the same edge, so the 80 is the gap between that page edge and the
    // title.
    titleRect.pivot = {0.5f, 0.0f};
    BuildSlider(page, translate);
    // The menu buttons stand at -520, -350 and -180, steps of 170, which with a height of 150
    // leave 20 between them.
    MenuButton(page, *pictures, LIST_BUTTON, translate(LIST_BUTTON_KEY), -520.0f)
        .onClick.AddPersistentListener(
            WithFactory(factory, [](I18NReaderViewFactory& f) { f.GetView<GalleryListView>()->Show(); }));
    MenuButton(page, *pictures, CARD_BUTTON, translate(CARD_BUTTON_KEY), -350.0f)
        .onClick.AddPersistentListener(
            WithFactory(factory, [](I18NReaderViewFactory& f) { f.GetView<GalleryCardView>()->Show(); }));
    MenuButton(page, *pictures, WARNING_BUTTON, translate(WARNING_BUTTON_KEY), -180.0f)
        .onClick.AddPersistentListener(WithFactory(factory, ShowWarning));
    worldCard.onClick.AddPersistentListener(
        WithFactory(factory, [](I18NReaderViewFactory& f) { f.GetView<GalleryCardView>()->Show(); }));

    const auto click = content.sounds ? content.sounds(ButtonSoundController::CLICK_SOUND) : nullptr;
    // Runs after the buttons have been built, because one added later would get no click sound.
    // The world card's canvas is a root of its own, outside the windows and the page, so it is
    // listed separately.
    for (engine::GameObject* root : {&windows, &page, &worldCard.transform().Parent()->gameObject()}) {
        ButtonSoundController::AddToButtons(*root, click);
    }
    return factory;
}

} // namespace ov::main
