/*
 * Builds a bush out of template boxes in a headless engine and checks what its view reports:
 * bounds, centre, radius, filter, position, typed data, its answer to drags, and how a camera
 * frames it. The first fixture's constructor places one part, and tests that measure geometry then
 * call Assemble, which runs frames until the generator signals completion. Parts added before that
 * call shape the measurements, while the radius and filter keep the values of their first reading.
 * The camera tests extend the same fixture, so they frame the same 2x2x2 bush.
 */
#include "main/level/view/LevelViewFixture.h"

#include "businesslogic/context/IContextData.h"
#include "common/locator/SimpleLocator.h"
#include "engine/core/MeshFilter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "main/level/factory/BushViewFactory.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/BushView.h"
#include "main/level/view/CameraController.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ov::main::test {
namespace {

// A bush assembled from two boxes: a 2x2x2 one at (1, 1, 1) and a unit one whose far corner is (3, 2, 2).
class BushViewTest : public LevelViewFixture {
protected:
    BushViewTest() {
        // The key has to match the one AddPart puts in its variants, since the generator finds a
        // part by that name. The box has sides of 2, so a part at scale s reaches s units from its
        // point along each axis.
        engine.assets().RegisterTemplate("test/box2", [](engine::Engine& e) -> engine::GameObject& {
            engine::GameObject& part = e.CreateObject("Box2");
            part.AddComponent<engine::MeshFilter>().mesh = engine::MeshFactory::Box(glm::vec3(2.0f));
            return part;
        });
        locator->Add<adapter::IBushViewFactory>(std::make_shared<BushViewFactory>(engine));
        engine::GameObject& object = engine.CreateObject("Bush");
        // The view is held by a shared pointer as well as by the engine object, which lets a test
        // still call it after the object has been destroyed.
        view = std::static_pointer_cast<BushView>(object.AddComponent<BushView>().shared_from_this());
        view->childFilterLayersMask = 1 << 8;
        generator = &object.AddComponent<BushGeneratorController>();
        AddPart({1.0f, 1.0f, 1.0f}, 1.0f);
    }

    // Adds an attachment point under the generator. One variant and equal scale limits leave the
    // generator nothing to choose, so the resulting geometry is exact. The point affects the parts
    // built by a later Assemble.
    void AddPart(const glm::vec3& position, float scale) {
        engine::GameObject& point = engine.CreateObject("Point", &generator->transform());
        point.transform().SetLocalPosition(position);
        auto entry = std::make_shared<VariantData>();
        entry->pointTransform = point.shared_from_this();
        entry->variants = {"test/box2"};
        entry->scaleMin = entry->scaleMax = scale;
        generator->variantsData.push_back(entry);
    }

    // Generates the parts and steps the engine until the completion action fires. RunUntil tests
    // the flag before its first frame, so an immediate completion costs no frame. The assertion is
    // fatal to this helper alone: a test that calls it carries on after a timeout.
    void Assemble() {
        bool ready = false;
        view->Generator()->Generate(locator, common::Action<>::From([&] { ready = true; }));
        ASSERT_TRUE(RunUntil([&] { return ready; }, 5));
    }

    // Member initialisers run before the constructor body, so the locator exists by the time the
    // factory is added to it.
    std::shared_ptr<common::SimpleLocator> locator = std::make_shared<common::SimpleLocator>();
    std::shared_ptr<BushView> view;
    BushGeneratorController* generator = nullptr;
};

// The first box spans 0 to 2 on all axes. The second has half-size 0.5, so it spans 2 to 3 in x
// and 1.25 to 2.25 in y and z. Together they reach from the origin to (3, 2.25, 2.25), whose
// half-extents (1.5, 1.125, 1.125) give a radius of about 2.19.
TEST_F(BushViewTest, BoundsCentreAndRadiusComeFromTheAssembledParts) {
    AddPart({2.5f, 1.75f, 1.75f}, 0.5f);
    Assemble();
    const engine::Bounds& bounds = view->GetBounds();
    EXPECT_NEAR(glm::distance(bounds.min, glm::vec3(0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(bounds.max, glm::vec3(3.0f, 2.25f, 2.25f)), 0.0f, 1e-5f);
    const data::OVVector3 center = view->Center();
    EXPECT_NEAR(center.x, 1.5f, 1e-5f);
    EXPECT_NEAR(center.y, 1.125f, 1e-5f);
    EXPECT_NEAR(view->Radius(), std::sqrt(1.5f * 1.5f + 2.0f * 1.125f * 1.125f), 1e-5f);
}

TEST_F(BushViewTest, RadiusAndFilterAreMeasuredOnceAndKept) {
    Assemble();
    const float radius = view->Radius();
    // With the single 2x2x2 part the radius is half the box's diagonal: sqrt(1 + 1 + 1), about
    // 1.73.
    EXPECT_NEAR(radius, std::sqrt(3.0f), 1e-5f);
    const data::OVFilter& filter = view->Filter();
    // The layer field carries the mask itself, 256, and not the layer index 8.
    EXPECT_EQ(filter.layer, 1 << 8);
    EXPECT_EQ(filter.tag, "BushGreens");

    // Scale, mask and parts all change after the first reading and the bush is assembled again. A
    // view that measured afresh would give a larger radius and the mask 1 << 9, so equality here
    // proves that the first values were kept.
    view->transform().SetLocalScale(glm::vec3(3.0f));
    view->childFilterLayersMask = 1 << 9;
    AddPart({5.0f, 5.0f, 5.0f}, 1.0f);
    Assemble();
    EXPECT_FLOAT_EQ(view->Radius(), radius);
    EXPECT_EQ(view->Filter().layer, 1 << 8);
}

TEST_F(BushViewTest, CentreFollowsTheBushWhenItIsMovedAndTurned) {
    Assemble();
    // The bounds are measured while the bush still stands unmoved. The centre has to follow later
    // movement all the same, so it must be carried through the current transform and not stored as
    // a world point.
    view->GetBounds();
    view->transform().SetPosition({10.0f, 0.0f, 0.0f});
    view->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // A quarter turn about the vertical takes (1, 1, 1) to (1, 1, -1), and the move then brings it
    // to (11, 1, -1).
    const glm::vec3 expected = view->transform().TransformPoint({1.0f, 1.0f, 1.0f});
    const data::OVVector3 center = view->Center();
    EXPECT_NEAR(glm::distance(glm::vec3(center.x, center.y, center.z), expected), 0.0f, 1e-5f);
    const data::OVVector3 back = view->TransformWorldToLocal(center);
    EXPECT_NEAR(glm::distance(glm::vec3(back.x, back.y, back.z), glm::vec3(1.0f)), 0.0f, 1e-5f);
}

// A zero position counts as not yet read: the first call returns the origin without keeping it, so
// the next call picks up (1, 2, 3). That value is kept, and the later move to (4, 5, 6) does not
// show. SetInitialPosition acts on the transform and puts it at the origin.
TEST_F(BushViewTest, PositionIsReadOnceUnlessItWasTheOrigin) {
    view->transform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(view->Position(), (data::OVVector3{}));
    view->transform().SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(view->Position(), (data::OVVector3{1.0f, 2.0f, 3.0f}));
    view->transform().SetPosition({4.0f, 5.0f, 6.0f});
    EXPECT_EQ(view->Position(), (data::OVVector3{1.0f, 2.0f, 3.0f}));
    view->SetInitialPosition();
    EXPECT_EQ(view->transform().Position(), glm::vec3(0.0f));
}

TEST_F(BushViewTest, TryGetDataGivesTheViewOnlyForItsOwnTypes) {
    std::shared_ptr<BushView> asView;
    EXPECT_TRUE(view->TryGetData(asView));
    EXPECT_EQ(asView, view);
    std::shared_ptr<adapter::IBushView> asInterface;
    EXPECT_TRUE(view->TryGetData(asInterface));
    // The interface part of an object can lie at another address than the object itself. Comparing
    // with a properly cast pointer catches an erased pointer that was made from the wrong type.
    EXPECT_EQ(asInterface.get(), static_cast<adapter::IBushView*>(view.get()));
    std::shared_ptr<CameraController> other;
    EXPECT_FALSE(view->TryGetData(other));
    EXPECT_EQ(other, nullptr);
}

struct DragCase {
    const char* name;
    // Pointer movement handed to the handler. In the cases below a positive x gives a negative
    // turn about the vertical, and a positive y a positive turn about the horizontal.
    data::OVVector3 delta;
    // The world's vertical is turned about by this many degrees, the horizontal by that many.
    float aboutVertical;
    float aboutHorizontal;
};

// Readable parameter in test names and failure messages.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragRotation : public BushViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragRotation, ADragTurnsTheBushAboutTheWorldsAxesThroughItsPosition) {
    // A position away from the origin makes the pivot visible: turning about the world's origin
    // would also move the bush.
    view->transform().SetPosition({1.0f, 2.0f, 3.0f});
    view->rotationSpeed = 60.0f;
    view->PointerMoveHandler(GetParam().delta);
    // One frame of 1/60 s: step = 1 degree per unit of delta.
    const glm::quat expected =
        glm::angleAxis(glm::radians(GetParam().aboutHorizontal), glm::vec3(1.0f, 0.0f, 0.0f)) *
        glm::angleAxis(glm::radians(GetParam().aboutVertical), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative describe the same rotation, hence the absolute value. The
    // tolerance admits about 1.6 degrees of error, far less than the 10 degrees by which a 5
    // degree turn in the wrong direction would miss.
    EXPECT_NEAR(std::abs(glm::dot(view->transform().Rotation(), expected)), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(view->transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Deltas, DragRotation,
                         ::testing::Values(DragCase{"right", {10.0f, 0.0f, 0.0f}, -10.0f, 0.0f},
                                           DragCase{"left", {-5.0f, 0.0f, 0.0f}, 5.0f, 0.0f},
                                           DragCase{"up", {0.0f, 8.0f, 0.0f}, 0.0f, 8.0f},
                                           DragCase{"diagonal", {4.0f, -3.0f, 0.0f}, -4.0f, -3.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BushViewTest, DragsDoNotTurnTheBushWhileTheGameIsPaused) {
    engine.time().SetTimeScale(0.0f);
    // The new time scale reaches the frame's delta when a frame runs, so one is stepped before the
    // drag. With a delta of zero the turn is zero whatever the pointer did, and the rotation stays
    // exactly the identity.
    RunFrames(1);
    view->PointerMoveHandler({50.0f, 50.0f, 0.0f});
    EXPECT_EQ(view->transform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(BushViewTest, AGoneBushIgnoresALateDrag) {
    engine.Destroy(view->gameObject());
    // The frame lets the destruction go through before the late drag arrives.
    RunFrames(1);
    view->PointerMoveHandler({50.0f, 50.0f, 0.0f});
    EXPECT_EQ(view->Generator(), nullptr);
}

class CameraControllerTest : public BushViewTest {
protected:
    CameraControllerTest() {
        engine::GameObject& cameraObject = engine.CreateObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
        engine::GameObject& controllerObject = engine.CreateObject("Level");
        controller = &controllerObject.AddComponent<CameraController>();
        controller->mainCamera = camera;
        // A second object listed as depending on the camera's position, expected to end up exactly
        // where the main camera does.
        dependent = &engine.CreateObject("UiCamera");
        controller->positionDependingCameras.push_back(dependent->shared_from_this());
    }

    engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    engine::GameObject* dependent = nullptr;
};

TEST_F(CameraControllerTest, ABushOfTwoByTwoByTwoIsCentredAndFramedFromAbout3Point8Back) {
    Assemble();
    controller->AdjustCameraOnTransform(std::static_pointer_cast<businesslogic::IContextData>(view));
    // The distance is the full diagonal of the bounds, sqrt(12) or about 3.46, divided by the
    // tangent of 0.7 times the field of view. That is tan(42 degrees), about 0.90, giving 3.85.
    // The camera stays on the z axis because the bush is moved to the origin.
    const float expectedZ = -std::sqrt(12.0f) / std::tan(0.7f * glm::radians(60.0f));
    EXPECT_NEAR(expectedZ, -3.8f, 0.05f);
    EXPECT_NEAR(glm::distance(camera->transform().Position(), glm::vec3(0.0f, 0.0f, expectedZ)), 0.0f, 1e-4f);
    EXPECT_EQ(dependent->transform().Position(), camera->transform().Position());
    // The centre of the bounds, (1, 1, 1), is now at the origin.
    EXPECT_NEAR(glm::length(view->transform().TransformPoint({1.0f, 1.0f, 1.0f})), 0.0f, 1e-5f);
}

TEST_F(CameraControllerTest, AContextWithoutABushViewFramesNothing) {
    class NoBush : public businesslogic::IContextData {
    public:
        // Answers null for whatever type is asked, so the controller meets a valid context that
        // has no bush. The call with a null context after it must leave the camera alone as well.
        std::shared_ptr<void> TryGetDataErased(std::type_index) override { return nullptr; }
    };
    camera->transform().SetPosition({0.0f, 0.0f, -1.0f});
    controller->AdjustCameraOnTransform(std::make_shared<NoBush>());
    controller->AdjustCameraOnTransform(nullptr);
    EXPECT_EQ(camera->transform().Position(), glm::vec3(0.0f, 0.0f, -1.0f));
}

} // namespace
} // namespace ov::main::test
