/*
 * Runs the tap, tap-object and drag script commands against a small scene with a bush, a berry and
 * a canvas. A factory turns a command's name and text arguments into a command object, and the
 * fixture then steps that object frame by frame until it gives a result. Points in scripts are in
 * reference units, 1080 by 1920, and are scaled to the screen, so expected screen positions here
 * are half of the numbers passed in.
 */
#include "engine/input/InputTestScene.h"

#include "engine/automation/InputCommands.h"

#include <map>
#include <memory>

namespace engine::test {
namespace {

class InputCommandsTest : public InputTestScene {
protected:
    InputCommandsTest() {
        for (auto& [name, factory] : InputCommandFactories()) {
            factories[name] = factory;
        }
    }

    // Runs a command the way the script runner does: Begin, then Step at the end of each later frame.
    ScriptResult Run(const std::string& name, const ScriptArgs& args, int* frames = nullptr) {
        // The factory checks the arguments and throws on bad ones, before Begin has touched the
        // scene. An unknown command name throws from the map lookup.
        auto command = factories.at(name)(args);
        auto result = command->Begin(engine);
        int count = 0;
        // The cap of 1000 frames keeps a command that never finishes from hanging the test; an
        // empty result is returned then.
        while (!result && count < 1000) {
            RunFrame();
            ++count;
            result = command->Step(engine);
        }
        if (frames) {
            *frames = count;
        }
        return result.value_or(ScriptResult{});
    }

    std::map<std::string, ScriptRunner::CommandFactory> factories;
};

TEST_F(InputCommandsTest, TapAtAReferencePointClicksWhatIsThere) {
    // The reference centre is the screen centre, where the berry is.
    const ScriptResult result = Run("tap", {"540", "960"});
    EXPECT_EQ(bushClicks->clicks, 1);
    EXPECT_EQ(result["hit"], "world");
    EXPECT_EQ(result["target"], "Berry");
    EXPECT_EQ(result["clicked"], true);
    EXPECT_FLOAT_EQ(result["x"].get<float>(), 270.0f);
    EXPECT_FLOAT_EQ(result["y"].get<float>(), 480.0f);
}

TEST_F(InputCommandsTest, TapObjectFindsUIAndWorldObjects) {
    Button& button = MakeButton("PlayButton", {100.0f, 100.0f}, {300.0f, 200.0f});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ScriptResult result = Run("tap-object", {"PlayButton"});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(result["name"], "PlayButton");
    EXPECT_EQ(result["hit"], "ui");
    // The button starts at 100 and is 300 wide, so its centre is at 250 in reference units, or 125
    // on the screen.
    EXPECT_FLOAT_EQ(result["x"].get<float>(), 125.0f);

    result = Run("tap-object", {"Berry"});
    EXPECT_EQ(bushClicks->clicks, 1);
    // The object that was hit and the one that handles the click can differ: the berry is tapped,
    // the bush responds.
    EXPECT_EQ(result["handler"], "Bush");
    EXPECT_THROW(Run("tap-object", {"Nobody"}), ScriptError);
}

TEST_F(InputCommandsTest, DragMovesOverTheGivenGameSecondsAndIsNoClick) {
    std::vector<glm::vec2> deltas;
    input->Fingers().OnFingerUpdate.AddListener([&](const Finger& f) { deltas.push_back(f.ScreenDelta()); });
    int frames = 0;
    const ScriptResult result = Run("drag", {"540", "960", "740", "960", "0.5"}, &frames);
    EXPECT_EQ(bushClicks->clicks, 0);
    EXPECT_EQ(result["dragged"], true);
    EXPECT_EQ(result["clicked"], false);
    // Half a second at 60 frames a second, plus the press and the report.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    glm::vec2 total{0.0f};
    for (const glm::vec2& d : deltas) {
        total += d;
        // 200 reference units are 100 screen pixels, spread over about 30 frames at some 3.3
        // pixels each. A bound of 10 rules out a jump in one frame, while the sum checks that no
        // distance is lost.
        EXPECT_LT(d.x, 10.0f);
    }
    EXPECT_NEAR(total.x, 100.0f, 0.01f);
}

struct BadArgs {
    const char* command;
    ScriptArgs args;
};

// Readable parameter in test names and failure messages.
void PrintTo(const BadArgs& c, std::ostream* os) {
    *os << c.command;
    for (const std::string& arg : c.args) {
        *os << " " << arg;
    }
}

class InputCommandArguments : public InputCommandsTest, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(InputCommandArguments, BadArgumentsFailWhenTheScriptLoads) {
    // Nothing but the factory is called, so the error has to come from creating the command and
    // not from running it.
    EXPECT_THROW(factories.at(GetParam().command)(GetParam().args), ScriptError);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputCommandArguments,
                         ::testing::Values(BadArgs{"tap", {"1"}}, BadArgs{"tap", {"x", "2"}},
                                           BadArgs{"tap", {"1", "2px"}},
                                           BadArgs{"drag", {"1", "2", "3", "4"}},
                                           BadArgs{"drag", {"1", "2", "3", "4", "-1"}},
                                           BadArgs{"tap-object", {}}, BadArgs{"tap-object", {"a", "b"}}));

// Each axis has its own factor. On a screen 2340 high, y 1920 maps to 1920 x 2340 / 1920 = 2340,
// the full height, while x stays at 540.
TEST(ReferencePoints, ScalePerAxisToTheScreen) {
    EXPECT_EQ(ReferenceToScreen(ScreenInfo{540, 960, 540, 960, 160.0f}, {1080.0f, 480.0f}),
              glm::vec2(540.0f, 240.0f));
    EXPECT_EQ(ReferenceToScreen(ScreenInfo{1080, 2340, 1080, 2340, 160.0f}, {540.0f, 1920.0f}),
              glm::vec2(540.0f, 2340.0f));
}

} // namespace
} // namespace engine::test
