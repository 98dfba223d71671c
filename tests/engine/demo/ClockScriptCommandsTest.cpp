#include "DemoRun.h"

namespace ov::app::test {
namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10000000;

// Instant commands run back to back in one frame, so consecutive lines differ by the shift alone.
TEST(ClockScriptCommandsTest, ShiftClockMovesTheWallClockForwardAndBack) {
    const DemoRun run = RunDemo("shift_clock", "frames 3\n"
                                               "shift-clock 0\n"
                                               "shift-clock 3600\n"
                                               "shift-clock -90.5\n"
                                               "shift-clock 86400\n"
                                               "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto ticks = [&](std::size_t nth) {
        return run.Line("shift-clock", nth).at("utcTicks").get<std::int64_t>();
    };
    EXPECT_EQ(ticks(1) - ticks(0), 3600 * TICKS_PER_SECOND);
    EXPECT_EQ(ticks(2) - ticks(1), -905000000);
    EXPECT_EQ(ticks(3) - ticks(2), 86400 * TICKS_PER_SECOND);
    EXPECT_EQ(run.Line("shift-clock", 1).at("seconds"), 3600.0);
    // Game time does not jump with the wall clock.
    EXPECT_EQ(run.Line("state").at("frame"), 3);
    EXPECT_NEAR(run.Line("state").at("time").get<double>(), 0.05, 1e-9);
}

struct BadShift {
    const char* name;
    const char* line;
    const char* message;
};

// Readable parameter in test names and failure messages.
void PrintTo(const BadShift& c, std::ostream* os) {
    *os << c.name;
}

class ShiftClockArgumentTest : public ::testing::TestWithParam<BadShift> {};

// A bad line is refused before the first frame, with exit code 2 and the line named.
TEST_P(ShiftClockArgumentTest, BadArgumentsAreRefusedWhenTheScriptLoads) {
    const DemoRun run = RunDemo("shift_clock_bad", std::string("frames 1\n") + GetParam().line + "\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find(":2: shift-clock: "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Lines, ShiftClockArgumentTest,
                         ::testing::Values(BadShift{"missing", "shift-clock", "usage: shift-clock SECONDS"},
                                           BadShift{"two", "shift-clock 1 2", "usage: shift-clock SECONDS"},
                                           BadShift{"word", "shift-clock soon", "must be a number"},
                                           BadShift{"nan", "shift-clock nan", "must be a number"},
                                           // Longer than the calendar itself.
                                           BadShift{"far_ahead", "shift-clock 1e30", "within 9999 years"},
                                           BadShift{"far_back", "shift-clock -1e30", "within 9999 years"},
                                           BadShift{"a_day_beyond_the_span", "shift-clock 315537984000",
                                                    "within 9999 years"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Within the calendar's span, but from today beyond its end: the command fails while running, and the clock
// stays where it was.
TEST(ClockScriptCommandsTest, ShiftOutOfTheCalendarFailsAndLeavesTheClock) {
    const DemoRun run = RunDemo("shift_clock_out", "frames 1\n"
                                                   "shift-clock 315537897000\n");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1].at("error"), "the clock would leave the calendar (0001-01-01 to 9999-12-31)");
}

} // namespace
} // namespace ov::app::test
