/*
 * Checks the countdown before a level, in which a text shows the digits and then "GO!" and a
 * callback marks the end. Time comes from a fake microsecond clock that moves only when a test
 * advances it, so several seconds of countdown do not depend on the speed of the machine.
 * StartCounter begins the run, frames carry it on, and the tests compare the clock at the callback
 * with the expected second. The sound test builds its own engine because the fixture's view has no
 * sounds.
 */
#include "main/level/ui/UILevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "main/level/SoundFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace ov::main {
namespace {

// Rounded up from 1/60 s, so that 60 frames add up to 1.00002 s and reach the full second.
constexpr std::int64_t FRAME_MICROS = 16667;

using test::NamedSound;
using test::RecordingAudioService;

constexpr double FRAME_SECONDS = FRAME_MICROS / 1e6;

// A bare engine (no tweens) stepped 1/60 s per frame, with the countdown's text and view.
class UILevelTest : public ::testing::Test {
protected:
    UILevelTest() {
        engine.time().SetClock([this] { return clock; });
        engine::GameObject& object = engine.CreateObject("LevelUI");
        engine::GameObject& textObject = engine.CreateObject("StartTimer", &object.transform());
        text = &textObject.AddComponent<engine::Text>();
        view = &object.AddComponent<UILevel>(*text, nullptr, nullptr);
    }

    double Seconds() const { return static_cast<double>(clock) / 1e6; }

    void RunFrame() {
        // The clock moves before the frame, so a callback raised inside the frame already reads
        // that frame's time from Seconds.
        clock += FRAME_MICROS;
        engine.RunOneFrame();
    }

    bool Shown() const { return text->gameObject().ActiveSelf(); }

    engine::Engine engine;
    std::int64_t clock = 0;
    engine::Text* text = nullptr;
    UILevel* view = nullptr;
};

TEST_F(UILevelTest, TheTextIsHiddenUntilACountdownRuns) {
    EXPECT_FALSE(Shown());
}

TEST_F(UILevelTest, ShowsTheDigitsThenGoAndEmitsExactlyWhenGoIsHidden) {
    std::vector<std::string> seen;
    std::optional<double> emittedAt;
    bool goShownWhenEmitted = false;
    view->StartCounter(3, [&] {
        emittedAt = Seconds();
        // Taken inside the callback because the text is hidden by the end of the same frame,
        // before the loop could look.
        goShownWhenEmitted = Shown() && text->GetText() == UILevel::GO_TEXT;
    });
    for (int frame = 0; frame < 6 * 60 && !emittedAt; ++frame) {
        if (Shown() && (seen.empty() || seen.back() != text->GetText())) {
            seen.push_back(text->GetText());
        }
        RunFrame();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    ASSERT_TRUE(emittedAt.has_value());
    // Three digits and "GO!" at one second each make 4 s.
    EXPECT_NEAR(*emittedAt, 4.0, 2 * FRAME_SECONDS);
    EXPECT_TRUE(goShownWhenEmitted);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(view->IsCounting());
}

struct PauseCase {
    const char* name;
    double pauseAt;
    double resumeAt;
    double emitAt;
};

// Readable parameter in test names and failure messages.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class UILevelPauseTest : public UILevelTest, public ::testing::WithParamInterface<PauseCase> {};

// The digits count real seconds and "GO!" one game second, so only a pause that overlaps "GO!" delays the
// first berry, by the overlap.
TEST_P(UILevelPauseTest, OnlyTheGoSecondWaitsForAPausedGame) {
    const PauseCase& c = GetParam();
    std::optional<double> emittedAt;
    view->StartCounter(3, [&] { emittedAt = Seconds(); });
    for (int frame = 0; frame < 10 * 60 && !emittedAt; ++frame) {
        // Frames are a full step apart, so a window of half a step on either side matches at most
        // one of them and the scale is set once.
        if (std::abs(Seconds() - c.pauseAt) < FRAME_SECONDS / 2) {
            engine.time().SetTimeScale(0.0f);
        }
        if (std::abs(Seconds() - c.resumeAt) < FRAME_SECONDS / 2) {
            engine.time().SetTimeScale(1.0f);
        }
        RunFrame();
    }
    ASSERT_TRUE(emittedAt.has_value());
    EXPECT_NEAR(*emittedAt, c.emitAt, 3 * FRAME_SECONDS);
}

// "None" uses 99 s, beyond the ten seconds of the loop, so it never pauses. "DuringGo" has half a
// second left at 3.5 and spends it after 6.0, hence 6.5. "FromTheDigitsIntoGo" ends its digits at
// 3 while paused and then needs a whole second from 5.0, hence 6.0.
INSTANTIATE_TEST_SUITE_P(Pauses, UILevelPauseTest,
                         ::testing::Values(PauseCase{"None", 99.0, 99.0, 4.0},
                                           PauseCase{"DuringTheDigits", 0.5, 2.5, 4.0},
                                           PauseCase{"DuringGo", 3.5, 6.0, 6.5},
                                           PauseCase{"FromTheDigitsIntoGo", 2.5, 5.0, 6.0}),
                         [](const ::testing::TestParamInfo<PauseCase>& param) { return param.param.name; });

TEST_F(UILevelTest, AStoppedCountdownNeverEmitsAndHidesItsText) {
    int emitted = 0;
    view->StartCounter(3, [&] { ++emitted; });
    // Runs up to "GO!", the last stage before the callback. The three seconds after the stop
    // outlast the one second that was left at most.
    while (text->GetText() != UILevel::GO_TEXT) {
        RunFrame();
    }
    view->StopCounter();
    EXPECT_FALSE(Shown());
    for (int frame = 0; frame < 3 * 60; ++frame) {
        RunFrame();
    }
    EXPECT_EQ(emitted, 0);
}

TEST(UILevelSoundTest, EveryDigitTicksAndGoRings) {
    engine::Engine engine;
    std::int64_t clock = 0;
    engine.time().SetClock([&clock] { return clock; });
    engine::GameObject& object = engine.CreateObject("LevelUI");
    auto& text = engine.CreateObject("StartTimer", &object.transform()).AddComponent<engine::Text>();
    auto& view = object.AddComponent<UILevel>(text, std::make_shared<NamedSound>("tick"),
                                              std::make_shared<NamedSound>("go"));
    const auto sounds = std::make_shared<RecordingAudioService>();
    view.SetAudioService(sounds);
    view.StartCounter(3, {});
    // Five seconds run past the end of the countdown at 4 s, so a sound too many would show up,
    // and the empty callback is reached as well.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        clock += FRAME_MICROS;
        engine.RunOneFrame();
    }
    EXPECT_EQ(sounds->PlayedNames(), (std::vector<std::string>{"tick", "tick", "tick", "go"}));
}

TEST_F(UILevelTest, NoStartDelayGoesStraightToGo) {
    int emitted = 0;
    view->StartCounter(0, [&] { ++emitted; });
    RunFrame();
    EXPECT_EQ(text->GetText(), UILevel::GO_TEXT);
    // 70 frames are about 1.17 s, just over the one second of "GO!".
    for (int frame = 0; frame < 70; ++frame) {
        RunFrame();
    }
    EXPECT_EQ(emitted, 1);
}

} // namespace
} // namespace ov::main
