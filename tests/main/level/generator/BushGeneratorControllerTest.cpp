/*
 * Exercises the generator that assembles a bush from parts placed at points. A test adds points,
 * calls Generate, and runs frames until the ready callback has fired, since the parts arrive later
 * than the call. It then reads the instances and bounds. The tests cover placement, random scale,
 * turn and variant choice, regeneration and clearing, and the cases in which the callback must not
 * fire.
 */
#include "main/level/view/LevelViewFixture.h"

#include "common/locator/SimpleLocator.h"
#include "engine/core/MeshFilter.h"
#include "engine/render/MeshFactory.h"
#include "main/level/factory/BushViewFactory.h"
#include "main/level/generator/BushGeneratorController.h"
#include "util/random/Random.h"

#include <glm/gtc/quaternion.hpp>

#include <set>

namespace ov::main::test {
namespace {

// Unit cubes under three keys, so the variant chosen can be read from the part's name.
class BushGeneratorControllerTest : public LevelViewFixture {
protected:
    BushGeneratorControllerTest() {
        for (const std::string key : {"test/cubeA", "test/cubeB", "test/cubeC"}) {
            // The key is captured by value because the loop variable is gone by the time the
            // template is built. It also becomes the object's name, which is how a test recognises
            // the chosen variant.
            engine.assets().RegisterTemplate(key, [key](engine::Engine& e) -> engine::GameObject& {
                engine::GameObject& part = e.CreateObject(key);
                part.AddComponent<engine::MeshFilter>().mesh = engine::MeshFactory::Box(glm::vec3(1.0f));
                return part;
            });
        }
        // The factory is registered under its interface in the locator that Generate receives, so
        // it has to be there before a test generates.
        locator->Add<adapter::IBushViewFactory>(std::make_shared<BushViewFactory>(engine));
        engine::GameObject& bush = engine.CreateObject("Bush");
        generator = &bush.AddComponent<BushGeneratorController>();
    }

    // Adds a child of the generator and the entry that describes it. The defaults give scale 1 and
    // no turn, so a test with only a position and variants has a fully determined result.
    std::shared_ptr<VariantData> AddPoint(const glm::vec3& position, std::vector<std::string> variants,
                                          float scaleMin = 1.0f, float scaleMax = 1.0f,
                                          glm::vec3 rotationMin = glm::vec3(0.0f),
                                          glm::vec3 rotationMax = glm::vec3(0.0f)) {
        engine::GameObject& point = engine.CreateObject("Point", &generator->transform());
        point.transform().SetLocalPosition(position);
        auto entry = std::make_shared<VariantData>();
        entry->pointTransform = point.shared_from_this();
        entry->variants = std::move(variants);
        entry->scaleMin = scaleMin;
        entry->scaleMax = scaleMax;
        entry->rotationMin = rotationMin;
        entry->rotationMax = rotationMax;
        generator->variantsData.push_back(entry);
        return entry;
    }

    void Generate() {
        // The callback counts rather than sets a flag, which lets tests detect a second call as
        // well as a missing one.
        generator->Generate(locator, common::Action<>::From([this] { ++readyCalls; }));
    }

    std::vector<std::shared_ptr<engine::GameObject>> Parts() const {
        std::vector<std::shared_ptr<engine::GameObject>> parts;
        // The generator hands out weak references. Locking them gives a test shared ownership, so
        // it can still query a part after the generator has destroyed it. An expired reference
        // would yield a null entry.
        for (const auto& weak : generator->Instances()) {
            parts.push_back(weak.lock());
        }
        return parts;
    }

    std::shared_ptr<common::SimpleLocator> locator = std::make_shared<common::SimpleLocator>();
    BushGeneratorController* generator = nullptr;
    int readyCalls = 0;
};

TEST_F(BushGeneratorControllerTest, PartsArePlacedAtTheirPointsAndTheBoundsEncloseThem) {
    AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeA"});
    // Scale 2 makes this cube reach 1 unit each way from (2, 1, 0), so it spans 1 to 3 in x, 0 to
    // 2 in y and -1 to 1 in z. It sets the whole upper corner, (3, 2, 1).
    AddPoint({2.0f, 1.0f, 0.0f}, {"test/cubeA"}, 2.0f, 2.0f);
    AddPoint({0.0f, 0.0f, -3.0f}, {"test/cubeA"});
    Generate();
    EXPECT_EQ(readyCalls, 0) << "parts arrive on a later frame";
    ASSERT_TRUE(RunUntil([this] { return readyCalls > 0; }, 5));
    const auto parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    for (const auto& part : parts) {
        EXPECT_EQ(part->transform().Parent(), &generator->transform());
    }
    const engine::Bounds& bounds = generator->Bounds();
    // The lower corner mixes two parts: the unit cube at the origin gives -0.5 in x and y, and the
    // one at z = -3 reaches -3.5.
    EXPECT_NEAR(glm::distance(bounds.min, glm::vec3(-0.5f, -0.5f, -3.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(bounds.max, glm::vec3(3.0f, 2.0f, 1.0f)), 0.0f, 1e-4f);
    // Further frames must not report readiness again.
    RunFrames(10);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(BushGeneratorControllerTest, EqualBoundsGiveExactlyThatScaleAndTurn) {
    // With minimum equal to maximum, the random draw has one possible outcome, so exact values can
    // be expected without a seed.
    AddPoint({1.0f, 0.0f, 0.0f}, {"test/cubeA"}, 1.5f, 1.5f, {0.0f, 90.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    Generate();
    ASSERT_TRUE(RunUntil([this] { return readyCalls > 0; }, 5));
    const auto part = Parts().front();
    EXPECT_EQ(part->transform().LocalScale(), glm::vec3(1.5f));
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negation describe the same turn, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(part->transform().LocalRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(part->transform().Position(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(BushGeneratorControllerTest, RandomScaleAndTurnStayWithinTheirRanges) {
    // A fixed seed makes the draws repeat from run to run.
    util::Random::Seed(11);
    for (int i = 0; i < 20; ++i) {
        AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeA"}, 0.5f, 0.8f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f});
    }
    Generate();
    ASSERT_TRUE(RunUntil([this] { return readyCalls > 0; }, 5));
    std::set<float> scales;
    for (const auto& part : Parts()) {
        // Only x is read, as a sample of the part's scale.
        const float scale = part->transform().LocalScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 0.8f);
        scales.insert(scale);
        // A turn about z only, of at most 30 degrees.
        const glm::vec3 right = part->transform().LocalRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(right.z, 0.0f, 1e-5f);
        EXPECT_GE(right.y, -1e-5f);
        EXPECT_LE(right.y, std::sin(glm::radians(30.0f)) + 1e-5f);
    }
    // At least two different scales among 20 parts rule out a constant that merely lies in the
    // range.
    EXPECT_GT(scales.size(), 1u);
}

TEST_F(BushGeneratorControllerTest, EveryPointChoosesAmongItsOwnVariants) {
    util::Random::Seed(5);
    // Thirty points with two variants each make it very unlikely that a fair choice leaves one
    // unused.
    for (int i = 0; i < 30; ++i) {
        AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeA", "test/cubeB"});
    }
    AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeC"});
    Generate();
    ASSERT_TRUE(RunUntil([this] { return readyCalls > 0; }, 5));
    std::set<std::string> chosen;
    int cubeC = 0;
    for (const auto& part : Parts()) {
        chosen.insert(part->Name());
        cubeC += part->Name() == "test/cubeC" ? 1 : 0;
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"test/cubeA", "test/cubeB", "test/cubeC"}));
    // Only the last point offers cubeC, so exactly one such part shows that variants are not mixed
    // between points.
    EXPECT_EQ(cubeC, 1);
}

TEST_F(BushGeneratorControllerTest, ASecondGenerationDestroysThePartsOfTheFirst) {
    AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeA"});
    AddPoint({1.0f, 0.0f, 0.0f}, {"test/cubeA"});
    Generate();
    ASSERT_TRUE(RunUntil([this] { return readyCalls == 1; }, 5));
    // These shared pointers keep the old parts alive in memory, so their state can be checked
    // after the second generation.
    const auto first = Parts();
    Generate();
    for (const auto& part : first) {
        // The old parts must be inactive as soon as Generate returns, before any frame runs, so
        // old and new are not visible together.
        EXPECT_FALSE(part->ActiveInHierarchy());
    }
    ASSERT_TRUE(RunUntil([this] { return readyCalls == 2; }, 5));
    // Destruction is checked one frame after readiness, since it may be completed later than the
    // deactivation.
    RunFrames(1);
    for (const auto& part : first) {
        EXPECT_TRUE(part->IsDestroyed());
    }
    // Two points give two meshes. Four would mean that the first set is still attached.
    EXPECT_EQ(generator->gameObject().GetComponentsInChildren<engine::MeshFilter>().size(), 2u);
}

TEST_F(BushGeneratorControllerTest, ClearDestroysThePartsAtOnce) {
    AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeA"});
    Generate();
    ASSERT_TRUE(RunUntil([this] { return readyCalls == 1; }, 5));
    // No frame runs between the clear and the checks, so the parts must already have left the
    // hierarchy when Clear returns.
    generator->Clear();
    EXPECT_TRUE(generator->Instances().empty());
    EXPECT_TRUE(generator->gameObject().GetComponentsInChildren<engine::MeshFilter>().empty());
}

struct NeverReadyCase {
    const char* name;
    // One inner list per point, holding that point's variants. An empty outer list is a bush with
    // no points.
    std::vector<std::vector<std::string>> points;
};

// Readable parameter in test names and failure messages.
void PrintTo(const NeverReadyCase& c, std::ostream* os) {
    *os << c.name;
}

class NeverReady : public BushGeneratorControllerTest,
                   public ::testing::WithParamInterface<NeverReadyCase> {};

TEST_P(NeverReady, TheBushNeverBecomesReady) {
    for (const auto& variants : GetParam().points) {
        // In the two cases with points, the first one can load. A single point that cannot be
        // filled must therefore hold back the whole bush, and the bounds stay empty instead of
        // covering the good part.
        AddPoint({0.0f, 0.0f, 0.0f}, variants);
    }
    Generate();
    RunFrames(10);
    EXPECT_EQ(readyCalls, 0);
    EXPECT_EQ(generator->Bounds().Size(), glm::vec3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Templates, NeverReady,
                         ::testing::Values(NeverReadyCase{"noEntries", {}},
                                           NeverReadyCase{"aPartThatCannotLoad",
                                                          {{"test/cubeA"}, {"test/missing"}}},
                                           NeverReadyCase{"aPointWithoutVariants", {{"test/cubeA"}, {}}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BushGeneratorControllerTest, GenerateInEditorAssemblesWithItsOwnFactory) {
    AddPoint({0.0f, 0.0f, 0.0f}, {"test/cubeA"});
    // No locator or callback is passed here, so the result is read from the instances and bounds
    // after a few frames.
    generator->GenerateInEditor();
    RunFrames(3);
    EXPECT_EQ(generator->Instances().size(), 1u);
    EXPECT_EQ(generator->Bounds().Size(), glm::vec3(1.0f));
}

} // namespace
} // namespace ov::main::test
