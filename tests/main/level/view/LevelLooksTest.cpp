/*
 * Builds bushes and berries from the shipped content and view settings and checks what a player
 * would see of them: triangle load, variety, which parts are foliage, and how a berry's look
 * moves. Views are created through the same factories the level uses, whose results arrive by
 * callback, so the helpers run frames until the callback has come. Tests on settings and templates
 * work on the built objects directly, while those on berry motion drive a single berry through its
 * states and count frames.
 */
#include "main/level/view/LevelViewFixture.h"

#include "common/locator/SimpleLocator.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "main/level/factory/BerryViewFactory.h"
#include "main/level/factory/BushViewFactory.h"
#include "main/level/generator/BushGeneratorController.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/BushView.h"
#include "main/level/view/LevelViewTemplates.h"

#include <glm/gtc/quaternion.hpp>

#include <set>

namespace ov::main::test {
namespace {

// Adds up the meshes of renderers that are active in the hierarchy, so hidden looks cost nothing.
// A mesh shared by several renderers is counted once for each, as it is drawn that many times.
std::size_t DrawnTriangles(engine::GameObject& root) {
    std::size_t triangles = 0;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->gameObject().ActiveInHierarchy() && renderer->GetMesh() != nullptr) {
            triangles += renderer->GetMesh()->TriangleCount();
        }
    }
    return triangles;
}

class LevelLooksTest : public LevelViewFixture {
protected:
    // The fixture's templates and the bush view factory must be registered before a bush is
    // created or generated, since generation receives this locator.
    LevelLooksTest() {
        RegisterShippedTemplates();
        locator->Add<adapter::IBushViewFactory>(std::make_shared<BushViewFactory>(engine));
    }

    // Creates a bush and then generates its parts, waiting for each callback in turn. The checks
    // inside are non-fatal because GoogleTest's fatal ones need a void function, so a bush that
    // never arrives or has another type comes back as null and the caller has to test for it.
    std::shared_ptr<BushView> AssembledBush(const std::shared_ptr<data::IBushEntity>& bush) {
        std::shared_ptr<adapter::IBushView> loaded;
        auto factory = std::make_shared<BushViewFactory>(engine);
        factory->CreateAsync(bush, common::Action<std::shared_ptr<adapter::IBushView>>::From(
                                       [&](std::shared_ptr<adapter::IBushView> view) { loaded = view; }));
        EXPECT_TRUE(RunUntil([&] { return loaded != nullptr; }, 5));
        auto view = std::dynamic_pointer_cast<BushView>(loaded);
        if (view == nullptr) {
            return nullptr;
        }
        view->SetInitialPosition();
        bool ready = false;
        view->Generator()->Generate(locator, common::Action<>::From([&] { ready = true; }));
        EXPECT_TRUE(RunUntil([&] { return ready; }, 5));
        return view;
    }

    // The callback writes into a local variable, so the wait has to finish before that variable
    // goes out of scope. Returns null if no berry came or it is not a BerryView.
    std::shared_ptr<BerryView> NewBerry(const std::shared_ptr<data::IBerryEntity>& berry) {
        std::shared_ptr<adapter::IBerryView> made;
        berryFactory->CreateAsync(berry,
                                  common::Action<std::shared_ptr<adapter::IBerryView>>::From(
                                      [&](std::shared_ptr<adapter::IBerryView> view) { made = view; }));
        EXPECT_TRUE(RunUntil([&] { return made != nullptr; }, 5));
        return std::dynamic_pointer_cast<BerryView>(made);
    }

    std::shared_ptr<common::SimpleLocator> locator = std::make_shared<common::SimpleLocator>();
    std::shared_ptr<BerryViewFactory> berryFactory = std::make_shared<BerryViewFactory>(engine);
};

// A phone draws the level at frame rate: a bush with thirty berries, each in its heaviest look, stays
// under 20,000 triangles, for every bush and however it is assembled.
TEST_F(LevelLooksTest, ABushWithThirtyBerriesStaysUnderTwentyThousandTriangles) {
    for (const auto& bushEntity : ShippedContent().bushes) {
        SCOPED_TRACE(bushEntity->Title());
        const auto berryEntity = bushEntity->DependentEntity();
        const auto chain = LevelViewTemplates::StateChain(berryEntity->InitialState());
        // One trial berry goes through the whole chain of states to find the heaviest look. It has
        // to be shown first, because inactive renderers are not counted.
        auto probe = NewBerry(berryEntity);
        ASSERT_NE(probe, nullptr);
        probe->Show();
        std::shared_ptr<data::IBerryStateEntity> heaviest;
        std::size_t heaviestTriangles = 0;
        for (const auto& state : chain) {
            probe->UpdateState(state, {30.0f});
            // A strict comparison keeps the first of equally heavy states.
            if (const std::size_t triangles = DrawnTriangles(probe->gameObject());
                triangles > heaviestTriangles) {
                heaviest = state;
                heaviestTriangles = triangles;
            }
        }
        engine.Destroy(probe->gameObject());
        // Each bush is assembled three times, since the parts chosen can differ from one assembly
        // to the next.
        for (int generation = 0; generation < 3; ++generation) {
            auto bush = AssembledBush(bushEntity);
            ASSERT_NE(bush, nullptr);
            for (int i = 0; i < 30; ++i) {
                auto berry = NewBerry(berryEntity);
                ASSERT_NE(berry, nullptr);
                // Berries are attached to the bush so that counting from the bush's root includes
                // them. At 600 triangles a berry, thirty would take 18,000 and leave less than
                // 2,000 for the bush itself.
                berry->UpdateParent(bush);
                berry->Show();
                berry->UpdateState(heaviest, {30.0f});
            }
            EXPECT_LT(DrawnTriangles(bush->gameObject()), 20000u);
            engine.Destroy(bush->gameObject());
            RunFrames(1);
        }
    }
}

TEST_F(LevelLooksTest, EveryBushTypeHasItsOwnPointsAndParts) {
    const LevelViewSettings& settings = ShippedViewSettings();
    std::set<std::string> layouts;
    std::set<std::set<std::string>> partSets;
    for (const auto& bushEntity : ShippedContent().bushes) {
        const auto key = bushEntity->GetAssetReference(data::AssetReferenceType::CORE_PREFAB);
        const BushViewSettings* bush = settings.FindBush(*key);
        ASSERT_NE(bush, nullptr) << *key;
        // Inserting into a set reports false for a value already there, so a second bush with the
        // same layout fails here.
        EXPECT_TRUE(layouts.insert(bush->layout).second) << *key << " shares its points";
        // Collects the bush's own variants together with those of its layout's points. Whole sets
        // are compared, so two bushes may have some parts in common: {A, B} and {A, C} pass, but
        // two times {A, B} does not.
        std::set<std::string> parts(bush->variants.begin(), bush->variants.end());
        for (const AttachmentPointSettings& point : settings.FindLayout(bush->layout)->points) {
            parts.insert(point.variants.begin(), point.variants.end());
        }
        EXPECT_TRUE(partSets.insert(parts).second) << *key << " shares its parts";
    }
}

TEST_F(LevelLooksTest, FoliageCarriesBerriesAndBranchesDoNot) {
    for (const BushPartSettings& part : ShippedViewSettings().bushParts) {
        SCOPED_TRACE(part.key);
        engine::GameObject& object = LevelViewTemplates::BuildBushPart(
            engine, ShippedViewSettings(), part, LevelViewTemplates::MakePartMesh(part));
        // Tag, collider and layer must agree: leaves have all three and any other kind has none,
        // so a part with just one of them fails.
        const bool leaves = part.kind == BushPartKind::LEAVES;
        EXPECT_EQ(object.CompareTag(BushView::RAYCASTED_TAG), leaves);
        EXPECT_EQ(object.GetComponent<engine::MeshCollider>() != nullptr, leaves);
        EXPECT_EQ(object.Layer() == ShippedViewSettings().foliageLayer, leaves);
        // Colours live in the vertices, one per vertex.
        const auto& mesh = *object.GetComponent<engine::MeshFilter>()->mesh;
        EXPECT_EQ(mesh.colors.size(), mesh.vertices.size());
        engine.Destroy(object);
    }
}

TEST_F(LevelLooksTest, APointWithItsOwnVariantsChoosesOnlyAmongThem) {
    const LevelViewSettings& settings = ShippedViewSettings();
    for (const BushViewSettings& bush : settings.bushViews) {
        const auto& points = settings.FindLayout(bush.layout)->points;
        engine::GameObject& root = LevelViewTemplates::BuildBush(engine, settings, bush);
        const auto& entries = root.GetComponent<BushGeneratorController>()->variantsData;
        // Entries and points are matched by index below, so a difference in size has to stop the
        // test before the loop.
        ASSERT_EQ(entries.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A point's own variants replace the bush's list and are not added to it. An empty
            // list means the point falls back to the bush's.
            EXPECT_EQ(entries[i]->variants, points[i].variants.empty() ? bush.variants : points[i].variants)
                << bush.key << " point " << i;
        }
        engine.Destroy(root);
    }
}

TEST_F(LevelLooksTest, AReleasedBerryTumblesAsItFallsAndStandsUprightWhenHidden) {
    auto berry = NewBerry(ShippedContent().berries.front());
    ASSERT_NE(berry, nullptr);
    berry->Show();
    const auto ripe = berry->StateDataList()[1].State;
    berry->UpdateState(ripe, {5.0f});
    RunFrames(2);
    // The list holds a weak reference to each look, so it is locked here and kept for the rest of
    // the test.
    auto look = berry->StateDataList()[1].GO.lock();
    EXPECT_FALSE(berry->IsTumbling()) << "a berry on the bush holds still";
    // A null state releases the berry: it leaves the bush, starts to tumble and falls.
    berry->UpdateState(nullptr, {});
    EXPECT_TRUE(berry->IsTumbling());
    // The dot product of two rotations is the cosine of half the angle between them. Ten frames
    // turn the look by about 90 degrees, giving about 0.71, below the limit of 0.9. The absolute
    // value is needed because a quaternion and its negative are the same rotation.
    const glm::quat before = look->transform().Rotation();
    RunFrames(10);
    // Ten frames at 540 degrees a second: a good part of a turn.
    EXPECT_LT(std::abs(glm::dot(before, look->transform().Rotation())), 0.9f);
    EXPECT_LT(berry->transform().Position().y, -0.01f) << "it drops while it turns";
    // Hiding has to undo the fall completely: tumbling stops, the look returns to its resting
    // offset, and a rotation with w near 1 or -1 means no turn is left.
    berry->Hide();
    EXPECT_FALSE(berry->IsTumbling());
    EXPECT_EQ(look->transform().LocalPosition(), berry->lookOffset)
        << "back where it rests, proud of the leaves";
    EXPECT_NEAR(std::abs(look->transform().LocalRotation().w), 1.0f, 1e-5f);
}

TEST_F(LevelLooksTest, EachLookEndsItsChangeWhenTheStatesTimeIsUp) {
    auto berry = NewBerry(ShippedContent().berries.front());
    ASSERT_NE(berry, nullptr);
    berry->Show();
    const auto& entries = berry->StateDataList();
    const float lifeTime = 2.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(data::ToString(entries[i].State->StateType()));
        // The same berry passes through all its states, and each entry has its own look object, so
        // the scale is measured on the look of the state just set.
        berry->UpdateState(entries[i].State, {lifeTime});
        auto look = entries[i].GO.lock();
        // Thirty frames are half a second, by which time the pop-in must be over and the scale
        // back at 1.
        RunFrames(30);
        const glm::vec3 settled = look->transform().LocalScale();
        EXPECT_NEAR(settled.x, 1.0f, 1e-3f) << "popped in and resting half-way through its time";
        // 2 s at 60 frames is 120, less the 30 already run, plus 2 to get just past the end: 92
        // frames.
        RunFrames(static_cast<int>(lifeTime * 60.0f) - 30 + 2);
        // The change may be growth or shrinking, so the distance from 1 is what is tested.
        EXPECT_GT(std::abs(look->transform().LocalScale().x - 1.0f), 0.05f)
            << "changed by the end of its time";
    }
}

} // namespace
} // namespace ov::main::test
