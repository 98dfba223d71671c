/*
 * Runs the built command-line programs as a user would and checks their exit codes, output and
 * error text. The flag tests list cases in a table and hand it to the fixture's Expect, which
 * starts the named tool once per case and compares the whole of stderr or just its start. Bad
 * command lines are expected to end with 2, and files that are refused or fail later with 1. Tests
 * that need a genuine save first let the game write one, and the fixture's run supplies the
 * folders in which they work.
 */
#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace ov::e2e {
namespace {

// 32 bytes long, the largest of the three sizes that --key accepts.
constexpr const char* KEY = "Orvanta-Garden-Berries-Save-Key!";

// Each program sits in a folder of its own name: "orvanta-save" gives
// app/orvanta-save/orvanta-save below the binary folder.
std::string Tool(const std::string& name) {
    return (BinaryDir() / "app" / name / name).string();
}

// The closing lines of a usage error. The leading newline ends the message before it, so a case
// writes its message without one; errors about a file's content carry no hint and bring their own
// newline.
std::string Hint(const std::string& program) {
    return "\nRun " + program + " --help for more information.\n";
}

// One command line and what the tool must answer to it.
struct FlagCase {
    const char* what;
    // The arguments after the program's path, which Expect puts in front.
    std::vector<std::string> args;
    int exitCode;
    // The whole of stderr, or its start when `exact` is false.
    std::string err;
    // Set to false where the rest of the message is not pinned down, such as the wording for a
    // missing argument.
    bool exact = true;
};

// GoogleTest builds a new fixture object for each test, so run is constructed anew every time.
class ToolCommandLineE2ETest : public ::testing::Test {
protected:
    ToolCommandLineE2ETest() : run("tool-flags") {}

    // A save file of the game's own making: one short run in a fresh data folder.
    std::filesystem::path GameSave() {
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and so compiles
        // only in a void function. After a failed run the path is still returned, and the test
        // goes on to fail on the file.
        const ProcessResult made = run.Run("frames 5\n", {});
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return run.DataDir() / "orvanta_save_1";
    }

    // Uses EXPECT throughout, so one failing case does not hide those after it; the tool and the
    // case's name are in each message.
    void Expect(const std::string& tool, const std::vector<FlagCase>& cases) {
        for (const FlagCase& c : cases) {
            std::vector<std::string> args{Tool(tool)};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ProcessResult result = RunProcess(args, run.Dir() / "err.txt");
            EXPECT_EQ(result.exitCode, c.exitCode) << tool << ": " << c.what << "\n" << result.err;
            if (c.exact) {
                EXPECT_EQ(result.err, c.err) << tool << ": " << c.what;
            } else {
                // rfind with position 0 can match only at the very start, so 0 means that stderr
                // begins with the expected text.
                EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << tool << ": " << c.what << "\n" << result.err;
            }
        }
    }

    OrvantaRun run;
};

TEST_F(ToolCommandLineE2ETest, OrvantaRefusesBadGameFlagsInTheCommonStyle) {
    // The upper bound is the largest 32-bit signed integer. All three level cases share this text
    // and differ only in the quoted value at its end.
    const std::string level = "orvanta: --start-level: expected a whole number from 0 to 2147483647, got ";
    // The comparison is exact, so a message that named the flag twice would fail too. "nan" needs
    // its own case because NaN compares false with both bounds, and a plain test for too small or
    // too large would let it pass.
    Expect("orvanta",
           {
               {"empty level", {"--start-level", ""}, 2, level + "\"\"" + Hint("orvanta")},
               {"negative level", {"--start-level", "-5"}, 2, level + "\"-5\"" + Hint("orvanta")},
               {"word level", {"--start-level", "BLUE0"}, 2, level + "\"BLUE0\"" + Hint("orvanta")},
               {"ads value out of range, named once",
                {"--ads", "fill=2"},
                2,
                "orvanta: --ads: expected fill=F,latency=S,fail=F (fill and fail from 0 to 1, latency in "
                "seconds "
                "from 0 to 3600): bad value in \"fill=2\"" +
                    Hint("orvanta")},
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
    const std::filesystem::path fifo = run.Dir() / "fifo";
    // Nothing ever opens this pipe for writing, so a tool that simply opened it for reading would
    // block and the test would never end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The exit code tells two kinds of failure apart: 2 for a command line that cannot be
    // accepted, including a JSON input that is missing or a folder, and 1 for a save that the file
    // layer rejects. The expected text for the missing input takes the path's first 40 characters
    // and then its full length, so it fits only if the path is longer than that.
    Expect(
        "orvanta-save",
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
             "orvanta-save: rejected by the file layer: Cannot read " + run.Dir().string() +
                 ": it is a folder\n"},
            // Neither may hang the tool or be read whole.
            {"FIFO as save",
             {"check", fifo.string()},
             1,
             "orvanta-save: rejected by the file layer: Cannot read " + fifo.string() +
                 ": it is not a regular file\n"},
            {"endless device as save",
             {"decode", "/dev/zero"},
             1,
             "orvanta-save: rejected by the file layer: Cannot read /dev/zero: it is not a regular file\n"},
        });
}

// encode replaces its target by a rename: a target that is no regular file (a device, a pipe, a folder) is
// refused and left as it was, and a write that fails is a failure.
TEST_F(ToolCommandLineE2ETest, OrvantaSaveEncodesOnlyOverARegularFile) {
    const std::filesystem::path profile = run.Dir() / "profile.json";
    // The temporary stream closes at the end of the statement, so the tool finds the complete
    // file.
    std::ofstream(profile) << R"({"_goldData":5})";
    const std::filesystem::path pipe = run.Dir() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path link = run.Dir() / "link-to-pipe";
    // The link itself is not a pipe but leads to one; it must be refused just the same, since a
    // rename would replace the link.
    std::filesystem::create_symlink(pipe, link);
    const std::filesystem::path folder = run.Dir() / "folder";
    std::filesystem::create_directories(folder);
    // Messages show a long path by its first 40 characters and its length.
    const auto refused = [](const std::filesystem::path& path) {
        const std::string text = path.string();
        // Fits only paths longer than 40 characters, as the dots are always added.
        return "orvanta-save: encode: SAVE_FILE \"" + text.substr(0, 40) + "...\" (" +
               std::to_string(text.size()) + " characters) exists and is not a regular file" +
               Hint("orvanta-save");
    };
    // The first three targets exist and are refused with 2. The last has no parent folder: that
    // shows up as a failed write, hence 1 and a message checked only by its start.
    Expect("orvanta-save",
           {
               {"a pipe", {"encode", profile.string(), pipe.string()}, 2, refused(pipe)},
               {"a link to a pipe", {"encode", profile.string(), link.string()}, 2, refused(link)},
               {"a folder", {"encode", profile.string(), folder.string()}, 2, refused(folder)},
               {"a folder that does not exist",
                {"encode", profile.string(), (run.Dir() / "no/save").string()},
                1,
                "orvanta-save: ",
                false},
           });
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));
    // symlink_status does not follow links, so this sees the link itself; a rename over it would
    // have left a regular file here.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    // Also catches a file that was written or moved into the folder instead of over it.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A misspelt key would be dropped without a word and the save would hold a default in its place: encode
// names every key no profile field reads and writes nothing, unless told to with --force.
TEST_F(ToolCommandLineE2ETest, OrvantaSaveRefusesToEncodeKeysNoProfileReads) {
    struct Case {
        const char* what;
        std::string json;
        // The keys as the warning prints them, with their quotes; a key inside a list carries its
        // path, so "Extra" in the first record becomes _ingredientsData[0].Extra.
        std::vector<std::string> unknown;
    };
    const std::vector<Case> cases = {
        {"a misspelt top-level key", R"({"_gold":-5})", {"\"_gold\""}},
        {"a key inside a list's record",
         R"({"_ingredientsData":[{"ID":201,"Count":2,"Extra":"x"}],"_musicon":true})",
         {"\"_ingredientsData[0].Extra\"", "\"_musicon\""}},
    };
    for (const Case& c : cases) {
        const std::filesystem::path profile = run.Dir() / "profile.json";
        std::ofstream(profile) << c.json;
        const std::filesystem::path save = run.Dir() / "unknown.save";
        // The forced encode of the case before left a save at this path, which would make the
        // check for "nothing written" fail.
        std::filesystem::remove(save);
        const ProcessResult refused = RunProcess(
            {Tool("orvanta-save"), "encode", profile.string(), save.string()}, run.Dir() / "err.txt");
        EXPECT_EQ(refused.exitCode, 1) << c.what << "\n" << refused.err;
        for (const std::string& key : c.unknown) {
            EXPECT_NE(refused.err.find("warning: " + key + " is no field of a profile"), std::string::npos)
                << c.what << "\n"
                << refused.err;
        }
        EXPECT_FALSE(std::filesystem::exists(save)) << c.what;

        // With --force the same input is still warned about, but the save is written and the exit
        // code is 0.
        const ProcessResult forced =
            RunProcess({Tool("orvanta-save"), "encode", "--force", profile.string(), save.string()},
                       run.Dir() / "err.txt");
        EXPECT_EQ(forced.exitCode, 0) << c.what << "\n" << forced.err;
        EXPECT_NE(forced.err.find("warning: " + c.unknown.front()), std::string::npos) << forced.err;
        // Neither encode nor check is given --key here, so the save must be readable with what the
        // tool uses by default.
        const ProcessResult check =
            RunProcess({Tool("orvanta-save"), "check", save.string()}, run.Dir() / "err.txt");
        EXPECT_EQ(check.out, "ok\n") << c.what << "\n" << check.err;
    }
}

TEST_F(ToolCommandLineE2ETest, OrvantaAssetgenNamesAnUnknownCommand) {
    // An unknown word must be answered with the list of commands, while a known command without
    // its folder must name the missing option.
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
    // The game wrote this save without any key option, while each command line below passes KEY.
    const std::filesystem::path save = GameSave();
    // The option stands before the command, between command and file, and after the file.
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
    // The first word is the program, the rest its subcommand: {"orvanta-save", "check"} runs
    // "orvanta-save check --help".
    const std::vector<std::vector<std::string>> helps = {{"orvanta"},
                                                         {"orvanta-save"},
                                                         {"orvanta-save", "check"},
                                                         {"orvanta-save", "encode"},
                                                         {"orvanta-content"},
                                                         {"orvanta-content", "check"},
                                                         {"orvanta-content", "bush"},
                                                         {"orvanta-assetgen"},
                                                         {"orvanta-assetgen", "icons"}};
    for (const std::vector<std::string>& words : helps) {
        std::vector<std::string> args = {Tool(words.front())};
        args.insert(args.end(), words.begin() + 1, words.end());
        args.push_back("--help");
        const ProcessResult result = RunProcess(args, run.Dir() / "err.txt");
        EXPECT_EQ(result.exitCode, 0) << words.back();
        // The space after the name matters: without it "orvanta" would also be found in a usage
        // line of "orvanta-save". The text directly after "Usage: " must be the bare name, so a
        // path there fails.
        EXPECT_NE(result.out.find("Usage: " + words.front() + " "), std::string::npos) << result.out;
        // No default that only holds on the machine the tool was built on.
        EXPECT_EQ(result.out.find(BinaryDir().string()), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find(ORVANTA_SOURCE_DIR), std::string::npos) << result.out;
    }
    // These options are also accepted after the subcommand, so the subcommand's own help has to
    // show them.
    for (const char* command : {"check", "encode", "decode"}) {
        const ProcessResult result =
            RunProcess({Tool("orvanta-save"), command, "--help"}, run.Dir() / "err.txt");
        EXPECT_NE(result.out.find("--key TEXT"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("--settings FILE"), std::string::npos) << result.out;
    }
    const ProcessResult game = RunProcess({Tool("orvanta"), "--help"}, run.Dir() / "err.txt");
    for (const char* said :
         {"Data folder:", "~/.local/share/Orvanta/orvanta/", "Environment:", "Exit codes:"}) {
        EXPECT_NE(game.out.find(said), std::string::npos) << said << "\n" << game.out;
    }
}

TEST_F(ToolCommandLineE2ETest, EveryToolPrintsOneVersion) {
    // A std::string and not a const char*, so that the + below joins text instead of adding
    // pointers.
    for (const std::string tool : {"orvanta", "orvanta-save", "orvanta-content", "orvanta-assetgen"}) {
        const ProcessResult result = RunProcess({Tool(tool), "--version"}, run.Dir() / "err.txt");
        EXPECT_EQ(result.exitCode, 0) << tool << result.err;
        // Compares the whole output, so an extra line or a differing version in one tool fails.
        EXPECT_EQ(result.out, tool + " " + ORVANTA_TEST_VERSION + "\n");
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
    // The run must succeed whether or not the machine has a sound device.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("ALSA lib"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("AL lib:"), std::string::npos) << result.err;
}

} // namespace
} // namespace ov::e2e
