#include "FrameReport.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr int BUSH_ID = 101;
constexpr int SEED = 7;
// Taps, turns and waits enough for the blueberry level (12 berries) to emit, ripen and fall to the last one.
constexpr int PICKING_ROUNDS = 60;

// A whole level as a player goes through it: the countdown, picking the ripe berries while turning the bush
// to find more, and the result panel.
std::string WholeLevelScript() {
    std::string script = "wait 4.2\n";
    for (int round = 0; round < PICKING_ROUNDS; ++round) {
        script += "tap-berry READY\nwait 0.3\n";
        script += round % 2 == 0 ? "drag 300 1250 780 1250 0.3\n" : "drag 780 1250 300 1250 0.3\n";
    }
    script += "wait 2\nstate\n";
    return script;
}

struct ChildRun {
    int exitCode = -1;
    long peakKilobytes = 0;
    std::string lastPhase;
    long frames = 0;
};

// Runs the real executable on the whole-level script and reads its peak resident set from wait4, which
// reports that one child's high-water mark.
ChildRun RunWholeLevel(const std::string& backend, const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // A player who has passed the tutorial, so the level is measured as a returning player plays it.
    const std::string returning =
        fmt::format("bash '{}/scripts/returning_player.sh' '{}' '{}' >/dev/null 2>&1", ORVANTA_SOURCE_DIR,
                    ORVANTA_EXECUTABLE, (dir / "data").string());
    if (std::system(returning.c_str()) != 0) {
        return ChildRun{};
    }
    const fs::path script = dir / "level.script";
    std::ofstream(script) << WholeLevelScript();
    const fs::path out = dir / "out.jsonl";
    const fs::path err = dir / "err.txt";

    std::vector<std::string> args{ORVANTA_EXECUTABLE,
                                  "--backend",
                                  backend,
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--seed",
                                  std::to_string(SEED),
                                  "--start-level",
                                  std::to_string(BUSH_ID),
                                  "--script",
                                  script.string()};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ChildRun run;
    if (spawned != 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = usage.ru_maxrss;

    std::ifstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() != '{') {
            continue;
        }
        const Json parsed = Json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.value("cmd", "") == "state") {
            run.frames = parsed.value("frame", 0L);
            const Json& level = parsed["level"];
            run.lastPhase = level.is_object() ? level.value("phase", "") : "";
        }
    }
    return run;
}

// Peak resident memory of a whole level in a child process: null backend at most 40 MB, offscreen at most
// 150 MB (llvmpipe alone holds about 90 MB of it).
void LevelPeakMemory(benchmark::State& state, const std::string& backend, double targetMegabytes) {
    const fs::path dir =
        fs::temp_directory_path() / fmt::format("orvanta-bench-memory-{}-{}", backend, getpid());
    double peakMegabytes = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const ChildRun run = RunWholeLevel(backend, dir);
        if (run.exitCode != 0) {
            const fs::path err = dir / "err.txt";
            state.SkipWithError(
                fmt::format("orvanta exited with {}; see {}", run.exitCode, err.string()).c_str());
            return;
        }
        if (run.lastPhase != "result") {
            state.SkipWithError(
                fmt::format("the level ended in phase '{}', not on its result", run.lastPhase).c_str());
            return;
        }
        peakMegabytes = std::max(peakMegabytes, static_cast<double>(run.peakKilobytes) / 1024.0);
        frames = run.frames;
    }
    fs::remove_all(dir);
    ov::bench::FrameReport::ReportCores(state);
    state.counters["peak_rss_MB"] = peakMegabytes;
    state.counters["target_MB"] = targetMegabytes;
    state.counters["frames"] = static_cast<double>(frames);
    state.SetLabel(fmt::format("{}; peak {:.1f} MB, target {} MB {}", ov::bench::FrameReport::CoresText(),
                               peakMegabytes, targetMegabytes,
                               peakMegabytes <= targetMegabytes ? "met" : "MISSED"));
}

BENCHMARK_CAPTURE(LevelPeakMemory, null, std::string("null"), 40.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(LevelPeakMemory, offscreen, std::string("offscreen"), 150.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
