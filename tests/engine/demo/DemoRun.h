#pragma once

#include "orvanta/DemoScene.h"

#include "engine/automation/CommandLine.h"
#include "engine/automation/InputCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/ClockScriptCommands.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ov::app::test {

using Json = nlohmann::json;

inline std::filesystem::path TestOutputDir() {
    return std::filesystem::path(ORVANTA_BINARY_DIR) / "demo-tests";
}

// Screenshots stay in the build folder, to be looked at when a test fails.
inline std::string ScreenshotPath(const std::string& name) {
    const auto dir = std::filesystem::path(ORVANTA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

// What one run of the orvanta command line printed.
struct DemoRun {
    int exitCode = -1;
    std::vector<Json> lines;
    std::string errors;
    std::vector<std::string> log;

    bool Logged(const std::string& fragment) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    // The nth output line of a command (0 is the first).
    const Json& Line(const std::string& cmd, std::size_t nth = 0) const {
        for (const Json& line : lines) {
            if (line.value("cmd", "") == cmd && nth-- == 0) {
                return line;
            }
        }
        throw std::runtime_error("no line " + std::to_string(nth) + " of '" + cmd + "'");
    }
    const Json& Demo(std::size_t nthState = 0) const { return Line("state", nthState).at("demo"); }
};

// Presses and releases that stay apart, so a frame can be looked at while the finger is still down. They
// publish through the input system's hub, as a real finger's events arrive.
inline void RegisterHoldCommands(engine::ScriptRunner& runner) {
    runner.RegisterInstantCommand("press-object", 1, [](engine::Engine& e, const engine::ScriptArgs& args) {
        const glm::vec2 point = engine::ScreenPointOfObject(e, args[0]);
        e.GetSystem<engine::InputSystem>()->InjectPointerDown(point, 0);
        return engine::ScriptResult{{"x", point.x}, {"y", point.y}};
    });
    runner.RegisterInstantCommand("release-object", 1, [](engine::Engine& e, const engine::ScriptArgs& args) {
        const glm::vec2 point = engine::ScreenPointOfObject(e, args[0]);
        e.GetSystem<engine::InputSystem>()->InjectPointerUp(point, 0);
        return engine::ScriptResult{{"x", point.x}, {"y", point.y}};
    });
}

// Runs the command line as the orvanta executable composes it, on the offscreen backend, with a script.
inline DemoRun RunDemo(const std::string& name, const std::string& script,
                       const std::vector<std::string>& extraArgs = {}) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::filesystem::create_directories(TestOutputDir());
    // CTest runs each test in its own process, several at once: scripts must not share a file.
    const std::string scriptPath =
        (TestOutputDir() / (name + "." + std::to_string(getpid()) + ".script")).string();
    std::ofstream(scriptPath) << script;
    const std::string dataDir = (TestOutputDir() / "data").string();

    std::vector<std::string> args{"orvanta", "--backend", "offscreen", "--data-dir",
                                  dataDir,   "--script",  scriptPath};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }

    engine::CommandLine::Hooks hooks;
    hooks.compose = [](engine::Engine& engine, engine::ScriptRunner& runner, const engine::LaunchOptions&) {
        engine::RegisterClockScriptCommands(runner);
        RegisterHoldCommands(runner);
        RegisterDemoScene(engine, runner);
        StartDemoScene(engine);
    };
    std::ostringstream out;
    std::ostringstream err;
    DemoRun run;
    engine::LogCapture capture;
    run.exitCode = engine::CommandLine::Run(static_cast<int>(argv.size()), argv.data(), hooks, out, err);
    run.errors = err.str();
    for (const auto& line : capture.Lines()) {
        run.log.push_back(line.text);
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(Json::parse(line));
    }
    return run;
}

// The scene as it stands after loading (it always loads the same): sphere centres, the button, the title.
inline const Json& DemoLayout() {
    static const Json layout = [] {
        DemoRun run = RunDemo("layout", "frames 2\nstate\n");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run.Demo();
    }();
    return layout;
}

inline const Json& SphereIn(const Json& demo, const std::string& name) {
    for (const Json& sphere : demo.at("spheres")) {
        if (sphere.at("name") == name) {
            return sphere;
        }
    }
    throw std::runtime_error("no sphere " + name);
}

// Script coordinates are points of the 1080x1920 reference; the offscreen screen is 540x960.
constexpr float REFERENCE_PER_PIXEL = 2.0f;

inline std::string ReferencePoint(float pixelX, float pixelY) {
    std::ostringstream text;
    text << pixelX * REFERENCE_PER_PIXEL << " " << pixelY * REFERENCE_PER_PIXEL;
    return text.str();
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    int Brightness() const { return r + g + b; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG read back as RGBA rows, top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture Load(const std::string& path) {
        Picture picture;
        std::string error;
        auto loaded = engine::PngFile::Read(path, &error);
        if (!loaded.has_value()) {
            ADD_FAILURE() << "cannot read " << path << ": " << error;
            return picture;
        }
        picture.width = loaded->width;
        picture.height = loaded->height;
        picture.rgba = std::move(loaded->rgba);
        return picture;
    }

    Rgb At(float x, float y) const {
        if (rgba.empty()) {
            return {};
        }
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        const int py = std::clamp(static_cast<int>(y), 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(py) * width + px) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

} // namespace ov::app::test
