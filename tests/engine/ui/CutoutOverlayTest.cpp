/*
 * Tests a dimming overlay with a rectangular hole, both for taps and for drawing. The fixture puts
 * a target image on a low canvas and the overlay on a higher one, and runs a frame before the
 * tests start. Tap tests ask the UI which graphic lies at a point, while drawing tests add up the
 * areas in the draw list and compare them with the 540 by 960 screen minus the hole.
 */
#include "UiTestScene.h"

#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class CutoutOverlayTest : public UiTestScene {
protected:
    // A button-like image under a full-screen overlay with a hole over it.
    CutoutOverlayTest() {
        GameObject& low = MakeCanvas(0, "Low");
        target =
            &MakeWidget(low, "Target", {100.0f, 200.0f}, {200.0f, 100.0f}).gameObject().AddComponent<Image>();
        // The higher order puts this canvas in front, so the overlay is hit before the target.
        GameObject& high = MakeCanvas(10, "High");
        RectTransform& rect = RectTransform::Of(engine.CreateObject("Dim", &high.transform()));
        rect.Stretch();
        overlay = &rect.gameObject().AddComponent<CutoutOverlay>();
        overlay->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
        RunFrame();
    }

    Image* target = nullptr;
    CutoutOverlay* overlay = nullptr;
};

TEST_F(CutoutOverlayTest, TapsPassOnlyInsideTheHole) {
    // 540 px wide on a 1080 reference: the target's screen rectangle is half its canvas size.
    const ScreenRect targetRect = target->rectTransform().GetScreenRect();
    EXPECT_EQ(ui->RaycastGraphic(engine, {targetRect.x + 5.0f, targetRect.y + 5.0f}), overlay);

    // The hole is given in screen pixels, which is why the target's screen rectangle can be passed
    // as it is.
    overlay->SetHole(targetRect);
    EXPECT_EQ(ui->RaycastGraphic(engine, {targetRect.x + 5.0f, targetRect.y + 5.0f}), target);
    // One pixel inside the right edge, to pin down the width of the hole as well as its origin.
    EXPECT_EQ(ui->RaycastGraphic(engine, {targetRect.x + targetRect.w - 1.0f, targetRect.y + 1.0f}), target);
    // Just outside the hole, and far away, the layer holds the tap back.
    EXPECT_EQ(ui->RaycastGraphic(engine, {targetRect.x - 1.0f, targetRect.y + 5.0f}), overlay);
    EXPECT_EQ(ui->RaycastGraphic(engine, {500.0f, 900.0f}), overlay);

    overlay->ClearHole();
    EXPECT_EQ(ui->RaycastGraphic(engine, {targetRect.x + 5.0f, targetRect.y + 5.0f}), overlay);
}

TEST_F(CutoutOverlayTest, DrawsTheScreenAroundTheHoleWithRoundedCorners) {
    const ScreenRect hole{100.0f, 200.0f, 100.0f, 50.0f};
    overlay->SetHole(hole);
    const std::vector<UiDrawItem> items = ui->BuildDrawList(engine);
    float solidArea = 0.0f;
    int corners = 0;
    for (const UiDrawItem& item : items) {
        // The draw list covers the whole scene, so the overlay's quads are picked out by their
        // alpha of 0.6. Another graphic with the same alpha would be counted too.
        if (item.tint.a != overlay->GetColor().a) {
            continue;
        }
        // Quads without a texture are the solid parts; the textured ones are the rounded corners,
        // which lie inside the hole and so stay out of the area sum.
        if (item.texture == nullptr) {
            solidArea += item.rect.w * item.rect.h;
            // No solid quad reaches into the hole.
            const bool overlapsX = item.rect.x < hole.x + hole.w && item.rect.x + item.rect.w > hole.x;
            // The comparisons are strict, so a quad may share an edge with the hole.
            const bool overlapsY = item.rect.y < hole.y + hole.h && item.rect.y + item.rect.h > hole.y;
            EXPECT_FALSE(overlapsX && overlapsY);
        } else {
            ++corners;
            // A corner may take up at most half the hole's height, here 25, so that two fit above
            // each other.
            EXPECT_LE(item.rect.w, hole.h * 0.5f);
            EXPECT_GE(item.rect.x, hole.x);
            EXPECT_LE(item.rect.x + item.rect.w, hole.x + hole.w);
        }
    }
    // 518400 - 5000 = 513400. A gap or an overlap between the solid quads would change the sum.
    EXPECT_FLOAT_EQ(solidArea, 540.0f * 960.0f - hole.w * hole.h);
    EXPECT_EQ(corners, 4);
}

TEST_F(CutoutOverlayTest, HoleBeyondTheScreenIsClipped) {
    // Both axes run from -50 to 100, so 100 by 100 pixels of the hole are on the screen.
    // Subtracting the full 150 by 150 would take away too much.
    overlay->SetHole({-50.0f, -50.0f, 150.0f, 150.0f});
    float solidArea = 0.0f;
    for (const UiDrawItem& item : ui->BuildDrawList(engine)) {
        if (item.texture == nullptr && item.tint.a == overlay->GetColor().a) {
            solidArea += item.rect.w * item.rect.h;
        }
    }
    EXPECT_FLOAT_EQ(solidArea, 540.0f * 960.0f - 100.0f * 100.0f);
}

} // namespace
} // namespace engine::test
