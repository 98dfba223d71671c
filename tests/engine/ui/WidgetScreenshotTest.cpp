/*
 * Draws a scrolled list, a world-space card and a slider through a real offscreen GL context and
 * checks them by reading single pixels back. The fixture sets up the camera and a canvas; each
 * test builds its widgets, runs frames so that layout and drawing catch up, then calls Shoot,
 * which fills the buffer that At reads. Widgets are placed in canvas units but At takes picture
 * pixels, so the tests find their sample points through GetScreenRect or WorldToScreenPoint.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {
namespace {

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Compares each channel on its own, with the wanted value scaled to 255 and cut to an integer.
// BACKGROUND's red of 0.98 becomes 249, so by default 243 to 255 pass.
bool Near(const Rgb& a, const glm::vec4& b, int tolerance = 6) {
    return std::abs(a.r - static_cast<int>(b.r * 255.0f)) <= tolerance &&
           std::abs(a.g - static_cast<int>(b.g * 255.0f)) <= tolerance &&
           std::abs(a.b - static_cast<int>(b.b * 255.0f)) <= tolerance;
}

// Each entry's card colour tells its index: red grows down the list, so a pixel says which entry it shows.
glm::vec4 EntryColor(int index) {
    // A step of 0.015 is about 3.8 of 255: entry 0 has red 51, entry 44 has 219. The last of 50
    // entries reaches 0.935; a longer list or a bigger step must stay below 1, where red stops
    // growing.
    return {0.2f + 0.015f * static_cast<float>(index), 0.85f, 0.75f, 1.0f};
}

const glm::vec4 BACKGROUND{0.98f, 0.93f, 0.86f, 1.0f};

// Real pictures of the widgets on a 540x960 offscreen screen, kept in <build>/screenshots to look at.
class WidgetScreenshotTest : public ::testing::Test {
protected:
    WidgetScreenshotTest() {
        // The first fixture makes the context and later ones share it, while each has its own
        // engine. A failed attempt is not repeated: the null pointer stays and later fixtures
        // throw below.
        static std::unique_ptr<GlContext> shared = [] {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::string error;
            auto made = GlContext::Create(GlContext::Mode::Offscreen, GlContextOptions{}, &error);
            if (!made) {
                ADD_FAILURE() << "offscreen GL context: " << error;
            }
            return made;
        }();
        if (!shared) {
            // A fatal gtest assertion cannot be used in a constructor, so an exception keeps the
            // test body from running without a context.
            throw std::runtime_error("no offscreen GL context");
        }
        render = &engine.AddSystem(std::make_unique<RenderSystem>(shared.get()));
        engine.AddSystem(std::make_unique<UISystem>());
        engine.time().SetClock([this] { return clock; });
        GameObject& cameraObject = engine.CreateObject("Camera");
        cameraObject.SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Camera>();
        camera->backgroundColor = BACKGROUND;
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock += 16667;
            engine.RunOneFrame();
        }
    }

    RectTransform& Widget(GameObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
        GameObject& object = engine.CreateObject(name, &parent.transform());
        RectTransform& rect = RectTransform::Of(object);
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = topLeft;
        rect.sizeDelta = size;
        return rect;
    }

    Text& Label(GameObject& parent, const std::string& text, float size) {
        GameObject& object = engine.CreateObject("Label", &parent.transform());
        RectTransform::Of(object).Stretch();
        Text& label = object.AddComponent<Text>();
        label.SetText(text);
        label.fontSize = size;
        label.bold = true;
        label.horizontalAlign = TextHorizontalAlign::CENTER;
        label.verticalAlign = TextVerticalAlign::MIDDLE;
        label.SetColor({0.25f, 0.2f, 0.2f, 1.0f});
        return label;
    }

    // Draws the frame, keeps it as a PNG named after the test and reads it back.
    void Shoot() {
        const auto folder = std::filesystem::path(ORVANTA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(render->Screenshot((folder / ("widgets_" + name + ".png")).string()));
        pixels = render->CapturePixels(&width, &height);
    }

    Rgb At(float x, float y) const {
        // Four bytes per pixel, row by row, with fractions cut off: in a picture 540 wide,
        // At(10.7, 2.3) starts at byte (2 * 540 + 10) * 4 = 4360. Shoot must have run, and the
        // point must lie inside the picture.
        const std::size_t i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    Engine engine;
    std::int64_t clock = 0;
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

TEST_F(WidgetScreenshotTest, AScrolledListShowsItsLaterEntriesInsideItsViewport) {
    RectTransform& view = Widget(*canvas, "List", {140.0f, 400.0f}, {800.0f, 1100.0f});
    view.gameObject().AddComponent<Image>().SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    view.gameObject().AddComponent<RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    GameObject& content = engine.CreateObject("Content", &view.transform());
    RectTransform& contentRect = RectTransform::Of(content);
    // Spans the viewport's width but is anchored to its top edge only, with the pivot at the top
    // too, so the height set by the fitter extends downwards.
    contentRect.anchorMin = {0.0f, 0.0f};
    contentRect.anchorMax = {1.0f, 0.0f};
    contentRect.pivot = {0.5f, 0.0f};
    contentRect.sizeDelta = glm::vec2(0.0f);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.padding = {20.0f, 20.0f, 20.0f, 20.0f};
    layout.spacing = 20.0f;
    layout.childControlWidth = layout.childForceExpandWidth = true;
    content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PREFERRED_SIZE;
    std::vector<RectTransform*> entries;
    // Entries are 160 high with 20 of padding and spacing, so entry i starts at 20 + 180 * i:
    // entry 44 spans 7940 to 8100 of a list 9020 high, far outside the 1100 high viewport at
    // first.
    for (int i = 0; i < 50; ++i) {
        GameObject& entry = engine.CreateObject("Entry" + std::to_string(i), &content.transform());
        RectTransform::Of(entry).sizeDelta = {760.0f, 160.0f};
        entry.AddComponent<Image>().SetColor(EntryColor(i));
        Label(entry, "Entry " + std::to_string(i + 1), 56.0f);
        entries.push_back(&RectTransform::Of(entry));
    }
    scroll.SetContent(&contentRect);
    // The entries need their laid-out places before ScrollToVisible can tell how far to move; the
    // frames after it show the new position.
    Frames(2);
    ASSERT_TRUE(scroll.ScrollToVisible(*entries[44]));
    Frames(2);
    Shoot();

    const ScreenRect viewport = view.GetScreenRect();
    // The entry scrolled to, and the one above it, show their own colours at their card's left end.
    for (int index : {44, 43}) {
        SCOPED_TRACE(index);
        const ScreenRect card = entries[static_cast<std::size_t>(index)]->GetScreenRect();
        ASSERT_GE(card.y, viewport.y);
        const Rgb pixel = At(card.x + 8.0f, card.y + card.h * 0.5f);
        EXPECT_TRUE(Near(pixel, EntryColor(index))) << pixel;
    }
    // Nothing of the list leaks past the viewport: the next entry lies below it and is not drawn.
    const ScreenRect next = entries[45]->GetScreenRect();
    // The next check needs this: the sampled point has to lie where the mask is what keeps entry
    // 45 from showing.
    ASSERT_GT(next.y, viewport.y + viewport.h);
    const Rgb below = At(next.x + 8.0f, next.y + next.h * 0.5f);
    EXPECT_TRUE(Near(below, BACKGROUND)) << below;
    // The first entries are far above: the viewport's top shows a late entry, not entry 0.
    const Rgb top = At(viewport.x + 30.0f, viewport.y + 4.0f + 10.0f);
    EXPECT_FALSE(Near(top, EntryColor(0))) << top;
}

TEST_F(WidgetScreenshotTest, AWorldSpaceCardStandsOverItsPointOfThe3DScene) {
    GameObject& sun = engine.CreateObject("Sun");
    sun.AddComponent<DirectionalLight>();
    GameObject& bush = engine.CreateObject("Bush");
    bush.AddComponent<MeshFilter>().mesh = MeshFactory::UvSphere(1.5f);
    bush.AddComponent<MeshRenderer>().material.color = {0.35f, 0.7f, 0.4f, 1.0f};
    bush.transform().SetPosition({0.0f, -1.5f, 0.0f});

    GameObject& card = engine.CreateObject("BushCard");
    // The card's lower edge overlaps the top of the bush.
    card.transform().SetPosition({0.0f, 0.3f, -0.5f});
    // At 0.01 the card is 4 by 1.6 world units. Centred at y = 0.3 it reaches down to -0.5, half a
    // unit below the sphere's top at -1.5 + 1.5 = 0.
    card.AddComponent<Canvas>().SetWorldSpace({400.0f, 160.0f}, 0.01f);
    const glm::vec4 cardColor{1.0f, 0.97f, 0.9f, 1.0f};
    card.AddComponent<Image>().SetColor(cardColor);
    Label(card, "Ready", 64.0f);
    Frames(2);
    Shoot();

    const glm::vec3 point = camera->WorldToScreenPoint(card.transform().Position());
    const ScreenRect rect = RectTransform::Of(card).GetScreenRect();
    EXPECT_NEAR(rect.x + rect.w * 0.5f, point.x, 0.5f);
    // Card colour where it covers the bush, at its lower edge's middle; the bush shows below it.
    const glm::vec3 bushTop = camera->WorldToScreenPoint(bush.transform().Position() + glm::vec3(0, 1.5f, 0));
    // Screen y grows downwards. With the bush's top more than 10 pixels above the card's lower
    // edge, the sample taken 6 pixels above that edge falls on the overlap.
    ASSERT_LT(bushTop.y, rect.y + rect.h - 10.0f) << "the card overlaps the bush";
    const Rgb over = At(point.x, rect.y + rect.h - 6.0f);
    // Near the card's lower edge the sphere bulges out to about z = -1.1, closer to the camera
    // than the card at -0.5, so this passes only if the card is drawn over the mesh regardless of
    // depth.
    EXPECT_TRUE(Near(over, cardColor)) << over;
    const glm::vec3 bushPoint = camera->WorldToScreenPoint(bush.transform().Position());
    const Rgb green = At(bushPoint.x, bushPoint.y);
    // Lighting changes the bush's brightness, so green has to stand clearly above red instead of
    // matching an exact colour.
    EXPECT_GT(green.g, green.r + 30) << green;
}

TEST_F(WidgetScreenshotTest, ASliderShowsItsValueByFillLengthHandleAndNumber) {
    const glm::vec4 track{0.85f, 0.82f, 0.78f, 1.0f};
    const glm::vec4 fillColor{0.95f, 0.5f, 0.42f, 1.0f};
    const glm::vec4 handleColor{1.0f, 1.0f, 1.0f, 1.0f};
    RectTransform& root = Widget(*canvas, "Volume", {140.0f, 900.0f}, {640.0f, 60.0f});
    root.gameObject().AddComponent<Image>().SetColor(track);
    auto& slider = root.gameObject().AddComponent<Slider>();
    RectTransform& fill = Widget(root.gameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 0.0f});
    // With anchors at 0 and 1 vertically, a zero sizeDelta gives the track's full height; the
    // width is left to the slider.
    fill.anchorMax.y = 1.0f;
    fill.gameObject().AddComponent<Image>().SetColor(fillColor);
    RectTransform& area = Widget(root.gameObject(), "HandleArea", {0.0f, 0.0f}, {640.0f, 60.0f});
    RectTransform& handle = Widget(area.gameObject(), "Handle", {0.0f, 30.0f}, {90.0f, 110.0f});
    handle.pivot = glm::vec2(0.5f);
    handle.gameObject().AddComponent<Image>().SetColor(handleColor);
    RectTransform& number = Widget(*canvas, "Value", {800.0f, 880.0f}, {160.0f, 100.0f});
    Text& label = Label(number.gameObject(), "", 56.0f);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValueLabel(&label);
    slider.SetRange(0.0f, 100.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(30.0f);
    Frames(2);
    Shoot();

    const ScreenRect bar = root.GetScreenRect();
    const float y = bar.y + bar.h * 0.5f;
    // At 30 of 100 the fill ends 192 units into the 640 wide track, and the 90 wide handle covers
    // 147 to 237, or 0.23 to 0.37. So 0.15 falls on the fill, 0.3 on the handle's centre and 0.7
    // on the bare track.
    EXPECT_TRUE(Near(At(bar.x + bar.w * 0.15f, y), fillColor)) << At(bar.x + bar.w * 0.15f, y);
    EXPECT_TRUE(Near(At(bar.x + bar.w * 0.3f, y), handleColor)) << At(bar.x + bar.w * 0.3f, y);
    EXPECT_TRUE(Near(At(bar.x + bar.w * 0.7f, y), track)) << At(bar.x + bar.w * 0.7f, y);
    EXPECT_EQ(label.GetText(), "30");
}

} // namespace
} // namespace engine::test
