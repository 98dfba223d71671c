/*
 * Tests the backends that create a GL context and plug a RenderSystem into the engine. The
 * offscreen tests share a fixture with a 180 by 320 context and drive it through GameLoop,
 * checking time, drawing, screenshots and SDL events pushed by hand. The window tests make their
 * own engine and backend, once with the display taken away and once on a real one. A backend works
 * between Create and Destroy, and the engine must outlive both calls because each takes it as an
 * argument.
 */
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/platform/BackendFactory.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/gl/OffscreenBackend.h"
#include "engine/platform/gl/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Clears DISPLAY and WAYLAND_DISPLAY for one test and puts them back after it.
class DisplayUnavailableHere {
public:
    // Changes the environment of the whole process, so the guard has to stay in scope for as long
    // as the display should be missing.
    DisplayUnavailableHere() : _x11(Take("DISPLAY")), _wayland(Take("WAYLAND_DISPLAY")) {}
    ~DisplayUnavailableHere() {
        Restore("DISPLAY", _x11);
        Restore("WAYLAND_DISPLAY", _wayland);
    }

private:
    static std::optional<std::string> Take(const char* name) {
        const char* value = std::getenv(name);
        // Copied before unsetenv, since the pointer from getenv refers to the environment's own
        // storage. nullopt means the variable was not set, which is kept apart from set but empty.
        std::optional<std::string> kept = value ? std::optional<std::string>(value) : std::nullopt;
        unsetenv(name);
        return kept;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        // A variable that was unset at the start is left alone here, so a test that sets one
        // itself must also unset it.
        if (value) {
            setenv(name, value->c_str(), 1);
        }
    }
    std::optional<std::string> _x11;
    std::optional<std::string> _wayland;
};

std::string ShotPath(const std::string& name) {
    const auto dir = std::filesystem::path(ORVANTA_BINARY_DIR) / "screenshots";
    // Screenshot fails when the folder is missing, as a test below shows, so the folder is made
    // first.
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

// A camera clearing to a colour no default has, so a screenshot shows this frame and not a blank one.
void AddCamera(Engine& engine) {
    GameObject& object = engine.CreateObject("Camera");
    object.AddComponent<Camera>().backgroundColor = {0.2f, 0.6f, 0.4f, 1.0f};
}

// The assertions inside return from this helper only; the calling test carries on after a failure.
void ExpectScreenshotOfTheCamera(RenderSystem& render, const std::string& path, int width, int height) {
    ASSERT_TRUE(render.Screenshot(path));
    std::string error;
    const auto loaded = PngFile::Read(path, &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->width, width);
    EXPECT_EQ(loaded->height, height);
    // The centre pixel, at four bytes per pixel. For 180 by 320 that is (160 * 180 + 90) * 4 =
    // byte 115560.
    const std::uint8_t* pixel = loaded->rgba.data() + (static_cast<std::size_t>(loaded->height / 2) *
                                                           static_cast<std::size_t>(loaded->width) +
                                                       static_cast<std::size_t>(loaded->width / 2)) *
                                                          4;
    // The camera's colour in bytes: 0.2 * 255 = 51, 0.6 * 255 = 153, 0.4 * 255 = 102. The margin
    // of 2 allows for rounding.
    EXPECT_NEAR(pixel[0], 51, 2);
    EXPECT_NEAR(pixel[1], 153, 2);
    EXPECT_NEAR(pixel[2], 102, 2);
}

SDL_Event Pushed(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error. The event waits in the queue until the next frame polls it.
    EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    return event;
}

class OffscreenBackendTest : public ::testing::Test {
protected:
    OffscreenBackendTest() {
        GlContextOptions options;
        options.width = 180;
        options.height = 320;
        backend = std::make_unique<OffscreenBackend>(options);
        backend->Create(engine);
    }
    // One test has already called Destroy by the time this runs, so a second call must do no harm.
    ~OffscreenBackendTest() override { backend->Destroy(engine); }

    Engine engine;
    std::unique_ptr<OffscreenBackend> backend;
};

TEST_F(OffscreenBackendTest, CreatesAContextOfTheAskedSizeAndPlugsInTheRenderer) {
    EXPECT_EQ(backend->Name(), "offscreen");
    EXPECT_TRUE(backend->HasVideo());
    EXPECT_EQ(backend->ScreenSize(), glm::ivec2(180, 320));
    EXPECT_GT(backend->Dpi(), 0.0f);
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    ASSERT_NE(render, nullptr);
    // The engine and the backend have to hand out the same renderer, not two.
    EXPECT_EQ(render, backend->Renderer());
    EXPECT_TRUE(render->HasContext());
    EXPECT_EQ(render->Screen().pixelWidth, 180);
}

TEST_F(OffscreenBackendTest, FramesStepTheClockExactlyAndPresentDrawsThem) {
    AddCamera(engine);
    GameLoop loop(engine, *backend);
    const std::int64_t utc = engine.time().UtcNowTicks();
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(loop.RunOneFrame());
    }
    // Sixty frames must add up to exactly one second. A fixed step of 16667 microseconds would
    // give 1000020 and fail.
    EXPECT_EQ(engine.time().TimeMicros(), 1000000);
    // The same second in UTC ticks, which are therefore 100 nanoseconds each.
    EXPECT_EQ(engine.time().UtcNowTicks() - utc, 10000000);
    EXPECT_EQ(engine.GetSystem<RenderSystem>()->LastStats().cameras, 1u);
}

TEST_F(OffscreenBackendTest, ScreenshotWritesThePngOfTheCurrentFrame) {
    AddCamera(engine);
    GameLoop loop(engine, *backend);
    loop.RunOneFrame();
    ExpectScreenshotOfTheCamera(*engine.GetSystem<RenderSystem>(), ShotPath("gl_offscreen"), 180, 320);
}

TEST_F(OffscreenBackendTest, ScreenshotIntoAMissingFolderFailsWithAnError) {
    // Keeps the expected error off the console while LogCapture still counts it. The switch is
    // shared by the process, so it is turned back on at the end.
    EngineLog::SetStderrEnabled(false);
    LogCapture log;
    const auto path = std::filesystem::path(ORVANTA_BINARY_DIR) / "no-such-folder" / "shot.png";
    EXPECT_FALSE(engine.GetSystem<RenderSystem>()->Screenshot(path.string()));
    EXPECT_EQ(log.Count(LogLevel::ERROR, "Screenshot"), 1u);
    EngineLog::SetStderrEnabled(true);
}

TEST_F(OffscreenBackendTest, PolledEventsReachTheHubAndQuitEndsTheLoop) {
    std::vector<Uint32> seen;
    backend->Events().Subscribe([&](const SDL_Event& event) { seen.push_back(event.type); });
    GameLoop loop(engine, *backend);
    Pushed(SDL_USEREVENT);
    EXPECT_TRUE(loop.RunOneFrame());
    // Searched for instead of comparing the whole list, because SDL may queue events of its own.
    EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_USEREVENT), seen.end());

    Pushed(SDL_QUIT);
    // The quit frame returns false, yet subscribers still receive the event, as the last check
    // shows.
    EXPECT_FALSE(loop.RunOneFrame());
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_NE(std::find(seen.begin(), seen.end(), SDL_QUIT), seen.end());
}

TEST_F(OffscreenBackendTest, GoingToTheBackgroundPausesAndComingBackResumes) {
    GameLoop loop(engine, *backend);
    Pushed(SDL_APP_WILLENTERBACKGROUND);
    // The event takes effect in the frame that polls it, so a frame has to run before the pause
    // can be seen.
    loop.RunOneFrame();
    EXPECT_TRUE(engine.IsPaused());
    Pushed(SDL_APP_DIDENTERFOREGROUND);
    loop.RunOneFrame();
    EXPECT_FALSE(engine.IsPaused());
}

TEST_F(OffscreenBackendTest, OpensNoLinks) {
    EngineLog::SetStderrEnabled(false);
    LogCapture log;
    EXPECT_FALSE(engine.application().OpenUrl("https://orvanta.example"));
    EXPECT_EQ(log.Count("offscreen"), 1u);
    EngineLog::SetStderrEnabled(true);
}

TEST_F(OffscreenBackendTest, DestroyTakesTheContextBackFromTheRenderer) {
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    backend->Destroy(engine);
    // The pointer is still used after Destroy: the renderer stays in the engine and only loses its
    // context. The screen size also keeps its value.
    EXPECT_FALSE(render->HasContext());
    EXPECT_FALSE(backend->HasVideo());
    EXPECT_EQ(backend->ScreenSize(), glm::ivec2(180, 320));
}

// A window nobody can see would leave a player in front of nothing: without a display that opens, the window
// backend refuses to start and says so; --backend offscreen is the way to run without one.
TEST(WindowBackendTest, WithoutADisplayThatOpensTheWindowBackendRefusesToStart) {
    struct Case {
        const char* what;
        const char* display;
        std::string message;
    };
    // The messages are compared as beginnings only. The second is cut off inside the bracket,
    // where further detail follows.
    const std::vector<Case> cases = {
        {"no display at all", nullptr, "No display available (DISPLAY and WAYLAND_DISPLAY are unset)"},
        {"a display nobody serves", ":4711", "No display available (SDL video could not open the display"},
    };
    for (const Case& c : cases) {
        // Must come before setenv: the guard would otherwise clear the case's own display and
        // later restore it as if it were the original.
        DisplayUnavailableHere noDisplay;
        if (c.display != nullptr) {
            setenv("DISPLAY", c.display, 1);
        }
        Engine engine;
        auto backend = CreateBackend("window");
        try {
            backend->Create(engine);
            // ADD_FAILURE records the failure without leaving the test, so the backend that
            // started is still destroyed.
            ADD_FAILURE() << c.what << ": a window backend started";
            backend->Destroy(engine);
        } catch (const DisplayUnavailable& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("--backend offscreen"), std::string::npos)
                << error.what();
        }
        // A refused start must not leave a renderer behind in the engine.
        EXPECT_EQ(engine.GetSystem<RenderSystem>(), nullptr) << c.what;
        // The guard does not remove a variable that was unset at the start, so the case's display
        // is removed here, before the guard puts back the real one.
        if (c.display != nullptr) {
            unsetenv("DISPLAY");
        }
    }
}

// Needs a desktop (or Xvfb); without one the window backend refuses to start, as above.
TEST(WindowBackendTest, OpensARealWindowOnADisplay) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no DISPLAY or WAYLAND_DISPLAY";
    }
    Engine engine;
    auto backend = CreateBackend("window");
    backend->Create(engine);
    // A cast to a reference throws std::bad_cast if the factory returned another kind of backend,
    // which fails the test.
    auto& window = dynamic_cast<WindowBackend&>(*backend);
    EXPECT_EQ(backend->Name(), "window");
    ASSERT_NE(window.Context()->Window(), nullptr);
    AddCamera(engine);
    GameLoop loop(engine, *backend);
    ASSERT_TRUE(loop.RunOneFrame());
    // The test asks for no size, so the screenshot is compared with whatever size the backend
    // reports.
    const glm::ivec2 size = backend->ScreenSize();
    ExpectScreenshotOfTheCamera(*engine.GetSystem<RenderSystem>(), ShotPath("gl_window"), size.x, size.y);
    backend->Destroy(engine);
}

} // namespace
} // namespace engine
