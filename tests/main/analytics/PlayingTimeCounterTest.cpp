/*
 * Checks the text of the diagnostics overlay: total time, time in the main menu, time in the
 * level, and counted ads. The fixture steps the clock by quarter seconds and loads empty scenes at
 * chosen moments, so the expected times can be worked out by hand. The overlay sits on an object
 * that survives scene loads, which lets the total and the ad count run on while the scene times
 * start again.
 */
#include "main/analytics/PlayingTimeCounter.h"
#include "main/analytics/DiagnosticsOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ov::main {
namespace {

// Frames of a quarter second on a stepped clock; the garden and the level are empty scenes.
class PlayingTimeCounterTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so repeated steps land on whole seconds without
    // rounding drift.
    static constexpr std::int64_t FRAME_MICROS = 250'000;

    PlayingTimeCounterTest() {
        engine.time().SetClock([this] { return clockMicros; });
        engine.scenes().RegisterScene(engine::BuildIndex::GARDEN, "garden", [](engine::Engine&) {});
        engine.scenes().RegisterScene(engine::BuildIndex::LEVEL, "level", [](engine::Engine&) {});
        engine::GameObject& app = engine.CreateObject("App");
        engine.DontDestroyOnLoad(app);
        counter = &DiagnosticsOverlay::Create(app);
        text = counter->gameObject().GetComponent<engine::Text>();
        // Runs with the clock still at zero, so the overlay has had its first frame before a test
        // moves time.
        engine.RunOneFrame();
    }

    // Runs frames until the clock reads `seconds`; a load asked for completes in the frame after.
    void RunUntil(double seconds) {
        // Time goes forwards here: if the clock already reads the moment asked for, no frame runs.
        while (clockMicros < static_cast<std::int64_t>(seconds * 1e6)) {
            clockMicros += FRAME_MICROS;
            engine.RunOneFrame();
        }
    }
    // Makes the load complete at exactly the given time by asking one frame early. For 125.0 it
    // runs to 124.75, asks for the scene, and the frame at 125.0 finishes the load.
    void LoadAt(int buildIndex, double seconds) {
        RunUntil(seconds - FRAME_MICROS / 1e6);
        engine.scenes().LoadSceneAsync(buildIndex);
        RunUntil(seconds);
        ASSERT_EQ(engine.scenes().ActiveSceneIndex(), buildIndex);
    }

    engine::Engine engine;
    std::int64_t clockMicros = 0;
    PlayingTimeCounter* counter = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(PlayingTimeCounterTest, TheLevelsTimeCountsFromItsLoadAndTheMenusSlotReadsZero) {
    LoadAt(engine::BuildIndex::LEVEL, 125.0);
    RunUntil(200.0);
    // 200 s in all is 03:20, and 200 - 125 = 75 s in the level is 01:15.
    EXPECT_EQ(text->GetText(), "Game: 03:20; MM: 0; Lvl: 01:15 Ads: 0");
}

TEST_F(PlayingTimeCounterTest, TheMainMenusTimeGoesInItsOwnSlotAndCountedAdsShow) {
    LoadAt(engine::BuildIndex::GARDEN, 10.0);
    counter->CountAds();
    counter->CountAds();
    RunUntil(70.5);
    // 70.5 s reads 01:10, and the 60.5 s since the garden loaded at 10 s read 01:00.
    EXPECT_EQ(text->GetText(), "Game: 01:10; MM: 01:00; Lvl: 0 Ads: 2") << "seconds are truncated";
    LoadAt(engine::BuildIndex::LEVEL, 90.0);
    RunUntil(95.0);
    // The ads counted in the garden are kept across the load, while the menu's slot goes back to
    // zero.
    EXPECT_EQ(text->GetText(), "Game: 01:35; MM: 0; Lvl: 00:05 Ads: 2");
}

TEST_F(PlayingTimeCounterTest, TheFrameRateLineIsHiddenOnceTheOverlayStarts) {
    engine::GameObject* fps = nullptr;
    // The frame rate line is a sibling of the counter, so it is looked for by name among the
    // parent's children. If it is missing, the pointer stays null and the ASSERT below ends the
    // test.
    for (engine::Transform* child : counter->gameObject().transform().Parent()->Children()) {
        if (child->gameObject().Name() == "Fps") {
            fps = &child->gameObject();
        }
    }
    ASSERT_NE(fps, nullptr);
    EXPECT_FALSE(fps->ActiveSelf());
    EXPECT_TRUE(counter->gameObject().ActiveSelf());
}

} // namespace
} // namespace ov::main
