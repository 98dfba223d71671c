#include "engine/input/InputTestScene.h"

#include "engine/automation/InputCommands.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine::test {
namespace {

// A card of 200x100 canvas units at 0.01 world units each (2 x 1 m) standing at (-2, 2, 0), in front of the
// camera at z -10; a play button fills it.
class WorldCanvasTest : public InputTestScene {
protected:
    WorldCanvasTest() {
        GameObject& card = engine.CreateObject("BushCard");
        card.transform().SetPosition({-2.0f, 2.0f, 0.0f});
        world = &card.AddComponent<Canvas>();
        world->SetWorldSpace({200.0f, 100.0f}, 0.01f);
        GameObject& play = engine.CreateObject("PlayButton", &card.transform());
        RectTransform::Of(play).Stretch();
        play.AddComponent<Image>();
        play.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        RunFrame();
    }

    // Pixels one world unit measures at `depth` on the 960-pixel-high screen with a 60 degree view.
    static float PixelsPerUnit(float depth) {
        return 960.0f / (2.0f * depth * std::tan(glm::radians(30.0f)));
    }

    RectTransform& CardRect() { return *world->gameObject().GetComponent<RectTransform>(); }

    Canvas* world = nullptr;
    int clicks = 0;
};

TEST_F(WorldCanvasTest, StandsAtItsPointAndMeasuresItsWorldSize) {
    const float ppu = PixelsPerUnit(10.0f);
    const ScreenRect rect = CardRect().GetScreenRect();
    EXPECT_NEAR(rect.x + rect.w * 0.5f, 270.0f - 2.0f * ppu, 0.01f);
    EXPECT_NEAR(rect.y + rect.h * 0.5f, 480.0f - 2.0f * ppu, 0.01f);
    EXPECT_NEAR(rect.w, 2.0f * ppu, 0.01f);
    EXPECT_NEAR(rect.h, 1.0f * ppu, 0.01f);

    // Twice as far: half the size, nearer the centre of the screen.
    camera->transform().SetPosition({0.0f, 0.0f, -20.0f});
    const ScreenRect far = CardRect().GetScreenRect();
    EXPECT_NEAR(far.w, rect.w * 0.5f, 0.01f);
    EXPECT_NEAR(far.x + far.w * 0.5f, 270.0f - 2.0f * PixelsPerUnit(20.0f), 0.01f);
}

TEST_F(WorldCanvasTest, TakesTapsThroughTheEventSystemWhereverTheCameraIs) {
    const glm::vec2 nearCentre = CardRect().ScreenCenter();
    Tap(nearCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input->Events().LastResult().kind, "ui");
    EXPECT_EQ(input->Events().LastResult().handler, "PlayButton");

    // The camera backs off: the card shrinks toward the screen centre, so its old centre is now beside it.
    camera->transform().SetPosition({0.0f, 0.0f, -30.0f});
    RunFrame();
    Tap(nearCentre);
    EXPECT_EQ(clicks, 1);
    Tap(CardRect().ScreenCenter());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(bushClicks->clicks, 0);
}

TEST_F(WorldCanvasTest, ACardBehindTheCameraIsNeitherDrawnNorHit) {
    const glm::vec2 centre = CardRect().ScreenCenter();
    camera->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    RunFrame();
    EXPECT_FALSE(world->IsVisible());
    EXPECT_TRUE(ui->BuildDrawList(engine).empty());
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_THROW(ScreenPointOfObject(engine, "BushCard/PlayButton"), ScriptError);
}

TEST_F(WorldCanvasTest, DrawsUnderTheScreenCanvasFarthestCardFirst) {
    GameObject& nearCard = engine.CreateObject("NearCard");
    nearCard.transform().SetPosition({-2.0f, 2.0f, -5.0f});
    nearCard.AddComponent<Canvas>().SetWorldSpace({50.0f, 50.0f}, 0.01f);
    nearCard.AddComponent<Image>();
    const auto order = ui->CanvasesInOrder(engine);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], world);
    EXPECT_EQ(&order[1]->gameObject(), &nearCard);
    EXPECT_EQ(&order[2]->gameObject(), canvas);
}

} // namespace
} // namespace engine::test
