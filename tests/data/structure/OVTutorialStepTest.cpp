/*
 * Builds tutorial step records from small linked fake steps and checks what each record holds.
 * Constructing one record follows the step's next links and yields a chain of records, so the
 * tests only build the first record and then walk or reject the rest. Loops and a null step must
 * end in std::invalid_argument.
 */
#include "data/structure/OVTutorialStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ov::data {
namespace {

// Stands in for a real step. The next link is public so a test can rewire it after construction,
// which is how the looping chains are made.
class FakeStep : public ITutorialStepEntity {
public:
    explicit FakeStep(int id) : _id(id) {}

    int EntityID() const override { return _id; }
    TriggerType TriggerID() const override { return TriggerType::NULL_; }
    std::shared_ptr<ITutorialStepEntity> NextStep() const override { return next; }

    std::shared_ptr<ITutorialStepEntity> next;

private:
    int _id;
};

// Steps linked first to last: each step's next is the following one.
std::vector<std::shared_ptr<FakeStep>> Chain(std::vector<int> ids) {
    std::vector<std::shared_ptr<FakeStep>> steps;
    steps.reserve(ids.size());
    for (int id : ids) {
        steps.push_back(std::make_shared<FakeStep>(id));
    }
    // Writing the bound as i + 1 < size keeps an empty list safe, where size - 1 would wrap round
    // to a huge unsigned number.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        steps[i]->next = steps[i + 1];
    }
    return steps;
}

TEST(OVTutorialStepTest, StepWithoutFollowUpHasNoNextRecord) {
    auto step = std::make_shared<FakeStep>(4);
    const OVTutorialStep record(GameStage::META, step);

    EXPECT_EQ(record.stage, GameStage::META);
    EXPECT_EQ(record.step, step);
    EXPECT_EQ(record.nextStep, nullptr);
}

TEST(OVTutorialStepTest, ChainOfFollowUpsBecomesRecordsThatAllCarryTheFirstStage) {
    const auto steps = Chain({1, 7, 3});
    const OVTutorialStep record(GameStage::CORE, steps[0]);

    const OVTutorialStep* current = &record;
    // The first record owns its followers through nextStep, so a raw pointer is enough for the
    // walk while record lives.
    for (const auto& step : steps) {
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->step, step);
        EXPECT_EQ(current->stage, GameStage::CORE);
        current = current->nextStep.get();
    }
    EXPECT_EQ(current, nullptr);
}

TEST(OVTutorialStepTest, FollowUpThatLoopsBackIsRejectedInsteadOfBuildingForever) {
    const auto steps = Chain({1, 2, 3});
    // The links now run 1, 2, 3, 2, so the expected message names the starting step 1 and the
    // first step reached twice, 2.
    steps[2]->next = steps[1];
    try {
        const OVTutorialStep record(GameStage::META, steps[0]);
        FAIL() << "a looping chain was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The follow-up steps of tutorial step 1 loop back to step 2.");
    }
    // The fakes hold each other by shared_ptr, so the loop must be cut or steps 2 and 3 would
    // never be freed.
    steps[2]->next = nullptr;
}

TEST(OVTutorialStepTest, StepThatIsItsOwnFollowUpIsRejected) {
    auto step = std::make_shared<FakeStep>(5);
    step->next = step;
    EXPECT_THROW(OVTutorialStep(GameStage::CORE, step), std::invalid_argument);
    step->next = nullptr;
}

TEST(OVTutorialStepTest, MissingStepIsRejected) {
    EXPECT_THROW(OVTutorialStep(GameStage::CORE, nullptr), std::invalid_argument);
}

} // namespace
} // namespace ov::data
