/*
 * Runs the garden scene inside a whole game and checks the bar's gold counter, the windows opened
 * from the bar and the beds, the rebuilding of the garden on later visits and the camera's drag
 * limits. A test changes the model or injects input, then runs frames, because counts, windows and
 * pointer events need frames to take effect. Going to a level and back replaces the garden's
 * controller, so the fixture's helpers look objects up on every call instead of keeping them. The
 * application's services and context stay in place across those changes, which lets a test alter
 * the garden while a level is running.
 */
#include "main/meta/MetaController.h"
#include "adapter/garden/GardenAdapter.h"
#include "adapter/recipe/RecipeListAdapter.h"
#include "adapter/shop/ShopAdapter.h"
#include "adapter/storage/StorageAdapter.h"
#include "businesslogic/service/IGardenService.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/entity/impl/GardenEntity.h"
#include "engine/core/AssetLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "main/garden/BushCardView.h"
#include "main/garden/EmptyBedView.h"
#include "main/garden/GardenCameraController.h"
#include "main/garden/GardenViewSettings.h"
#include "main/level/controller/LevelGame.h"
#include "main/meta/MetaScene.h"
#include "main/meta/UIMainMenu.h"
#include "main/shop/ShopView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace ov::main {
namespace {

using testing::LevelGame;

class MetaControllerTest : public ::testing::Test {
protected:
    // Dereferences the result of the search, so it may be called only while the garden scene is
    // loaded. After a trip to a level it finds the new controller, which a stored reference would
    // not.
    MetaController& Meta() const { return *MetaScene::Find(game.engine); }
    std::shared_ptr<adapter::GardenAdapter> Garden() const {
        return Meta().GetAdapter<adapter::GardenAdapter>();
    }
    // Comes from the application and not from the scene, so unlike Meta() it can also be used
    // while a level is running.
    std::shared_ptr<businesslogic::IMetaContext> MetaContext() const {
        return game.AppLocator()->Get<businesslogic::IAppContext>()->GetMetaContext();
    }
    UIMainMenu& Bar() const { return *Meta().gameObject().GetComponent<UIMainMenu>(); }

    // A finger pressed at `from`, moved to `to` over `frames` frames and lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 12) {
        auto* input = game.engine.GetSystem<engine::InputSystem>();
        // The press gets a frame of its own before the first move, so press, steps and lift are
        // handled one after another and not in a single frame.
        input->InjectPointerDown(from, 0);
        game.RunFrame();
        for (int i = 1; i <= frames; ++i) {
            // Moves in equal steps and lands exactly on `to` at the last one: from y 400 to 500
            // over 12 frames, step 6 is at 450 and step 12 at 500. The casts keep the fraction
            // from being cut to zero by integer division.
            input->InjectPointerMove(
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), 0);
            game.RunFrame();
        }
        input->InjectPointerUp(to, 0);
        game.RunFrame();
        game.RunFrame();
    }

    // Returns the point the camera follows, not the camera's own position. The two are held to the
    // bounds with different tolerances, so the drag test checks them separately.
    glm::vec3 Target() const {
        const auto* pan = game.engine.FindObjectOfType<GardenCameraController>();
        return pan->followTarget->transform().Position();
    }

    LevelGame game;
};

// A fall shows at once; a rise counts up to the new value while coins fly to the counter, and the bar stands
// over the windows until the count has ended.
TEST_F(MetaControllerTest, TheBottomBarCountsUpToARiseAndShowsAFallAtOnce) {
    EXPECT_EQ(Bar().goldText->GetText(), std::to_string(MetaContext()->Gold().Field()) + "$");
    MetaContext()->Gold().SetField(0);
    EXPECT_EQ(Bar().goldText->GetText(), "0$");
    EXPECT_FALSE(Bar().IsCounting());

    // Taken before the rise lifts the bar over the windows, so the end of the count can be checked
    // against it.
    const int restingOrder = Bar().barCanvas->sortOrder;
    // Keeps the fall to 0 and the rise to 1250 in separate frames, because gold that is taken and
    // given back within one frame does not count as a reward.
    game.RunFrame();
    MetaContext()->Gold().SetField(1250);
    EXPECT_EQ(Bar().goldText->GetText(), "0$") << "the count starts when the first coins arrive";
    EXPECT_TRUE(Bar().IsCounting());
    EXPECT_GT(Bar().barCanvas->sortOrder, MetaScene::WINDOWS_SORT_ORDER);
    EXPECT_FALSE(engine::CanvasGroup::BlocksRaycastsFor(Bar().storageButton->gameObject()))
        << "raised only to be seen: a window under it keeps the taps";
    int flying = 0;
    for (const engine::RectTransform* coin : Bar().coins.flyers) {
        flying += coin->gameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_GT(flying, 0);

    std::vector<int> seen;
    // The condition also records the number on show each time it is evaluated. std::stoi stops at
    // the first character that is not a digit, so "1250$" is read as 1250.
    ASSERT_TRUE(game.RunUntil([&] {
        seen.push_back(std::stoi(Bar().goldText->GetText()));
        return !Bar().IsCounting();
    }));
    EXPECT_EQ(Bar().goldText->GetText(), "1250$");
    // Equal neighbours are allowed, since the number may stay the same for several frames: 0, 0,
    // 400, 1250 passes, while 400, 300 fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Both limits are strict, so a jump straight from 0 to 1250 would fail even though it is
    // sorted.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int shown) { return shown > 0 && shown < 1250; }))
        << "values between the old and the new are shown";
    EXPECT_EQ(Bar().barCanvas->sortOrder, restingOrder);
    EXPECT_TRUE(engine::CanvasGroup::BlocksRaycastsFor(Bar().storageButton->gameObject()));
    for (const engine::RectTransform* coin : Bar().coins.flyers) {
        EXPECT_FALSE(coin->gameObject().ActiveSelf());
    }

    MetaContext()->Gold().SetField(123456);
    // 700 is below the 1250 that was on show before the big rise, so it is a fall and must appear
    // at once, with no frame run in between.
    MetaContext()->Gold().SetField(700);
    EXPECT_EQ(Bar().goldText->GetText(), "700$") << "a fall during a count ends it";
    EXPECT_FALSE(Bar().IsCounting());

    game.RunFrame();
    // Goes 700, 550, 700 within one frame. Judged step by step the last change is a rise of 150,
    // but over the frame nothing was gained, so no count may start.
    MetaContext()->Gold().SetField(550);
    MetaContext()->Gold().SetField(700);
    EXPECT_EQ(Bar().goldText->GetText(), "700$") << "a price taken back in the same frame is no reward";
    EXPECT_FALSE(Bar().IsCounting());
}

// Free gold is granted while its advertisement still covers the screen: the coins wait until it has gone.
TEST_F(MetaControllerTest, ARiseBehindAnAdvertisementCountsUpOnceTheScreenIsFree) {
    engine::GameObject& ad = game.engine.CreateObject("Cover");
    // Placed above even the raised order the bar takes while counting, so the bar cannot come out
    // on top of the cover.
    ad.AddComponent<engine::Canvas>().sortOrder = UIMainMenu::COUNTING_SORT_ORDER + 100;
    engine::RectTransform& stage =
        engine::RectTransform::Of(game.engine.CreateObject("Stage", &ad.transform()));
    // Stretched over the canvas and given an image, so that the cover takes up the whole screen
    // and not just a part of it.
    stage.Stretch();
    stage.gameObject().AddComponent<engine::Image>();
    game.RunFrame();
    const std::string before = Bar().goldText->GetText();
    MetaContext()->Gold().SetField(MetaContext()->Gold().Field() + 50);
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrame();
    }
    EXPECT_EQ(Bar().goldText->GetText(), before) << "nothing counts behind the advertisement";
    // The rise is already pending: IsCounting is true during the wait, although the number and the
    // coins have not moved.
    EXPECT_TRUE(Bar().IsCounting());
    for (const engine::RectTransform* coin : Bar().coins.flyers) {
        EXPECT_FALSE(coin->gameObject().ActiveSelf());
    }
    // Only the cover goes away; the gold is not changed again. The coins must therefore come from
    // the rise that was held back, and a single frame has to be enough to start them.
    ad.SetActive(false);
    game.RunFrame();
    EXPECT_TRUE(
        std::any_of(Bar().coins.flyers.begin(), Bar().coins.flyers.end(),
                    [](const engine::RectTransform* coin) { return coin->gameObject().ActiveSelf(); }));
    ASSERT_TRUE(game.RunUntil([&] { return !Bar().IsCounting(); }));
    EXPECT_EQ(Bar().goldText->GetText(), std::to_string(MetaContext()->Gold().Field()) + "$");
}

// A tap on an empty bed leads to where a bush for it is sold; a bed with a bush opens that bush's card.
TEST_F(MetaControllerTest, AnEmptyBedOpensTheShopAtItsBushesAndAPlantedOneTheBushsCard) {
    EmptyBedView* empty = nullptr;
    EmptyBedView* planted = nullptr;
    // The conditional expression chooses which of the two pointers is assigned, so each ends up at
    // the last bed of its kind. If either kind is missing its pointer stays null and the
    // assertions below stop the test.
    for (EmptyBedView* bed : game.engine.FindObjectsOfType<EmptyBedView>()) {
        (bed->Occupant() == nullptr ? empty : planted) = bed;
    }
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(planted, nullptr);

    engine::PointerEventData tap;
    // Calls the click handler directly, so the bed's place on the screen and anything in front of
    // it play no part.
    empty->OnPointerClick(tap);
    game.RunFrame();
    auto* shop = game.engine.FindObjectOfType<ShopView>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->IsHidden());
    // Must hold before front() is called, which is undefined on an empty container.
    ASSERT_FALSE(shop->bushesContainer->Children().empty());
    const engine::Transform& firstBush = *shop->bushesContainer->Children().front();
    // An open shop is not enough: the scroll view must also have been moved so that the first bush
    // lies wholly inside it.
    EXPECT_TRUE(engine::ScrollRect::Holding(firstBush.gameObject())
                    ->IsFullyVisible(engine::RectTransform::Of(firstBush.gameObject())));
    shop->Hide();
    // Gives the shop time to close before the next tap, so the card is not opened over a window
    // that is still leaving.
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrame();
    }

    planted->OnPointerClick(tap);
    for (int frame = 0; frame < 3; ++frame) {
        game.RunFrame();
    }
    auto* card = game.engine.FindObjectOfType<BushCardView>(true);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsHidden());
}

TEST_F(MetaControllerTest, TheBarsButtonsOpenTheStorageTheShopAndTheRecipeList) {
    // Pairs each bar button with the window it should open. The pairs are gathered once, which
    // works because the scene does not change during the test.
    const std::pair<engine::Button*, std::shared_ptr<data::IHideable>> buttons[] = {
        {Bar().storageButton, Meta().GetAdapter<adapter::StorageAdapter>()->View()},
        {Bar().shopButton, Meta().GetAdapter<adapter::ShopAdapter>()->View()},
        {Bar().recipesButton, Meta().GetAdapter<adapter::RecipeListAdapter>()->View()}};
    for (const auto& [button, window] : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->gameObject().ActiveSelf());
        ASSERT_NE(window, nullptr);
        // Without this check, a window that was open from the start would pass as one opened by
        // the button.
        EXPECT_TRUE(window->IsHidden());
        button->onClick.Invoke();
        game.RunFrame();
        EXPECT_FALSE(window->IsHidden());
        window->Hide();
        // Lets the hidden window finish closing before the next button is pressed.
        for (int i = 0; i < 20; ++i) {
            game.RunFrame();
        }
    }
}

// A finger on the word under a bar button ("Storage", "Shop", "Recipes") opens its window like the picture.
TEST_F(MetaControllerTest, ATapOnABarButtonsLabelOpensItsWindow) {
    const std::pair<engine::Button*, std::shared_ptr<data::IHideable>> buttons[] = {
        {Bar().storageButton, Meta().GetAdapter<adapter::StorageAdapter>()->View()},
        {Bar().shopButton, Meta().GetAdapter<adapter::ShopAdapter>()->View()},
        {Bar().recipesButton, Meta().GetAdapter<adapter::RecipeListAdapter>()->View()}};
    // Real pointer input is used here instead of onClick, because the question is whether a touch
    // at the label's position reaches the button at all.
    auto* input = game.engine.GetSystem<engine::InputSystem>();
    for (const auto& [button, window] : buttons) {
        const auto* label = button->gameObject().GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        const engine::ScreenRect word = engine::RectTransform::Of(label->gameObject()).GetScreenRect();
        const engine::ScreenRect picture = engine::RectTransform::Of(button->gameObject()).GetScreenRect();
        // The centre of the word: a label at x 100 with a width of 40 is touched at x 120.
        const glm::vec2 at{word.x + word.w * 0.5f, word.y + word.h * 0.5f};
        // If the point lay on the picture, the picture could take the tap and the test would say
        // nothing about the label.
        ASSERT_FALSE(picture.Contains(at.x, at.y)) << "the word lies below the picture";
        input->InjectPointerDown(at, 0);
        game.RunFrame();
        input->InjectPointerUp(at, 0);
        game.RunFrame();
        game.RunFrame();
        EXPECT_FALSE(window->IsHidden()) << button->gameObject().Name();
        window->Hide();
        for (int i = 0; i < 20; ++i) {
            game.RunFrame();
        }
    }
}

TEST_F(MetaControllerTest, AGardenUpdateAfterTheSceneWasLeftReachesNoOldControllerAndNoBushIsDoubled) {
    // The later counts rest on this start: one bush already there and one added make 2, while
    // planting the first again would give 3.
    ASSERT_EQ(Garden()->Model()->ItemsCount(), 1);
    game.StartLevel();
    // The garden service outlives the garden: growing the garden now must not reach the gone controller.
    const auto bush = MetaContext()->Garden()->BushesMetaData().At(0)->BushEntity();
    // Both entries share one bush entity and differ in their first and third arguments, so the
    // saved garden has two bushes where the old one had one.
    const data::GardenEntity saved({std::make_shared<data::BushMetaData>(0, bush, 0, common::DateTime()),
                                    std::make_shared<data::BushMetaData>(1, bush, 1, common::DateTime())});
    EXPECT_TRUE(game.AppLocator()->Get<businesslogic::IGardenService>()->UpdateGarden(saved));
    game.BackToGarden();
    // The rebuilt scene's model and the application's context are checked separately, as either
    // could hold a bush twice while the other is right.
    EXPECT_EQ(Garden()->Model()->ItemsCount(), 2);
    EXPECT_EQ(MetaContext()->Garden()->BushesMetaData().Count(), 2u);
    game.StartLevel();
    game.BackToGarden();
    EXPECT_EQ(Garden()->Model()->ItemsCount(), 2) << "a second visit plants nothing twice";
}

// The garden's look is read once, at start-up: a later visit builds the garden from what was read then.
TEST_F(MetaControllerTest, AVisitToTheGardenBuildsFromTheLookReadAtStartUp) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's copies.
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("orvanta-garden-look-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left; a recursive copy without an
    // overwrite option fails on files that already exist.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(game.engine.assets().Root(), assets, std::filesystem::copy_options::recursive);
    // With the look's file gone from the copy, a visit that tried to read it again would find
    // nothing. The rest of the assets stay, so level and garden can still load.
    std::filesystem::remove(assets / "content" / GardenViewSettings::FILE);
    // Set after the game has started, so the look has already been read from the real assets and
    // only later reads go to the copy.
    game.engine.assets().SetRootOverride(assets.string());
    const int bushes = Garden()->Model()->ItemsCount();
    game.StartLevel();
    game.BackToGarden();
    ASSERT_NE(MetaScene::Find(game.engine), nullptr);
    EXPECT_EQ(Garden()->Model()->ItemsCount(), bushes);
    std::filesystem::remove_all(assets);
}

TEST_F(MetaControllerTest, ADragPansAgainstTheFingerAtHeightZeroAndStopsAtTheGardensBounds) {
    // Read from the same asset root the game uses, so the limits below follow the shipped file and
    // are not repeated as numbers.
    const GardenViewSettings settings = GardenViewSettings::Load(game.engine.assets().Root());
    const glm::vec3 start = Target();
    Drag({270.0f, 400.0f}, {270.0f, 500.0f});
    const glm::vec3 afterDown = Target();
    EXPECT_GT(afterDown.z, start.z) << "dragging the ground down brings the far side nearer";
    EXPECT_FLOAT_EQ(afterDown.y, 0.0f);
    // Twelve rounds add up to 8400 pixels downwards and 4800 to the right, meant to push the
    // target against the far and left bounds from wherever it began.
    for (int i = 0; i < 12; ++i) {
        Drag({270.0f, 200.0f}, {270.0f, 900.0f});
        Drag({100.0f, 500.0f}, {500.0f, 500.0f});
    }
    const glm::vec3 far = Target();
    const float step = 1.0f; // a frame's move may pass the bound before the confiner reports it
    // The bounds are two-dimensional and lie on the ground, so their y component limits the
    // world's z.
    EXPECT_LE(far.z, settings.camera.boundsMax.y + step);
    EXPECT_GE(far.x, settings.camera.boundsMin.x - step);
    EXPECT_FLOAT_EQ(far.y, 0.0f);
    const glm::vec3 camera = engine::Camera::Main()->transform().Position();
    EXPECT_LE(camera.z, settings.camera.boundsMax.y + 1e-3f) << "the camera itself never leaves its box";
    EXPECT_GE(camera.x, settings.camera.boundsMin.x - 1e-3f);
    // Held at the edge: further drags outwards move nothing.
    Drag({270.0f, 200.0f}, {270.0f, 900.0f});
    // Compares with the position already reached at the edge, not with the bound, because the
    // target may rest slightly beyond it.
    EXPECT_NEAR(Target().z, far.z, 1e-3f);
}

} // namespace
} // namespace ov::main
