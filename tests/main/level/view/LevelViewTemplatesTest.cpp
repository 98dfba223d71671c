/*
 * Checks the shipped bush, berry and effect templates by building real views from them in a
 * stepped engine. The fixture registers the templates, creates the two view factories and puts
 * both into a locator, which the bush generator is given later. A test asks a factory for a view,
 * runs frames until the callback has delivered it, and only then reads it. Content, view settings
 * and templates are three separate sources, so several tests compare what one names with what
 * another holds.
 */
#include "main/level/view/LevelViewFixture.h"

#include "adapter/fakes/FakeBerryContent.h"
#include "businesslogic/positioning/ParentalPositioningFactory.h"
#include "common/locator/SimpleLocator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/ParticleSystem.h"
#include "main/level/factory/BerryViewFactory.h"
#include "main/level/factory/BushViewFactory.h"
#include "main/level/physics/PhysicRaycastQuery.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/BushView.h"
#include "main/level/view/FXSystemController.h"
#include "main/level/view/LevelViewTemplates.h"
#include "util/math/MathUtil.h"
#include "util/random/Random.h"

#include <set>

namespace ov::main::test {
namespace {

// The shipped templates registered as the game registers them.
class LevelViewTemplatesTest : public LevelViewFixture {
protected:
    // The factories and the locator have default initialisers, so they already exist when this
    // body runs, and the engine comes from the base class, which is built earlier still.
    LevelViewTemplatesTest() {
        RegisterShippedTemplates();
        locator->Add<adapter::IBushViewFactory>(bushFactory);
        locator->Add<adapter::IBerryViewFactory>(berryFactory);
    }

    // Turns the asynchronous load into a plain call by stepping frames until the callback has
    // filled `loaded`. It uses EXPECT because the ASSERT macros need a function returning void. A
    // timeout or a view of another type therefore comes back as null, and the caller has to check
    // for it.
    std::shared_ptr<BushView> LoadBush(const std::shared_ptr<data::IBushEntity>& bush) {
        std::shared_ptr<adapter::IBushView> loaded;
        bushFactory->CreateAsync(bush, common::Action<std::shared_ptr<adapter::IBushView>>::From(
                                           [&](std::shared_ptr<adapter::IBushView> view) { loaded = view; }));
        EXPECT_TRUE(RunUntil([&] { return loaded != nullptr; }, 5));
        return std::dynamic_pointer_cast<BushView>(loaded);
    }

    std::shared_ptr<BushViewFactory> bushFactory = std::make_shared<BushViewFactory>(engine);
    std::shared_ptr<BerryViewFactory> berryFactory = std::make_shared<BerryViewFactory>(engine);
    std::shared_ptr<common::SimpleLocator> locator = std::make_shared<common::SimpleLocator>();
};

// Collects the missing keys in a set instead of stopping at the first. An absent optional key
// passes, since a state may have no effect. The message dereferences `missing.begin()`, which is
// fine for an empty set because the streamed part runs only when the expectation fails.
TEST_F(LevelViewTemplatesTest, EveryTemplateTheContentNamesIsRegistered) {
    std::set<std::string> missing;
    auto need = [&](const std::optional<std::string>& key) {
        if (key.has_value() && !engine.assets().HasTemplate(*key)) {
            missing.insert(*key);
        }
    };
    for (const auto& berry : ShippedContent().berries) {
        need(berry->GetAssetReference(data::AssetReferenceType::CORE_PREFAB));
    }
    for (const auto& state : ShippedContent().berryStates) {
        need(state->FX());
    }
    for (const auto& bush : ShippedContent().bushes) {
        need(bush->GetAssetReference(data::AssetReferenceType::CORE_PREFAB));
    }
    // Variant parts are named by the view settings and not by the bush content, so they need a
    // pass of their own.
    for (const BushViewSettings& bush : ShippedViewSettings().bushViews) {
        for (const std::string& part : bush.variants) {
            need(part);
        }
    }
    need(ShippedViewSettings().ground.key);
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

TEST_F(LevelViewTemplatesTest, EveryShippedBushAssemblesAndGivesBerryPlaces) {
    // Assemblies are random; a fixed seed keeps the counts below the same on every run.
    util::Random::Seed(11);
    auto raycast = PhysicRaycastQuery::CreateService(*physics);
    for (const auto& bush : ShippedContent().bushes) {
        // Names the bush in failure messages, as the same checks run for each one.
        SCOPED_TRACE(bush->Title());
        auto view = LoadBush(bush);
        ASSERT_NE(view, nullptr);
        view->SetInitialPosition();
        bool ready = false;
        // Assembly also ends through a callback. The radius, the probes and the colliders below
        // depend on the finished parts, so the test stops here if `ready` does not come.
        view->Generator()->Generate(locator, common::Action<>::From([&] { ready = true; }));
        ASSERT_TRUE(RunUntil([&] { return ready; }, 5));
        // Part of a phone's portrait frame: a couple of units across, above its trunk.
        EXPECT_GT(view->Radius(), 0.8f);
        EXPECT_LT(view->Radius(), 2.5f);
        // Four probes are requested per berry of the bush's count level and three must be valid. A
        // level of 5 gives 20 probes and needs at least 15 places.
        businesslogic::ParentalPositioningFactory positions(bush->BerriesCountLevel() * 4);
        positions.RecalculateInitialPositions(
            *view, &util::MathUtil::GetFibonacciPoint<data::OVVector3>,
            [&](const data::OVVector3& point, const businesslogic::IParentTransform& parent, bool local,
                data::OVVector3& direction) {
                return raycast->GetRaycastHit(point, parent, local, direction);
            });
        // Nearly every probe lands on foliage: enough places for the whole quota at once.
        EXPECT_GE(static_cast<int>(positions.ValidPositions().size()), bush->BerriesCountLevel() * 3);
        // The colliders that the parts bring along must carry the tag BushView defines for
        // raycasting.
        for (const auto& part : view->gameObject().GetComponentsInChildren<engine::MeshCollider>()) {
            EXPECT_EQ(part->gameObject().Tag(), BushView::RAYCASTED_TAG);
        }
        // All bushes share one physics world. The frame after Destroy lets this bush go before the
        // next one is probed, so its foliage cannot catch the next bush's rays.
        engine.Destroy(view->gameObject());
        RunFrames(1);
    }
}

TEST_F(LevelViewTemplatesTest, BerryViewsLoadWithTheirContentStates) {
    const auto berry = ShippedContent().berries.front();
    std::shared_ptr<adapter::IBerryView> loaded;
    berryFactory->CreateAsync(berry, common::Action<std::shared_ptr<adapter::IBerryView>>::From(
                                         [&](std::shared_ptr<adapter::IBerryView> view) { loaded = view; }));
    EXPECT_EQ(loaded, nullptr) << "views arrive on a later frame";
    ASSERT_TRUE(RunUntil([&] { return loaded != nullptr; }, 5));
    auto view = std::dynamic_pointer_cast<BerryView>(loaded);
    ASSERT_NE(view, nullptr);
    // The expected states come from following the berry's own chain from its initial state, so the
    // view must hold the same states in the same order. The size is asserted first because the
    // loop indexes both lists.
    const auto chain = LevelViewTemplates::StateChain(berry->InitialState());
    ASSERT_EQ(view->StateDataList().size(), chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(view->StateDataList()[i].State, chain[i]);
    }
}

// The fakes give the factories no template they can use, and the outcome is silence: no callback
// with null. One counter serves both requests. Frames have to run before it is read, since even a
// successful load would still show zero directly after the call.
TEST_F(LevelViewTemplatesTest, AnEntityWithoutAUsableTemplateNeverCallsBack) {
    auto state = std::make_shared<adapter::fakes::FakeBerryState>(data::BerryStateType::READY,
                                                                  std::vector<float>{1.0f}, true);
    auto plainBerry = std::make_shared<adapter::fakes::FakeBerryEntity>(state);
    auto plainBush = std::make_shared<adapter::fakes::FakeBushEntity>(plainBerry, 3);
    int calls = 0;
    berryFactory->CreateAsync(plainBerry, common::Action<std::shared_ptr<adapter::IBerryView>>::From(
                                              [&](std::shared_ptr<adapter::IBerryView>) { ++calls; }));
    bushFactory->CreateAsync(plainBush, common::Action<std::shared_ptr<adapter::IBushView>>::From(
                                            [&](std::shared_ptr<adapter::IBushView>) { ++calls; }));
    RunFrames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(LevelViewTemplatesTest, APickEffectPlaysWhereTheBerryWasAndIsPutAwayWhenItEnds) {
    const auto berry = ShippedContent().berries.front();
    std::shared_ptr<adapter::IBerryView> view;
    berryFactory->CreateAsync(berry, common::Action<std::shared_ptr<adapter::IBerryView>>::From(
                                         [&](std::shared_ptr<adapter::IBerryView> v) { view = v; }));
    ASSERT_TRUE(RunUntil([&] { return view != nullptr; }, 5));
    view->UpdatePosition(1.0f, 2.0f, 3.0f);
    // The effect is requested for the state after the initial one, not for the state the berry
    // starts in.
    const auto ripe = berry->InitialState()->NextState();
    berryFactory->SpawnFX(view, ripe);
    engine::GameObject* effect = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // SpawnFX returns nothing to wait on, so the effect is found by its controller
            // component. No other effect is spawned in this test, which makes the first hit the
            // right one.
            auto effects = engine.FindObjectsOfType<FXSystemController>();
            effect = effects.empty() ? nullptr : &effects.front()->gameObject();
            return effect != nullptr;
        },
        5));
    EXPECT_EQ(effect->transform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->IsAlive());
    // The end of the effect shows as an inactive object. The limit is far longer than for loading
    // because the particles have to play out first.
    ASSERT_TRUE(RunUntil([&] { return !effect->ActiveSelf(); }, 120));
    // No pool was made, so the next pick builds a new effect.
    EXPECT_EQ(berryFactory->Pool()->Spawn(0), nullptr);
}

TEST_F(LevelViewTemplatesTest, TheCoreIconIsTheBerrysStorageIcon) {
    const auto berry = ShippedContent().berries.front();
    EXPECT_EQ(berryFactory->GetCoreIcon(berry), berry->StorageIcon());
}

} // namespace
} // namespace ov::main::test
