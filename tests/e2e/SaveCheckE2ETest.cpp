/*
 * Drives the save tool's encode and check commands on profiles written as JSON text. Encoded
 * writes the JSON into the run's folder and has the tool turn it into a save, which the tests then
 * hand back to the tool through Tool. The game itself is not started here; OrvantaRun only lends
 * its folder.
 */
#include "OrvantaRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ov::e2e {
namespace {

using ::testing::HasSubstr;

std::filesystem::path SaveToolPath() {
    return BinaryDir() / "app" / "orvanta-save" / "orvanta-save";
}

// A save file made by the tool from a profile's JSON text, in a fresh folder.
class SaveCheckE2ETest : public ::testing::Test {
protected:
    // Names the folder after the running test, which GoogleTest already knows when it constructs
    // the fixture.
    SaveCheckE2ETest() : run(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    ProcessResult Tool(const std::vector<std::string>& args) {
        std::vector<std::string> command{SaveToolPath().string()};
        command.insert(command.end(), args.begin(), args.end());
        return RunProcess(command, run.Dir() / "tool-stderr.txt");
    }

    // The file names are fixed, so a second call in the same test replaces the save made by the
    // first.
    std::string Encoded(const std::string& json) {
        const auto jsonFile = run.Dir() / "profile.json";
        std::ofstream(jsonFile) << json;
        const auto saveFile = run.Dir() / "orvanta_save_1";
        const ProcessResult encoded = Tool({"encode", jsonFile.string(), saveFile.string()});
        // An ASSERT would not compile here, because it returns without a value.
        EXPECT_EQ(encoded.exitCode, 0) << encoded.err;
        return saveFile.string();
    }

    OrvantaRun run;
};

TEST_F(SaveCheckE2ETest, CheckReportsWhatTheGameWouldMendAndFails) {
    // Encode accepts this profile although two bushes share EntityID 0 and a count is -3; it is
    // check that objects.
    const std::string save =
        Encoded(R"({"_ingredientsData":[{"ID":201,"Count":-3}],"_bushesMetaData":[)"
                R"({"EntityID":0,"BushID":101,"Position":0},{"EntityID":0,"BushID":102,"Position":1}]})");
    const ProcessResult checked = Tool({"check", save});
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_THAT(checked.err, HasSubstr("two bushes have EntityID 0"));
    EXPECT_THAT(checked.err, HasSubstr("ingredient 201 has the negative count -3"));
    EXPECT_EQ(checked.out, "");

    const ProcessResult sound = Tool({"check", Encoded(R"({"_goldData":5})")});
    EXPECT_EQ(sound.exitCode, 0) << sound.err;
    EXPECT_EQ(sound.out, "ok\n");
}

TEST_F(SaveCheckE2ETest, EncodeNeverWritesThroughALinkUnderTheTemporaryName) {
    const auto victim = run.Dir() / "victim.txt";
    std::ofstream(victim) << "not a save";
    // The link has to exist before Encoded runs. If the tool wrote through it, the text in
    // victim.txt would change.
    std::filesystem::create_symlink(victim, run.Dir() / "orvanta_save_1.tmp");
    const std::string save = Encoded(R"({"_goldData":5})");
    EXPECT_EQ(Tool({"check", save}).exitCode, 0);
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "not a save");
}

TEST_F(SaveCheckE2ETest, DeeplyNestedInputIsRefusedNotACrash) {
    const auto jsonFile = run.Dir() / "deep.json";
    // A million open brackets are far beyond the limit of 256 levels; the expected exit code 1
    // tells a refusal from a crash.
    std::ofstream(jsonFile) << std::string(1'000'000, '[') << std::string(1'000'000, ']');
    const ProcessResult encoded = Tool({"encode", jsonFile.string(), (run.Dir() / "out").string()});
    EXPECT_EQ(encoded.exitCode, 1);
    EXPECT_THAT(encoded.err, HasSubstr("deeper than 256 levels"));
    EXPECT_FALSE(std::filesystem::exists(run.Dir() / "out"));
}

} // namespace
} // namespace ov::e2e
