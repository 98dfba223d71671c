#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ov::e2e {

using Json = nlohmann::ordered_json;

// ORVANTA_BINARY_DIR must be defined by whatever compiles this header.
inline std::filesystem::path BinaryDir() {
    return ORVANTA_BINARY_DIR;
}

// A process's exit code and what it printed.
struct ProcessResult {
    // Stays -1 when the process did not exit normally.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A single quote closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. An empty argument becomes '' and so still reaches the program as an argument.
inline std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Stderr goes to a file so that one loop can drain stdout without the child ever blocking on a
// second, full pipe. The argument list must not be empty, and the folder of errFile must exist.
inline ProcessResult RunProcess(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
    std::string command;
    for (const std::string& arg : args) {
        command += Quote(arg) + " ";
    }
    command += "2>" + Quote(errFile.string());
    ProcessResult result;
    // A null pipe means the shell could not be started. A program that is not found shows up as
    // the shell's exit code 127 instead.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + args.front());
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), read);
    }
    // Waits for the child to end, so the stderr file is read only once it is complete.
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return result;
}

inline bool HasDesktop() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// One run of the real orvanta executable in a fresh data folder, with its script's output lines.
class OrvantaRun {
public:
    explicit OrvantaRun(const std::string& name) {
        // Process id and counter keep runs apart, also between test processes running side by
        // side: the first run named "ripe" in process 4321 uses ripe-4321-0. A leftover folder of
        // the same name is emptied first.
        static std::atomic<int> counter{0};
        _dir =
            BinaryDir() / "e2e" / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "data");
    }

    const std::filesystem::path& Dir() const { return _dir; }
    std::filesystem::path DataDir() const { return _dir / "data"; }

    // Starts the next run from a returning player's save: the tutorial passed and the consents given, so
    // a test that is about neither meets the game as such a player does.
    void StartAsReturningPlayer() const {
        const ProcessResult written =
            RunProcess({"bash", std::string(ORVANTA_SOURCE_DIR) + "/scripts/returning_player.sh",
                        (BinaryDir() / "app" / "orvanta" / "orvanta").string(), DataDir().string()},
                       _dir / "returning-player-stderr.txt");
        if (written.exitCode != 0) {
            throw std::runtime_error("scripts/returning_player.sh failed: " + written.err);
        }
    }

    ProcessResult Run(const std::string& script, std::vector<std::string> extraArgs,
                      const std::string& backend = "null") {
        const auto scriptPath = _dir / "run.script";
        std::ofstream(scriptPath) << script;
        std::vector<std::string> args{(BinaryDir() / "app" / "orvanta" / "orvanta").string(),
                                      "--backend",
                                      backend,
                                      "--data-dir",
                                      DataDir().string(),
                                      "--script",
                                      scriptPath.string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        // A window needs a display: without a desktop the run gets a virtual one.
        if (backend == "window" && !HasDesktop()) {
            args.insert(args.begin(), {"xvfb-run", "-a"});
        }
        ProcessResult result = RunProcess(args, _dir / "stderr.txt");
        _lines.clear();
        std::istringstream out(result.out);
        for (std::string line; std::getline(out, line);) {
            if (!line.empty() && line.front() == '{') {
                _lines.push_back(Json::parse(line));
            }
        }
        return result;
    }

    const std::vector<Json>& Lines() const { return _lines; }

    // Returns copies, which a test may keep across its next Run.
    std::vector<Json> LinesOf(const std::string& cmd) const {
        std::vector<Json> found;
        for (const Json& line : _lines) {
            if (line.value("cmd", "") == cmd) {
                found.push_back(line);
            }
        }
        return found;
    }

    // The save file as JSON, through the save inspector.
    Json DecodeSave() const {
        // Needs a save in the data folder, so it comes after StartAsReturningPlayer or a Run that
        // saved.
        const ProcessResult decoded =
            RunProcess({(BinaryDir() / "app" / "orvanta-save" / "orvanta-save").string(), "decode",
                        (DataDir() / "orvanta_save_1").string()},
                       _dir / "decode-stderr.txt");
        if (decoded.exitCode != 0) {
            throw std::runtime_error("orvanta-save decode failed: " + decoded.err);
        }
        return Json::parse(decoded.out);
    }

private:
    std::filesystem::path _dir;
    std::vector<Json> _lines;
};

// The names of the open windows in a state line, bottom first.
inline std::vector<std::string> WindowNames(const Json& state) {
    std::vector<std::string> names;
    for (const Json& window : state.at("windows")) {
        names.push_back(window.at("name").get<std::string>());
    }
    return names;
}

// The amount of an ingredient in a "storage" field of a state line.
inline int StoredAmount(const Json& storage, int id) {
    for (const Json& entry : storage) {
        if (entry.at("id") == id) {
            return entry.at("amount").get<int>();
        }
    }
    // An ingredient that is not listed counts as none in store.
    return 0;
}

} // namespace ov::e2e
