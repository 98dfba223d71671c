/*
 * Checks the order in which TutorialModel hands out steps, and its first and last answers after
 * each one. Asking with std::nullopt moves the model on, so the expectations depend on the calls
 * before them.
 */
#include "adapter/tutorial/TutorialModel.h"

#include "TutorialFakes.h"

#include <gtest/gtest.h>

namespace ov::adapter::tutorial {
namespace {

using data::GameStage;

// The id is also the map key at the call, and the two have to agree.
std::shared_ptr<const data::OVTutorialStep>
Record(GameStage stage, int id, std::shared_ptr<data::ITutorialStepEntity> next = nullptr) {
    return std::make_shared<const data::OVTutorialStep>(
        stage, std::make_shared<fakes::FakeSpeech>(id, data::TriggerType::NULL_, std::move(next)));
}

TEST(TutorialModel, FirstAndLastFollowTheStagesOfTheSequence) {
    ITutorialModel::StepMap steps;
    steps.Add(4, Record(GameStage::META, 4));
    steps.Add(1, Record(GameStage::META, 1));
    steps.Add(8, Record(GameStage::CORE, 8));
    steps.Add(-2, Record(GameStage::META, -2));
    TutorialModel model(steps);
    EXPECT_FALSE(model.IsLastStep()) << "nothing shown yet and a sequence step to come";
    // The steps were added as 4, 1, 8, -2 but come out as 1, 4, 8.
    ASSERT_EQ(model.GetTutorialStep(std::nullopt)->step->EntityID(), 1);
    EXPECT_TRUE(model.IsFirstStep());
    EXPECT_FALSE(model.IsLastStep());
    ASSERT_EQ(model.GetTutorialStep(std::nullopt)->step->EntityID(), 4);
    EXPECT_FALSE(model.IsFirstStep());
    EXPECT_TRUE(model.IsLastStep()) << "the next sequence step belongs to the level";
    ASSERT_EQ(model.GetTutorialStep(std::nullopt)->step->EntityID(), 8);
    EXPECT_TRUE(model.IsFirstStep()) << "the first of its stage";
    EXPECT_EQ(model.GetTutorialStep(std::nullopt), nullptr) << "-2 is never in the sequence";
    // A step outside the sequence is still found by its id; an unknown id gives null.
    EXPECT_EQ(model.GetTutorialStep(-2)->step->EntityID(), -2);
    EXPECT_EQ(model.GetTutorialStep(99), nullptr);
}

} // namespace
} // namespace ov::adapter::tutorial
