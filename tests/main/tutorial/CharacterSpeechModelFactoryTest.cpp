/*
 * Checks which message key a speech model carries, given the outcome of the last harvest. Each
 * case builds a CharacterSpeechSO from JSON, fills a HarvestRecord or leaves it blank, and hands
 * both to CharacterSpeechModelFactory.
 */
#include "main/tutorial/CharacterSpeechModelFactory.h"

#include "adapter/tutorial/ICharacterSpeechModel.h"
#include "businesslogic/service/HarvestRecord.h"
#include "main/content/CharacterSpeechSO.h"
#include "main/content/ContentReport.h"
#include "main/content/FieldTable.h"
#include "main/content/JsonFields.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace ov::main {
namespace {

std::shared_ptr<CharacterSpeechSO> Speech(const std::string& whenNothingPicked) {
    nlohmann::json object = {{"_declaredId", 1},
                             {"_assets", {"tutorial/speech"}},
                             {"_triggerID", "NULL"},
                             {"_nextStep", nullptr},
                             {"_message", "harvest"},
                             {"_icon", "icons/tutorial/pip.png"},
                             {"FocusSettings", {{"_tag", ""}, {"_position", {0, 0, 0}}, {"NoFocus", true}}}};
    // An empty argument leaves the key out of the JSON altogether, so that case covers a step
    // whose content never mentions the alternative message.
    if (!whenNothingPicked.empty()) {
        object["_messageWhenNothingPicked"] = whenNothingPicked;
    }
    auto step = std::make_shared<CharacterSpeechSO>("Speech");
    ContentReport report;
    JsonFields fields(report, "tutorial_steps.json", step->Name(), object);
    FieldReader reader{fields, nullptr};
    CharacterSpeechSO::Fields().ReadInto(*step, reader);
    return step;
}

// An empty lastPicked means no harvest was recorded at all, which is a different case from a
// recorded harvest of 0.
struct HarvestCase {
    std::optional<int> lastPicked;
    const char* whenNothingPicked;
    const char* said;
};

class CharacterSpeechHarvestTest : public ::testing::TestWithParam<HarvestCase> {};

TEST_P(CharacterSpeechHarvestTest, PraiseOnlyFollowsAHarvestThatBroughtSomething) {
    const HarvestCase& c = GetParam();
    auto record = std::make_shared<businesslogic::HarvestRecord>();
    // Tests whether a value is present, not whether it is non-zero, so a harvest of 0 is recorded
    // too.
    if (c.lastPicked) {
        record->Record(*c.lastPicked);
    }
    const auto model = CharacterSpeechModelFactory(record).Create(Speech(c.whenNothingPicked));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Message(), c.said);
}

// Only a recorded 0 together with an alternative message switches the text: 0 with "harvest.none"
// says "harvest.none", while 0 without an alternative falls back to "harvest".
INSTANTIATE_TEST_SUITE_P(Harvests, CharacterSpeechHarvestTest,
                         ::testing::Values(HarvestCase{std::nullopt, "harvest.none", "harvest"},
                                           HarvestCase{0, "harvest.none", "harvest.none"},
                                           HarvestCase{1, "harvest.none", "harvest"},
                                           HarvestCase{12, "harvest.none", "harvest"},
                                           HarvestCase{0, "", "harvest"}));

} // namespace
} // namespace ov::main
