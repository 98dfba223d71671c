/*
 * Checks how the UI system turns the object tree into a draw order, draw items and hit results,
 * and how an Animator runs its trigger handlers. Most tests put images on one or more canvases and
 * query the system directly, without running a frame. Draw order and hit testing are two views of
 * the same stacking: what is drawn later lies on top and is hit first. Canvas groups affect
 * everything below them, through alpha for drawing and blocksRaycasts for hits.
 */
#include "UiTestScene.h"

#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace engine::test {
namespace {

class UISystemTest : public UiTestScene {
protected:
    Image& MakeImage(GameObject& parent, const std::string& name, glm::vec2 topLeft, glm::vec2 size) {
        return MakeWidget(parent, name, topLeft, size).gameObject().AddComponent<Image>();
    }

    // Names are easier to read in a failed comparison than pointers. The list holds what
    // GraphicsInDrawOrder returns, in its order.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (Graphic* graphic : ui->GraphicsInDrawOrder(engine)) {
            names.push_back(graphic->gameObject().Name());
        }
        return names;
    }
};

TEST_F(UISystemTest, DrawsCanvasesBySortOrderThenDepthFirst) {
    // The canvas with the higher sort order is created first, so creation order alone would give
    // the wrong result. Within a canvas, a parent comes before its child, and the child before the
    // parent's next sibling.
    GameObject& top = MakeCanvas(10, "Top");
    GameObject& bottom = MakeCanvas(0, "Bottom");
    Image& window = MakeImage(top, "Window", {0, 0}, {100, 100});
    MakeImage(window.gameObject(), "WindowButton", {0, 0}, {10, 10});
    MakeImage(top, "Overlay", {0, 0}, {100, 100});
    MakeImage(bottom, "Background", {0, 0}, {100, 100});
    Image& hidden = MakeImage(bottom, "Hidden", {0, 0}, {100, 100});
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Background", "Window", "WindowButton", "Overlay"}));
    EXPECT_EQ(ui->BuildDrawList(engine).size(), 4u);
}

TEST_F(UISystemTest, CanvasGroupAlphasMultiplyDownTheHierarchy) {
    GameObject& canvas = MakeCanvas();
    Image& panel = MakeImage(canvas, "Panel", {0, 0}, {100, 100});
    Image& icon = MakeImage(panel.gameObject(), "Icon", {0, 0}, {10, 10});
    icon.SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    icon.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    const auto items = ui->BuildDrawList(engine);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].tint.a, 0.5f);
    // The icon's own alpha is multiplied by its group and by the panel's group: 0.8 * 0.5 * 0.5 =
    // 0.2.
    EXPECT_FLOAT_EQ(items[1].tint.a, 0.2f);
}

TEST_F(UISystemTest, RaycastFindsTheTopmostTargetAndSkipsPassThroughGroups) {
    GameObject& canvas = MakeCanvas();
    Image& back = MakeImage(canvas, "Back", {0, 0}, {1000, 1000});
    Image& front = MakeImage(canvas, "Front", {0, 0}, {400, 400});
    // At this scale Front covers 200 pixels each way and Back covers 500, so (300, 300) meets just
    // Back and (520, 900) misses both.
    const glm::vec2 inFront{100.0f, 100.0f}; // screen pixels at the 0.5 scale
    EXPECT_EQ(ui->RaycastGraphic(engine, inFront), &front);
    EXPECT_EQ(ui->RaycastGraphic(engine, {300.0f, 300.0f}), &back);
    EXPECT_EQ(ui->RaycastGraphic(engine, {520.0f, 900.0f}), nullptr);

    front.raycastTarget = false;
    EXPECT_EQ(ui->RaycastGraphic(engine, inFront), &back);
    // Front is made a target again so that the next check depends on the group alone.
    front.raycastTarget = true;

    front.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(ui->RaycastGraphic(engine, inFront), &back);
    // A group on the canvas lets hits through for all images under it, so nothing is left to hit.
    canvas.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_FALSE(ui->IsPointOverUI(engine, inFront));
}

TEST_F(UISystemTest, ImageFillAndAspect) {
    GameObject& canvas = MakeCanvas();
    SetScreen(1080, 1920);
    Image& bar = MakeImage(canvas, "Bar", {0, 0}, {400, 100});
    bar.fillMethod = ImageFillMethod::HORIZONTAL;
    bar.fillAmount = 0.25f;
    Image& icon = MakeImage(canvas, "Icon", {0, 200}, {400, 100});
    // Four pixels of four bytes make the 16 bytes. The square picture fits the 400x100 box at
    // 100x100, centred at x = (400 - 100) / 2 = 150.
    icon.SetTexture(std::make_shared<Texture>(2, 2, std::vector<std::uint8_t>(16, 255)));
    icon.preserveAspect = true;
    const auto items = ui->BuildDrawList(engine);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].rect.w, 100.0f);
    // The uv width shrinks with the quad, so a quarter fill shows a quarter of the picture instead
    // of squeezing all of it in.
    EXPECT_FLOAT_EQ(items[0].uv.w, 0.25f);
    EXPECT_EQ(items[1].rect, (ScreenRect{150.0f, 200.0f, 100.0f, 100.0f}));
}

TEST_F(UISystemTest, AnImageTurnedAboutTheScreensAxisIsDrawnTurnedButHitUpright) {
    GameObject& canvas = MakeCanvas();
    SetScreen(1080, 1920);
    Image& spinner = MakeImage(canvas, "Spinner", {100, 100}, {200, 200});
    spinner.transform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    const auto items = ui->BuildDrawList(engine);
    ASSERT_EQ(items.size(), 1u);
    // The angle is recovered from a quaternion, so a small tolerance is needed.
    EXPECT_NEAR(items[0].rotation, glm::radians(30.0f), 1e-4f);
    // The rectangle, and so what a finger hits, stays upright.
    EXPECT_EQ(items[0].rect, spinner.rectTransform().GetScreenRect());
}

TEST_F(UISystemTest, AnimatorTriggerRunsItsHandlersOnly) {
    GameObject& object = engine.CreateObject("Speech");
    auto& animator = object.AddComponent<Animator>();
    std::vector<std::string> calls;
    animator.AddTriggerHandler("Show", [&] { calls.push_back("show1"); });
    const auto id = animator.AddTriggerHandler("Show", [&] { calls.push_back("show2"); });
    animator.AddTriggerHandler("Hide", [&] { calls.push_back("hide"); });
    animator.SetTrigger("Show");
    EXPECT_TRUE(animator.RemoveTriggerHandler(id));
    animator.SetTrigger("Show");
    // Handlers for one trigger run in the order they were added. The id removes just its own
    // handler, so the second "Show" calls show1 alone, and "Hide" never runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"show1", "show2", "show1"}));

    LogCapture log;
    animator.SetTrigger("Missing");
    animator.SetTrigger("Missing");
    // Setting an unknown trigger is not an error, and repeating it does not fill the log: two
    // calls leave one warning.
    EXPECT_EQ(log.Count(LogLevel::WARNING, "no trigger 'Missing'"), 1u);
}

} // namespace
} // namespace engine::test
