#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ov::e2e {
namespace {

constexpr const char* KEY = "Orvanta-Garden-Berries-Save-Key!";

std::string Tool(const std::string& name) {
    return (BinaryDir() / "app" / name / name).string();
}

std::string Hint(const std::string& program) {
    return "\nRun " + program + " --help for more information.\n";
}

struct FlagCase {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    // The whole of stderr, or its start when `exact` is false.
    std::string err;
    bool exact = true;
};

class ToolCommandLineE2ETest : public ::testing::Test {
protected:
    ToolCommandLineE2ETest() : run("tool-flags") {}

    // A save file of the game's own making: one short run in a fresh data folder.
    std::filesystem::path GameSave() {
        const ProcessResult made = run.Run("frames 5\n", {});
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return run.DataDir() / "orvanta_save_1";
    }

    void Expect(const std::string& tool, const std::vector<FlagCase>& cases) {
        for (const FlagCase& c : cases) {
            std::vector<std::string> args{Tool(tool)};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ProcessResult result = RunProcess(args, run.Dir() / "err.txt");
            EXPECT_EQ(result.exitCode, c.exitCode) << tool << ": " << c.what << "\n" << result.err;
            if (c.exact) {
                EXPECT_EQ(result.err, c.err) << tool << ": " << c.what;
            } else {
                EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << tool << ": " << c.what << "\n" << result.err;
            }
        }
    }

    OrvantaRun run;
};

TEST_F(ToolCommandLineE2ETest, OrvantaRefusesBadGameFlagsInTheCommonStyle) {
    const std::string level = "orvanta: --start-level: expected a whole number from 0 to 2147483647, got ";
    Expect("orvanta",
           {
               {"empty level", {"--start-level", ""}, 2, level + "\"\"" + Hint("orvanta")},
               {"negative level", {"--start-level", "-5"}, 2, level + "\"-5\"" + Hint("orvanta")},
               {"word level", {"--start-level", "BLUE0"}, 2, level + "\"BLUE0\"" + Hint("orvanta")},
               {"seconds nan",
                {"--backend", "null", "--seconds", "nan"},
                2,
                "orvanta: --seconds: expected a number of seconds above 0 and at most 31536000, "
                "got \"nan\"" +
                    Hint("orvanta")},
           });
}

TEST_F(ToolCommandLineE2ETest, OrvantaSaveRefusesBadCommandLinesWithTwo) {
    const std::filesystem::path save = GameSave();
    const std::string missing = (run.Dir() / "missing.json").string();
    Expect("orvanta-save",
           {
               {"unknown command",
                {"frob"},
                2,
                "orvanta-save: unknown command \"frob\" (expected decode, encode or check)" +
                    Hint("orvanta-save")},
               {"unknown command after an option",
                {"--key", KEY, "frob", "x"},
                2,
                "orvanta-save: unknown command \"frob\" (expected decode, encode or check)" +
                    Hint("orvanta-save")},
               {"no command", {}, 2, "orvanta-save: A subcommand is required" + Hint("orvanta-save")},
               {"no file", {"check"}, 2, "orvanta-save: ", false},
               {"unknown flag", {"check", "--fast", save.string()}, 2, "orvanta-save: ", false},
               {"key of the wrong size",
                {"check", "--key", "short", save.string()},
                2,
                "orvanta-save: --key: The save-file security key must be 16, 24 or 32 bytes of UTF-8, but it "
                "is 5 bytes long." +
                    Hint("orvanta-save")},
               {"missing JSON input",
                {"encode", missing, (run.Dir() / "out").string()},
                2,
                "orvanta-save: encode: JSON_FILE \"" + missing.substr(0, 40) + "...\" (" +
                    std::to_string(missing.size()) + " characters) does not exist" + Hint("orvanta-save")},
               {"folder as JSON input",
                {"encode", run.Dir().string(), (run.Dir() / "out").string()},
                2,
                "orvanta-save: encode: JSON_FILE ",
                false},
               {"folder as save",
                {"decode", run.Dir().string()},
                1,
                "orvanta-save: rejected by the file layer: " + run.Dir().string() +
                    " is a folder, not a file\n"},
           });
}

TEST_F(ToolCommandLineE2ETest, OrvantaAssetgenNamesAnUnknownCommand) {
    Expect("orvanta-assetgen",
           {{"unknown command",
             {"frob"},
             2,
             "orvanta-assetgen: unknown command \"frob\" (expected sounds, icons or web-icons)" +
                 Hint("orvanta-assetgen")},
            {"missing folder",
             {"sounds"},
             2,
             "orvanta-assetgen: --out is required" + Hint("orvanta-assetgen")}});
}

// The options may stand before or after the subcommand.
TEST_F(ToolCommandLineE2ETest, OrvantaSaveTakesItsOptionsOnEitherSideOfTheCommand) {
    const std::filesystem::path save = GameSave();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--key", KEY, "check", save.string()},
          std::vector<std::string>{"check", "--key", KEY, save.string()},
          std::vector<std::string>{"check", save.string(), "--key", KEY}}) {
        std::vector<std::string> command{Tool("orvanta-save")};
        command.insert(command.end(), args.begin(), args.end());
        const ProcessResult result = RunProcess(command, run.Dir() / "err.txt");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "ok\n");
    }
}

// Usage lines name the program, not the path it was started by.
TEST_F(ToolCommandLineE2ETest, HelpOfEveryToolNamesTheProgramWithoutItsPath) {
    for (const std::string tool : {"orvanta", "orvanta-save", "orvanta-content", "orvanta-assetgen"}) {
        const ProcessResult result = RunProcess({Tool(tool), "--help"}, run.Dir() / "err.txt");
        EXPECT_EQ(result.exitCode, 0) << tool;
        EXPECT_NE(result.out.find("Usage: " + tool + " "), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find(BinaryDir().string()), std::string::npos) << result.out;
    }
}

// Without a sound device ALSA and OpenAL Soft print their own lines; the console shows the game's alone.
TEST_F(ToolCommandLineE2ETest, AudioLibrariesKeepTheirMessagesOffTheConsole) {
    std::ofstream(run.Dir() / "short.script") << "frames 3\n";
    // The tests' environment picks OpenAL's null driver; a player's machine probes the real ones.
    const ProcessResult result = RunProcess(
        {"env", "-u", "ALSOFT_DRIVERS", "-u", "ALSOFT_LOGLEVEL", Tool("orvanta"), "--backend", "offscreen",
         "--data-dir", run.DataDir().string(), "--script", (run.Dir() / "short.script").string()},
        run.Dir() / "err.txt");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("ALSA lib"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("AL lib:"), std::string::npos) << result.err;
}

} // namespace
} // namespace ov::e2e
