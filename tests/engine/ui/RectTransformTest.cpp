/*
 * Checks how a RectTransform turns anchors, pivot, offset, size and transform scale into a screen
 * rectangle, and how a Canvas picks its scale for a screen. The cases set a screen size, build a
 * canvas with widgets through the UiTestScene helpers, then read GetScreenRect. Layout values are
 * in canvas units and results in pixels; the rectangle cases use a 1080x1920 screen, where the two
 * are equal. Y grows downwards from the top-left corner.
 */
#include "UiTestScene.h"

#include "engine/core/GameObject.h"

namespace engine::test {
namespace {

struct RectCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 anchoredPosition;
    glm::vec2 sizeDelta;
    ScreenRect expected; // in canvas units inside a 1000x2000 parent at the canvas origin
};

// Readable parameter in test names and failure messages.
void PrintTo(const RectCase& c, std::ostream* os) {
    *os << c.name;
}

// UiTestScene is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RectMath : public UiTestScene, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectMath, AnchorsPivotAndSizeGiveTheRectangle) {
    // 1080x1920 screen: one canvas unit is one pixel.
    SetScreen(1080, 1920);
    GameObject& canvas = MakeCanvas();
    // Pinned to the canvas origin with round sizes, so expected numbers can be worked out by hand.
    // It is taller than the 1920 unit canvas, and rectangles are not clipped to the screen.
    RectTransform& parent = MakeWidget(canvas, "Parent", {0.0f, 0.0f}, {1000.0f, 2000.0f});
    GameObject& child = engine.CreateObject("Child", &parent.transform());
    RectTransform& rect = RectTransform::Of(child);
    const RectCase& c = GetParam();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.anchoredPosition;
    rect.sizeDelta = c.sizeDelta;
    const ScreenRect got = rect.GetScreenRect();
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
    EXPECT_FLOAT_EQ(got.w, c.expected.w);
    EXPECT_FLOAT_EQ(got.h, c.expected.h);
}

// Size is the anchor span times the parent size plus sizeDelta. The pivot point lies at the
// pivot's share of the anchor span, moved by anchoredPosition, and the corner is that point minus
// pivot times size. For stretchedWidthOnly the size is 1000 + 0 by 0 + 200, the pivot point is
// (500, 2000 - 10), and the corner is (500 - 500, 1990 - 200) = (0, 1790).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectMath,
    ::testing::Values(
        RectCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 950, 200, 100}},
        RectCase{"topLeftPivotDown", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        RectCase{"bottomRightCorner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}, {900, 1900, 100, 100}},
        RectCase{"stretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 960, 1960}},
        RectCase{"stretchedWidthOnly", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 200}, {0, 1790, 1000, 200}},
        RectCase{
            "pivotShiftsAroundAnchor", {0.5f, 0}, {0.5f, 0}, {1, 0}, {0, 0}, {100, 50}, {400, 0, 100, 50}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UiTestScene, OffsetsMoveOneCornerAndKeepTheOther) {
    SetScreen(1080, 1920);
    GameObject& canvas = MakeCanvas();
    RectTransform& rect = MakeWidget(canvas, "Panel", {100.0f, 100.0f}, {200.0f, 300.0f});
    // With the pivot in the centre, moving one corner has to change both size and position. The
    // new position (200, 250) keeps the rectangle where it was, from (100, 100) to (300, 400).
    rect.pivot = glm::vec2(0.5f);
    rect.anchoredPosition = {200.0f, 250.0f};
    const ScreenRect before = rect.GetScreenRect();
    // The anchors sit at the parent's top-left, so offsets equal corner coordinates here. The
    // rectangle becomes (50, 60) to (300, 400), which is 250 by 340.
    rect.SetOffsetMin({50.0f, 60.0f});
    ScreenRect after = rect.GetScreenRect();
    EXPECT_FLOAT_EQ(after.x, 50.0f);
    EXPECT_FLOAT_EQ(after.y, 60.0f);
    EXPECT_FLOAT_EQ(after.x + after.w, before.x + before.w);
    EXPECT_FLOAT_EQ(after.y + after.h, before.y + before.h);
    // The other corner moves now, and the left edge set by SetOffsetMin must stay at 50.
    rect.SetOffsetMax({400.0f, 500.0f});
    after = rect.GetScreenRect();
    EXPECT_FLOAT_EQ(after.x, 50.0f);
    EXPECT_FLOAT_EQ(after.x + after.w, 400.0f);
    EXPECT_FLOAT_EQ(after.y + after.h, 500.0f);
}

TEST_F(UiTestScene, TransformScaleGrowsAboutThePivotAndPositionOffsets) {
    SetScreen(1080, 1920);
    GameObject& canvas = MakeCanvas();
    RectTransform& window = MakeWidget(canvas, "Window", {0.0f, 0.0f}, {400.0f, 200.0f});
    window.pivot = glm::vec2(0.5f);
    window.anchoredPosition = {500.0f, 500.0f};
    RectTransform& child = MakeWidget(window.gameObject(), "Child", {100.0f, 0.0f}, {100.0f, 100.0f});
    // The window spans 300 to 700 across and 400 to 600 down around its pivot at (500, 500). Half
    // the size about that point starts at (400, 450).
    window.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    const ScreenRect rect = window.GetScreenRect();
    EXPECT_FLOAT_EQ(rect.x, 400.0f);
    EXPECT_FLOAT_EQ(rect.y, 450.0f);
    EXPECT_FLOAT_EQ(rect.w, 200.0f);
    // Children scale with their parent.
    const ScreenRect inner = child.GetScreenRect();
    // The child's left edge was at 300 + 100 = 400, which is 100 left of the window's pivot.
    // Halving that distance gives 450.
    EXPECT_FLOAT_EQ(inner.x, 450.0f);
    EXPECT_FLOAT_EQ(inner.w, 50.0f);
    window.transform().SetLocalScale(glm::vec3(1.0f));
    // Scale is back to 1 first, so the offset adds to the plain corner: 300 + 30 and 400 - 20.
    window.transform().SetLocalPosition({30.0f, -20.0f, 0.0f});
    EXPECT_FLOAT_EQ(window.GetScreenRect().x, 330.0f);
    EXPECT_FLOAT_EQ(window.GetScreenRect().y, 380.0f);
}

// One screen in pixels with the scale and canvas size it should give; canvasSize is the screen
// size divided by scale.
struct ScaleCase {
    int width;
    int height;
    float scale;
    glm::vec2 canvasSize;
    bool turnsWithLandscape = false;
};

// Readable parameter in test names and failure messages.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "width=" << c.width << " height=" << c.height << " scale=" << c.scale
        << (c.turnsWithLandscape ? " turning" : "");
}

class CanvasScaling : public UiTestScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, FitsTheReferenceLayoutOnScreen) {
    const ScaleCase& c = GetParam();
    SetScreen(c.width, c.height);
    GameObject& canvas = MakeCanvas();
    // Set before the scale is first read, since it decides which way round the reference layout is
    // fitted.
    canvas.GetComponent<Canvas>()->turnsWithLandscape = c.turnsWithLandscape;
    EXPECT_FLOAT_EQ(canvas.GetComponent<Canvas>()->ScaleFactor(), c.scale);
    const glm::vec2 size = canvas.GetComponent<Canvas>()->CanvasSize();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);
    // A widget stretched over the canvas covers the whole screen.
    GameObject& full = engine.CreateObject("Full", &canvas.transform());
    RectTransform::Of(full).Stretch();
    const ScreenRect rect = RectTransform::Of(full).GetScreenRect();
    // GetScreenRect multiplies the scale back in: 1440 units * 2048 / 1920 = 1536 pixels. The
    // tolerance allows for rounding in the division and multiplication.
    EXPECT_NEAR(rect.w, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(rect.h, static_cast<float>(c.height), 0.01f);
}

// The scale is the smaller of width / 1080 and height / 1920, so the whole reference layout fits.
// For 1536x2048 that is min(1.42, 1.07), so the height decides and the canvas is 1536 / 1.0667 =
// 1440 units wide.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(ScaleCase{1080, 1920, 1.0f, {1080, 1920}}, ScaleCase{540, 960, 0.5f, {1080, 1920}},
                      // A taller phone keeps the width and gains height.
                      ScaleCase{1080, 2340, 1.0f, {1080, 2340}},
                      // A wider screen keeps the height and gains width.
                      ScaleCase{1536, 2048, 2048.0f / 1920.0f, {1440, 1920}},
                      // Landscape: a column of the screen's height, unless the
                      // canvas turns with it and is sized by the shorter side.
                      ScaleCase{1280, 720, 720.0f / 1920.0f, {1280.0f * 1920.0f / 720.0f, 1920}},
                      ScaleCase{1280, 720, 720.0f / 1080.0f, {1920, 1080}, true},
                      ScaleCase{2400, 1080, 1.0f, {2400, 1080}, true},
                      // A portrait screen is fitted the same either way.
                      ScaleCase{540, 960, 0.5f, {1080, 1920}, true},
                      ScaleCase{1536, 2048, 2048.0f / 1920.0f, {1440, 1920}, true}));

} // namespace
} // namespace engine::test
