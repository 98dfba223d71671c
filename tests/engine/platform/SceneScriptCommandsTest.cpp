/*
 * Runs small text scripts through a ScriptRunner inside an engine and checks the scene commands by
 * the JSON lines they print. Each script is loaded, begun and then stepped frame by frame until
 * the runner reports that it is finished. Failures at run time come back as an error field in the
 * output, while malformed arguments throw when the script is loaded.
 */
#include "engine/platform/SceneScriptCommands.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// Scene 3 builds a "Viewer" object; scene 5 has a builder that fails.
class SceneScriptCommandsTest : public ::testing::Test {
protected:
    SceneScriptCommandsTest() {
        // The engine reads time from the clock member, so it moves only when RunScript adds to it.
        engine.time().SetClock([this] { return clock; });
        // The engine takes ownership of the runner; the fixture keeps a plain pointer, valid as
        // long as the engine holds the system.
        runner = &engine.AddSystem(std::make_unique<ScriptRunner>(out));
        RegisterSceneScriptCommands(*runner);
        engine.scenes().RegisterScene(3, "bushviewer", [](Engine& e) { e.CreateObject("Viewer"); });
        engine.scenes().RegisterScene(5, "broken", [](Engine&) { throw std::runtime_error("no stage"); });
        EngineLog::SetStderrEnabled(false);
    }
    ~SceneScriptCommandsTest() override { EngineLog::SetStderrEnabled(true); }

    // Returns every line in out, parsed as JSON. The stream is not cleared here, so a test that
    // runs a second script must empty it first or it gets the earlier lines again.
    std::vector<nlohmann::json> RunScript(const std::string& text) {
        std::istringstream script(text);
        runner->Load(script, "test");
        runner->Begin(engine);
        // The limit of 100 frames keeps a script that never finishes from hanging the test; the
        // checks on the lines then fail instead.
        for (int i = 0; i < 100 && !runner->Finished(); ++i) {
            clock += 16667;
            engine.RunOneFrame();
        }
        std::vector<nlohmann::json> lines;
        std::istringstream stream(out.str());
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    Engine engine;
    std::int64_t clock = 0;
    std::ostringstream out;
    ScriptRunner* runner = nullptr;
};

TEST_F(SceneScriptCommandsTest, LoadSceneReportsOnceTheSceneIsBuilt) {
    const auto lines = RunScript("load-scene 3\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["cmd"], "load-scene");
    EXPECT_EQ(lines[0]["index"], 3);
    EXPECT_EQ(lines[0]["name"], "bushviewer");
    EXPECT_EQ(lines[1]["scene"], 3);
    EXPECT_NE(engine.FindObjectByName("Viewer"), nullptr);
}

TEST_F(SceneScriptCommandsTest, AnIndexWithoutASceneOrAFailingBuilderFailsTheCommand) {
    auto lines = RunScript("load-scene 9\nstate\n");
    // One line and not two: the failed command ends the script, so state never reports.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["error"], "no scene with build index 9");
    EXPECT_TRUE(runner->Failed());

    out.str("");
    lines = RunScript("load-scene 5\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["error"], "scene 5 failed to load");
}

// Covers a missing, a surplus, a non-numeric, a negative and a fractional index. Begin is never
// called, so the exception can only come from Load.
TEST_F(SceneScriptCommandsTest, BadIndicesAreRefusedWhenTheScriptLoads) {
    for (const char* line :
         {"load-scene", "load-scene 1 2", "load-scene three", "load-scene -1", "load-scene 2.5"}) {
        SCOPED_TRACE(line);
        std::istringstream script(line);
        EXPECT_THROW(runner->Load(script, "test"), ScriptError);
    }
}

} // namespace
} // namespace engine
