/*
 * Checks one berry's view through its life: hanging on a bush, changing looks, being tapped,
 * falling and being hidden. The fixture builds the berry from the level's template with three fake
 * states and counts clicks and ground contacts through callbacks. UpdateState drives the view:
 * with a state it shows the matching look, with null it lets the berry go, which detaches it from
 * the bush and hands its body to physics. Hide ends the cycle by switching the looks off and
 * making the body kinematic again.
 */
#include "main/level/view/LevelViewFixture.h"

#include "main/level/SoundFakes.h"

#include "adapter/fakes/FakeBerryContent.h"
#include "common/locator/SimpleLocator.h"
#include "engine/core/MeshFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "main/level/view/BerryView.h"
#include "main/level/view/BushView.h"
#include "main/level/view/LevelViewTemplates.h"

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

namespace ov::main::test {
namespace {

using adapter::fakes::FakeBerryState;
using data::BerryStateType;

class BerryViewTest : public LevelViewFixture {
protected:
    BerryViewTest() {
        flower = std::make_shared<FakeBerryState>(BerryStateType::FLOWER, std::vector<float>{2.0f}, false);
        ripe = std::make_shared<FakeBerryState>(BerryStateType::READY, std::vector<float>{2.0f}, true);
        rotten = std::make_shared<FakeBerryState>(BerryStateType::ROTTEN, std::vector<float>{2.0f}, false);
        // Flower, ripe, rotten is both the chain of next states and the order of the list, and the
        // template test expects the view's entries in that same order.
        flower->SetNext(ripe);
        ripe->SetNext(rotten);
        states = {flower, ripe, rotten};
        // The template asks for its sounds by name and gets objects made from just that name, so
        // the tests can compare names without audio data.
        const auto sounds = [this](const std::string& name) {
            auto sound = std::make_shared<NamedSound>(name);
            madeSounds.push_back(sound);
            return sound;
        };
        engine::GameObject& object = LevelViewTemplates::BuildBerry(
            engine, ShippedViewSettings(), ShippedViewSettings().berryViews.front(), states, sounds);
        // Holding the view by shared pointer keeps it alive after its game object is destroyed,
        // which the last test relies on.
        view = std::static_pointer_cast<BerryView>(object.GetComponent<BerryView>()->shared_from_this());
        view->SetOnClick(common::Action<>::From([this] { ++clicks; }));
        // The view reports its contact with the ground through OnDestroyEvent, so this counts
        // landings.
        view->OnDestroyEvent().Add(common::Action<>::From([this] { ++groundContacts; }));
    }

    // Returns the look of the first entry of that type, or null if there is none or its object no
    // longer exists, since the entry does not keep the object alive.
    std::shared_ptr<engine::GameObject> LookOf(BerryStateType type) const {
        for (const BerryView::StateData& entry : view->StateDataList()) {
            if (entry.State->StateType() == type) {
                return entry.GO.lock();
            }
        }
        return nullptr;
    }

    std::shared_ptr<BushView> MakeBush(int existingChildren = 0) {
        engine::GameObject& bush = engine.CreateObject("Bush");
        for (int i = 0; i < existingChildren; ++i) {
            engine.CreateObject("Leaf" + std::to_string(i), &bush.transform());
        }
        return std::static_pointer_cast<BushView>(bush.AddComponent<BushView>().shared_from_this());
    }

    std::shared_ptr<FakeBerryState> flower, ripe, rotten;
    std::vector<std::shared_ptr<data::IBerryStateEntity>> states;
    std::vector<std::shared_ptr<audio::IAudioSound>> madeSounds;
    std::shared_ptr<BerryView> view;
    int clicks = 0;
    int groundContacts = 0;
};

TEST_F(BerryViewTest, TheTemplateBuildsOneHiddenLookPerStateWithTheStateSound) {
    ASSERT_EQ(view->StateDataList().size(), 3u);
    const std::vector<std::string> soundNames{"FlowerTickSound", "RipePickSound", "RottenSquelchSound"};
    for (std::size_t i = 0; i < 3; ++i) {
        const BerryView::StateData& entry = view->StateDataList()[i];
        EXPECT_EQ(entry.State, states[i]);
        ASSERT_NE(entry.GO.lock(), nullptr);
        EXPECT_FALSE(entry.GO.lock()->ActiveSelf());
        ASSERT_NE(entry.sound, nullptr);
        EXPECT_EQ(entry.sound->Name(), soundNames[i]);
    }
    auto* body = view->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(BerryViewTest, EachStateShowsOnlyItsOwnLookAndKeepsItsDuration) {
    // The durations differ from each other and from the 2.0 given to the fakes, so the stored
    // value must come from the UpdateState call.
    const std::vector<std::pair<std::shared_ptr<FakeBerryState>, float>> steps{
        {flower, 3.5f}, {ripe, 2.25f}, {rotten, 1.75f}};
    for (const auto& [state, lifeTime] : steps) {
        view->UpdateState(state, {lifeTime});
        RunFrames(1);
        EXPECT_EQ(view->State(), state);
        for (const BerryView::StateData& entry : view->StateDataList()) {
            const bool shown = entry.State == state;
            EXPECT_EQ(entry.GO.lock()->ActiveSelf(), shown) << data::ToString(entry.State->StateType());
            if (shown) {
                EXPECT_FLOAT_EQ(entry.LifeTime, lifeTime);
            }
        }
    }
}

TEST_F(BerryViewTest, TheLooksDifferInSizeAndColourNotOnlyInHue) {
    auto size = [this](BerryStateType type) {
        const auto mesh = LookOf(type)->GetComponent<engine::MeshFilter>()->mesh;
        // The length of the bounding box's diagonal in the mesh's own space, so a scale set on the
        // object would not count.
        return glm::length(mesh->LocalBounds().Size());
    };
    EXPECT_GT(size(BerryStateType::READY), size(BerryStateType::ROTTEN) * 1.3f);
    auto brightness = [this](BerryStateType type) {
        const glm::vec4 c = LookOf(type)->GetComponent<engine::MeshRenderer>()->material.color;
        // Alpha is left out of the sum, and a change of hue at equal brightness would not pass the
        // check.
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(BerryStateType::READY), brightness(BerryStateType::ROTTEN) * 1.3f);
    // The flower's petals are its own mesh parts, several times more vertices than a plain ball.
    EXPECT_GT(LookOf(BerryStateType::FLOWER)->GetComponent<engine::MeshFilter>()->mesh->vertices.size(),
              LookOf(BerryStateType::READY)->GetComponent<engine::MeshFilter>()->mesh->vertices.size());
}

TEST_F(BerryViewTest, ForTwoEntriesOfOneStateTypeTheFirstIsUsed) {
    engine::GameObject& first = engine.CreateObject("First", &view->transform());
    engine::GameObject& second = engine.CreateObject("Second", &view->transform());
    // Both start inactive, so whichever is active afterwards shows which entry was picked.
    first.SetActive(false);
    second.SetActive(false);
    view->SetStateDataList(
        {{ripe, first.shared_from_this(), 0.0f, nullptr}, {ripe, second.shared_from_this(), 0.0f, nullptr}});
    view->UpdateState(ripe, {1.0f});
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(BerryViewTest, ATapRaisesOnClickOnlyWhileAStateIsShown) {
    engine::PointerEventData tap;
    // A tap is ignored both before the first state and after null has released the berry, while
    // Click raises the callback in either case.
    view->OnPointerClick(tap);
    EXPECT_EQ(clicks, 0);
    view->UpdateState(ripe, {2.0f});
    view->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    view->UpdateState(nullptr, {0.0f});
    view->OnPointerClick(tap);
    EXPECT_EQ(clicks, 1);
    // Click itself does not ask.
    view->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(BerryViewTest, ItHangsKinematicUntilReleasedThenFallsAndReportsOneGroundContact) {
    // The ground has to exist before the release, or the fall has nothing to hit.
    LevelViewTemplates::BuildGround(engine, ShippedViewSettings().ground);
    auto bush = MakeBush();
    view->UpdateParent(bush);
    view->UpdatePosition(0.0f, 1.0f, 0.0f);
    view->Show();
    view->UpdateState(ripe, {2.0f});
    // Thirty frames must not move the berry, as a kinematic body ignores gravity.
    RunFrames(30);
    EXPECT_NEAR(view->Position()->y, 1.0f, 1e-5f);
    EXPECT_EQ(groundContacts, 0);

    view->UpdateState(nullptr, {0.0f});
    EXPECT_EQ(view->Parent(), nullptr);
    EXPECT_FALSE(view->gameObject().GetComponent<engine::Rigidbody>()->IsKinematic());
    // It still shows its last look while it falls.
    EXPECT_TRUE(LookOf(BerryStateType::READY)->ActiveSelf());
    ASSERT_TRUE(RunUntil([this] { return groundContacts > 0; }, 300));
    EXPECT_LT(view->Position()->y, -ShippedViewSettings().ground.depth + 1.0f);
    // The berry has already landed during these frames, and that must not be reported a second
    // time.
    RunFrames(30);
    EXPECT_EQ(groundContacts, 1);
}

TEST_F(BerryViewTest, TheBerryBecomesTheBushsChildNamedByItsIndex) {
    // The two leaves hold indexes 0 and 1, so the berry becomes child 2.
    auto bush = MakeBush(2);
    view->UpdateParent(bush);
    EXPECT_EQ(view->transform().Parent(), &bush->transform());
    EXPECT_EQ(view->gameObject().Name(), "Berry2");
    EXPECT_EQ(view->Parent(), bush);
}

TEST_F(BerryViewTest, PositionAndRotationFollowTheBushsLocalSpace) {
    auto bush = MakeBush();
    bush->transform().SetPosition({2.0f, 0.0f, 0.0f});
    // A quarter turn about y takes local +x to world -z, so with the shift of 2 the berry should
    // sit at (2, 0, -1) with its up axis along (0, 0, -1).
    bush->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    view->UpdateParent(bush);
    view->UpdatePosition(1.0f, 0.0f, 0.0f);
    view->UpdateRotation({1.0f, 0.0f, 0.0f});
    const glm::vec3 expectedUp = bush->transform().TransformDirection({1.0f, 0.0f, 0.0f});
    const glm::vec3 expectedPosition = bush->transform().TransformPoint({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::distance(view->transform().Up(), expectedUp), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(glm::vec3(view->Position()->x, view->Position()->y, view->Position()->z),
                              expectedPosition),
                0.0f, 1e-5f);
    // The normal is returned as it was given, in the bush's local space, not turned into world
    // space.
    EXPECT_EQ(view->GizmoNormal(), (data::OVVector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(BerryViewTest, PlaySoundPlaysTheShownStatesSoundAsAGameSound) {
    auto audioService = std::make_shared<RecordingAudioService>();
    auto locator = std::make_shared<common::SimpleLocator>();
    locator->Add<audio::IAudioService>(audioService);
    // No state is shown yet, so there is no sound to choose and nothing is played.
    view->PlaySound(locator);
    EXPECT_TRUE(audioService->played.empty());
    view->UpdateState(rotten, {1.0f});
    view->PlaySound(locator);
    ASSERT_EQ(audioService->played.size(), 1u);
    EXPECT_EQ(audioService->played.front()->Name(), "RottenSquelchSound");
    EXPECT_EQ(audioService->uiSounds, 0);
}

TEST_F(BerryViewTest, HideSwitchesEveryLookOffAndMakesTheBodyKinematicAgain) {
    int hides = 0;
    view->OnHide().Add(common::Action<>::From([&] { ++hides; }));
    view->Show();
    view->UpdateState(ripe, {2.0f});
    // Released but not hidden: the look stays on and the body is dynamic, which leaves both for
    // Hide to undo.
    view->UpdateState(nullptr, {0.0f});
    EXPECT_FALSE(view->IsHidden());
    view->Hide();
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(view->gameObject().GetComponent<engine::Rigidbody>()->IsKinematic());
    for (const BerryView::StateData& entry : view->StateDataList()) {
        EXPECT_FALSE(entry.GO.lock()->ActiveSelf());
    }
}

TEST_F(BerryViewTest, AViewWhoseObjectIsGoneIsHiddenAndIgnoresCalls) {
    // The frame that follows lets the destruction take effect. The last three calls have no checks
    // of their own; they pass by returning although the object is gone.
    engine.Destroy(view->gameObject());
    RunFrames(1);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FALSE(view->Position().has_value());
    view->UpdatePosition(1.0f, 2.0f, 3.0f);
    view->UpdateState(ripe, {1.0f});
    view->Hide();
}

} // namespace
} // namespace ov::main::test
