#include "e2e/OrvantaRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Runs what docs/*.md and README.md show, so the docs cannot drift from the program: every script example,
// and every command line of the four tools, each twice in a row, as a reader trying them again would.
namespace ov::docs {
namespace {

using e2e::Json;
using e2e::ProcessResult;

const std::vector<std::string> TOOLS = {"orvanta", "orvanta-save", "orvanta-content", "orvanta-assetgen"};

// An example that must start from nothing names its data folder so; each run gets a new empty one.
constexpr const char* FRESH_FOLDER = "\"$(mktemp -d)\"";
constexpr const char* FRESH_WORD = "@fresh-folder@";

struct Block {
    std::string file;
    int line = 0;
    std::string info;
    std::vector<std::string> lines;
};

struct CommandLine {
    std::string where;
    std::string text;
};

std::filesystem::path DocsDir() {
    return std::filesystem::path(ORVANTA_SOURCE_DIR) / "docs";
}

std::vector<std::filesystem::path> DocFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(DocsDir())) {
        if (entry.path().extension() == ".md") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    files.push_back(std::filesystem::path(ORVANTA_SOURCE_DIR) / "README.md");
    return files;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<Block> FencedBlocks() {
    std::vector<Block> blocks;
    for (const auto& path : DocFiles()) {
        const std::vector<std::string> lines = ReadLines(path);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("```", 0) != 0) {
                continue;
            }
            Block block{path.filename().string(), static_cast<int>(i + 1), lines[i].substr(3), {}};
            for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i) {
                block.lines.push_back(lines[i]);
            }
            blocks.push_back(block);
        }
    }
    return blocks;
}

std::vector<std::string> Words(std::string text) {
    for (std::size_t at = text.find(FRESH_FOLDER); at != std::string::npos; at = text.find(FRESH_FOLDER)) {
        text.replace(at, std::string(FRESH_FOLDER).size(), FRESH_WORD);
    }
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

bool IsTool(const std::string& word) {
    return std::find(TOOLS.begin(), TOOLS.end(), word) != TOOLS.end();
}

// A script example is a fenced block whose first line is the command that runs it: "# orvanta ... --script
// FILE"; the block is that FILE.
bool IsScriptExample(const Block& block) {
    return !block.lines.empty() && block.lines.front().rfind("# orvanta ", 0) == 0;
}

// Lines that start with a tool's name: in fenced blocks other than script examples and shell blocks (a
// synopsis may go on over indented lines), and in inline code spans.
std::vector<CommandLine> ToolCommandLines() {
    std::vector<CommandLine> commands;
    for (const Block& block : FencedBlocks()) {
        if (IsScriptExample(block) || block.info == "sh") {
            continue;
        }
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const std::vector<std::string> words = Words(block.lines[i]);
            // "orvanta-save (save inspector)" in a folder listing is a name, not a command.
            if (words.size() < 2 || !IsTool(words[0]) || words[1].front() == '(') {
                continue;
            }
            std::string text = block.lines[i];
            while (i + 1 < block.lines.size() && block.lines[i + 1].rfind("    ", 0) == 0 &&
                   !Words(block.lines[i + 1]).empty() && Words(block.lines[i + 1])[0].front() == '[') {
                text += " " + block.lines[++i];
            }
            commands.push_back({block.file + ":" + std::to_string(block.line), text});
        }
    }
    const std::regex span("`([^`]+)`");
    for (const auto& path : DocFiles()) {
        const std::vector<std::string> lines = ReadLines(path);
        bool fenced = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("```", 0) == 0) {
                fenced = !fenced;
                continue;
            }
            if (fenced) {
                continue;
            }
            for (std::sregex_iterator it(lines[i].begin(), lines[i].end(), span), end; it != end; ++it) {
                const std::string text = (*it)[1];
                const std::vector<std::string> words = Words(text);
                if (words.size() > 1 && IsTool(words[0])) {
                    commands.push_back({path.filename().string() + ":" + std::to_string(i + 1), text});
                }
            }
        }
    }
    return commands;
}

std::string ToolPath(const std::string& tool) {
    return (e2e::BinaryDir() / "app" / tool / tool).string();
}

// A fresh folder to run in: relative paths of an example land there, and the default data folder too.
std::filesystem::path WorkDir(const std::string& name) {
    static int counter = 0;
    auto dir = e2e::BinaryDir() / "docs-examples" / (name + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "home");
    return dir;
}

// Runs a tool as the docs show it, in its own folder, without a window or the player's data folder; a run
// still going after `seconds` (a game without a script) counts as running.
// Whether a command line opens the game's window: orvanta without --backend, or with --backend window.
bool OpensAWindow(const std::vector<std::string>& words) {
    if (words.empty() || words[0] != "orvanta") {
        return false;
    }
    const auto backend = std::find(words.begin(), words.end(), "--backend");
    return backend == words.end() || (backend + 1 != words.end() && *(backend + 1) == "window");
}

ProcessResult RunShown(std::vector<std::string> words, const std::filesystem::path& dir, int seconds) {
    static int fresh = 0;
    for (std::string& word : words) {
        if (word == FRESH_WORD) {
            word = (dir / ("fresh-" + std::to_string(fresh++))).string();
            std::filesystem::create_directories(word);
        }
    }
    std::vector<std::string> args;
    // A window needs a display; without a desktop the line runs on a virtual one.
    const bool window = OpensAWindow(words);
    if (window && !e2e::HasDesktop()) {
        args = {"xvfb-run", "-a"};
    }
    args.insert(args.end(), {"env", "-C", dir.string(), "XDG_DATA_HOME=" + (dir / "home").string()});
    if (!window) {
        args.push_back("SDL_VIDEODRIVER=offscreen");
    }
    args.insert(args.end(), {"timeout", std::to_string(seconds), ToolPath(words[0])});
    args.insert(args.end(), words.begin() + 1, words.end());
    return e2e::RunProcess(args, dir / "stderr.txt");
}

constexpr int STILL_RUNNING = 124;
constexpr int RUNS = 2;

// A run of the game names its data folder: without one it would write into the reader's own save.
bool RunsTheGameWithoutADataFolder(const std::vector<std::string>& words) {
    const bool onlyPrints = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        return word == "--help" || word == "-h" || word == "--version";
    });
    return words.front() == "orvanta" && !onlyPrints &&
           std::find(words.begin(), words.end(), "--data-dir") == words.end();
}

// The data folder the docs' examples that are not about the tutorial name: a returning player's, made as
// AUTOMATION.md says.
constexpr const char* RETURNING_PLAYER_DIR = "returning";

void PrepareDataFolder(const std::vector<std::string>& words, const std::filesystem::path& dir) {
    const auto dataDir = std::find(words.begin(), words.end(), "--data-dir");
    if (dataDir == words.end() || dataDir + 1 == words.end() || *(dataDir + 1) != RETURNING_PLAYER_DIR) {
        return;
    }
    const ProcessResult made =
        e2e::RunProcess({"bash", std::string(ORVANTA_SOURCE_DIR) + "/scripts/returning_player.sh",
                         ToolPath("orvanta"), (dir / RETURNING_PLAYER_DIR).string()},
                        dir / "returning-stderr.txt");
    ASSERT_EQ(made.exitCode, 0) << made.err;
}

TEST(DocExamplesTest, EveryScriptExampleRunsWithoutAnErrorOrAMissedTarget) {
    int examples = 0;
    for (const Block& block : FencedBlocks()) {
        if (!IsScriptExample(block)) {
            continue;
        }
        ++examples;
        const std::string where = block.file + ":" + std::to_string(block.line);
        std::vector<std::string> words = Words(block.lines.front().substr(2));
        const auto script = std::find(words.begin(), words.end(), "--script");
        ASSERT_TRUE(script != words.end() && script + 1 != words.end()) << where << ": no --script FILE";
        const std::filesystem::path dir = WorkDir("script");
        std::ofstream file(dir / *(script + 1));
        for (const std::string& line : block.lines) {
            file << line << "\n";
        }
        file.close();
        EXPECT_FALSE(RunsTheGameWithoutADataFolder(words)) << where << ": the example names no --data-dir";

        // A reader trying an example again makes the returning player again first, as the docs say.
        for (int run = 1; run <= RUNS; ++run) {
            PrepareDataFolder(words, dir);
            const ProcessResult result = RunShown(words, dir, 300);
            EXPECT_EQ(result.exitCode, 0) << where << ", run " << run << "\n" << result.err;
            int lines = 0;
            std::istringstream out(result.out);
            for (std::string line; std::getline(out, line);) {
                if (line.empty() || line.front() != '{') {
                    continue;
                }
                ++lines;
                const Json json = Json::parse(line);
                EXPECT_FALSE(json.contains("error")) << where << ", run " << run << ": " << line;
                EXPECT_NE(json.value("result", ""), "no-target") << where << ", run " << run << ": " << line;
            }
            EXPECT_GT(lines, 0) << where << ": the example printed nothing";
        }
    }
    EXPECT_GT(examples, 0) << "no script example found in docs/";
}

// A block that reads as a script must say how it runs, or the test above would skip it.
TEST(DocExamplesTest, EveryBlockThatReadsAsAScriptIsARunExample) {
    const std::set<std::string> commands = {
        "wait",       "frames",    "state",      "quit",       "tap",         "drag",
        "tap-object", "tap-berry", "tap-bush",   "screenshot", "shift-clock", "load-scene",
        "scroll-to",  "expect",    "wait-until", "key",        "objects"};
    for (const Block& block : FencedBlocks()) {
        if (IsScriptExample(block) || block.lines.empty() || Words(block.lines.front()).empty()) {
            continue;
        }
        EXPECT_EQ(commands.count(Words(block.lines.front())[0]), 0u)
            << block.file << ":" << block.line
            << ": a script without its \"# orvanta ... --script FILE\" line";
    }
}

// A word of a synopsis that stands for a value: FILE, DIR, N, ID, BUSHID, PREVIEW.png, K,
// window|offscreen|null.
bool IsValueName(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return std::isupper(c) != 0; }) ||
           word.find('|') != std::string::npos;
}

std::string Help(const std::string& tool, const std::string& subcommand, const std::filesystem::path& dir) {
    std::vector<std::string> words{tool};
    if (!subcommand.empty()) {
        words.push_back(subcommand);
    }
    words.push_back("--help");
    const ProcessResult help = RunShown(words, dir, 30);
    EXPECT_EQ(help.exitCode, 0) << tool << " " << subcommand << " --help\n" << help.err;
    return help.out;
}

// Every flag and subcommand a command line names exists; a line without value names (FILE, N) runs as shown.
TEST(DocExamplesTest, EveryToolCommandLineNamesRealFlagsAndRunsWhenComplete) {
    const std::vector<CommandLine> commands = ToolCommandLines();
    EXPECT_GT(commands.size(), 3u);
    for (const CommandLine& command : commands) {
        const std::filesystem::path dir = WorkDir("command");
        std::string cleaned = command.text;
        std::replace(cleaned.begin(), cleaned.end(), '[', ' ');
        std::replace(cleaned.begin(), cleaned.end(), ']', ' ');
        const std::vector<std::string> words = Words(cleaned);
        const std::string& tool = words[0];
        const bool hasSubcommands = tool != "orvanta";
        const std::string subcommand =
            hasSubcommands && words.size() > 1 && !IsValueName(words[1]) && words[1].front() != '-' ? words[1]
                                                                                                    : "";
        // A subcommand's help leaves out the options of the tool, which it accepts too.
        std::string help = Help(tool, subcommand, dir);
        if (!subcommand.empty()) {
            help += Help(tool, "", dir);
        }
        for (const std::string& word : words) {
            if (word.rfind("--", 0) == 0) {
                const std::string flag = word.substr(0, word.find('='));
                EXPECT_NE(help.find(flag), std::string::npos) << command.where << ": " << command.text;
            }
        }

        // Only a complete line runs: no value name to fill in, nothing optional left out.
        if (command.text.find('[') != std::string::npos ||
            std::any_of(words.begin() + 1, words.end(), IsValueName)) {
            continue;
        }
        EXPECT_FALSE(RunsTheGameWithoutADataFolder(words))
            << command.where << ": " << command.text << " names no --data-dir";
        for (int run = 1; run <= RUNS; ++run) {
            const ProcessResult result = RunShown(words, dir, 5);
            EXPECT_TRUE(result.exitCode == 0 || (tool == "orvanta" && result.exitCode == STILL_RUNNING))
                << command.where << ": " << command.text << " exited with " << result.exitCode << " on run "
                << run << "\n"
                << result.err;
        }
    }
}

// Shell blocks build and benchmark the tree, so they are not run here; they must parse, and the scripts and
// build outputs they name must exist.
TEST(DocExamplesTest, ShellBlocksParseAndNameFilesThatExist) {
    const std::regex path(R"((?:\./)?(scripts/[\w.-]+|build/default/[\w./-]+))");
    for (const Block& block : FencedBlocks()) {
        if (block.info != "sh") {
            continue;
        }
        const std::string where = block.file + ":" + std::to_string(block.line);
        const std::filesystem::path dir = WorkDir("shell");
        std::ofstream(dir / "block.sh") << [&] {
            std::string text;
            for (const std::string& line : block.lines) {
                text += line + "\n";
            }
            return text;
        }();
        const ProcessResult syntax =
            e2e::RunProcess({"bash", "-n", (dir / "block.sh").string()}, dir / "err.txt");
        EXPECT_EQ(syntax.exitCode, 0) << where << "\n" << syntax.err;
        for (const std::string& line : block.lines) {
            for (std::sregex_iterator it(line.begin(), line.end(), path), end; it != end; ++it) {
                const std::string named = (*it)[1];
                std::filesystem::path file = named.rfind("build/default/", 0) == 0
                                                 ? e2e::BinaryDir() / named.substr(14)
                                                 : std::filesystem::path(ORVANTA_SOURCE_DIR) / named;
                // A build without benchmarks (the sanitizer preset) can only show that the suite's folder
                // exists.
                const std::string benchPrefix = "build/default/bench/";
                if (named.rfind(benchPrefix, 0) == 0 &&
                    !std::filesystem::exists(e2e::BinaryDir() / "bench")) {
                    const std::string suite = named.substr(benchPrefix.size());
                    file = std::filesystem::path(ORVANTA_SOURCE_DIR) / "bench" /
                           suite.substr(0, suite.find('/'));
                }
                EXPECT_TRUE(std::filesystem::exists(file)) << where << ": " << named;
            }
        }
    }
}

} // namespace
} // namespace ov::docs
