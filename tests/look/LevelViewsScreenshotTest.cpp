/*
 * Puts one bush and nine berries in front of a camera and saves the picture, checking that the
 * steps succeed and not how the result looks. The order matters: templates are registered before
 * the factories need them, the bush's parts are generated before rays search it for berry
 * positions, and frames run after the asynchronous requests so that their callbacks can deliver.
 * The berries then go to positions whose direction faces the camera.
 */
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "common/locator/SimpleLocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "main/content/ContentLoader.h"
#include "main/content/GameContent.h"
#include "main/level/factory/BerryViewFactory.h"
#include "main/level/factory/BushViewFactory.h"
#include "main/level/physics/PhysicRaycastQuery.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/BushView.h"
#include "main/level/view/CameraController.h"
#include "main/level/view/LevelViewTemplates.h"
#include "util/math/MathUtil.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <string>

namespace ov::main::test {
namespace {

// Draws a framed bush with berries in all three states, the way a level shows them, and saves the picture
// to $ORVANTA_SCREENSHOT_DIR/level_views.png for a person to look at. Needs an offscreen GL context, so it
// only runs when that folder is given.
TEST(LevelViewsScreenshot, ABushWithFlowersRipeAndRottenBerries) {
    const char* folder = std::getenv("ORVANTA_SCREENSHOT_DIR");
    if (folder == nullptr) {
        GTEST_SKIP() << "set ORVANTA_SCREENSHOT_DIR to take the picture";
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    engine::GlContextOptions options;
    options.msaaSamples = 4;
    auto context = engine::GlContext::Create(engine::GlContext::Mode::Offscreen, options, &error);
    ASSERT_NE(context, nullptr) << error;

    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&] { return clock; });
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>(context.get()));
    auto& physics = engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    engine.AddSystem(std::make_unique<engine::TweenSystem>());
    // Engine time stands still unless this runs: each step adds 16667 microseconds, about 1/60 s,
    // before the frame that uses it.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock += 16667;
            engine.RunOneFrame();
        }
    };
    frames(1);

    const std::string assets = std::string(ORVANTA_SOURCE_DIR) + "/assets";
    const GameContent content = ContentLoader(ContentLoader::DirectorySource(assets + "/content")).Load();
    LevelViewTemplates::Register(engine.assets(), LevelViewSettings::Load(assets), content, nullptr);

    engine::GameObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& sun = engine.CreateObject("Sun");
    sun.transform().SetRotation(
        glm::quatLookAt(-glm::normalize(glm::vec3(0.4f, -0.8f, 0.6f)), glm::vec3(0, 1, 0)));
    // quatLookAt turns -z towards its argument; the light shines along +z, down and away from the camera.
    sun.AddComponent<engine::DirectionalLight>();
    auto& framing = engine.CreateObject("Level").AddComponent<CameraController>();
    framing.mainCamera = &camera;

    auto locator = std::make_shared<common::SimpleLocator>();
    auto bushFactory = std::make_shared<BushViewFactory>(engine);
    auto berryFactory = std::make_shared<BerryViewFactory>(engine);
    locator->Add<adapter::IBushViewFactory>(bushFactory);

    const auto bushEntity = content.bushes.front();
    std::shared_ptr<adapter::IBushView> bush;
    bushFactory->CreateAsync(bushEntity, common::Action<std::shared_ptr<adapter::IBushView>>::From(
                                             [&](std::shared_ptr<adapter::IBushView> view) { bush = view; }));
    // The view arrives through the callback, which may not have run when CreateAsync returns, so
    // the pointer is checked after these frames.
    frames(2);
    ASSERT_NE(bush, nullptr);
    bush->SetInitialPosition();
    bool ready = false;
    bush->Generator()->Generate(locator, common::Action<>::From([&] { ready = true; }));
    frames(2);
    ASSERT_TRUE(ready);

    auto raycast = PhysicRaycastQuery::CreateService(physics);
    businesslogic::ParentalPositioningFactory positions(60);
    // Points from the Fibonacci function are tested against the bush by raycasts, which also fill
    // in the direction kept for each valid position. The rays go through the physics system, so
    // the generated parts have to be there already, hence the wait for ready above.
    positions.RecalculateInitialPositions(
        *bush, &util::MathUtil::GetFibonacciPoint<data::OVVector3>,
        [&](const data::OVVector3& point, const businesslogic::IParentTransform& parent, bool local,
            data::OVVector3& direction) { return raycast->GetRaycastHit(point, parent, local, direction); });
    // The bush is held by its adapter interface, so it is cast to the concrete BushView first to
    // reach IContextData.
    framing.AdjustCameraOnTransform(
        std::static_pointer_cast<businesslogic::IContextData>(std::dynamic_pointer_cast<BushView>(bush)));

    // Three berries of each state on the side that faces the camera.
    const auto chain = LevelViewTemplates::StateChain(bushEntity->DependentEntity()->InitialState());
    // The state is picked with placed % 3, so the chain has to hold three.
    ASSERT_EQ(chain.size(), 3u);
    std::vector<std::shared_ptr<adapter::IBerryView>> berries;
    int placed = 0;
    for (const data::OVVector3& position : positions.ValidPositions()) {
        const data::OVVector3 normal = bush->TransformLocalToWorldDirection(positions.GetDirection(position));
        // The camera looks roughly along +z, so a direction facing it has a negative z; a unit
        // direction with z = -0.45 is about 63 degrees away from pointing along -z.
        if (normal.z > -0.45f || placed >= 9) {
            continue;
        }
        // The state is worked out when the callback is made, before placed goes up, and position
        // is copied, so both stay right if the callback runs in a later frame. Berries 0, 3 and 6
        // get the first state, 1, 4 and 7 the second, 2, 5 and 8 the third.
        berryFactory->CreateAsync(bushEntity->DependentEntity(),
                                  common::Action<std::shared_ptr<adapter::IBerryView>>::From(
                                      [&, position, state = chain[static_cast<std::size_t>(placed % 3)]](
                                          std::shared_ptr<adapter::IBerryView> view) {
                                          // The parent comes first, as the direction set below is
                                          // in the bush's local space.
                                          view->UpdateParent(bush);
                                          view->UpdatePosition(position.x, position.y, position.z);
                                          view->UpdateRotation(positions.GetDirection(position));
                                          view->Show();
                                          view->UpdateState(state, {30.0f});
                                          berries.push_back(view);
                                      }));
        ++placed;
    }
    frames(40);
    // Fewer than nine means that too few positions faced the camera or that a berry did not arrive
    // within the 40 frames, about 0.67 s of engine time.
    ASSERT_EQ(berries.size(), 9u);
    const std::string path = std::string(folder) + "/level_views.png";
    EXPECT_TRUE(render.Screenshot(path));
}

} // namespace
} // namespace ov::main::test
