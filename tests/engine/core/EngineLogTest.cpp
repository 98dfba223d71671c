#include "engine/core/EngineLog.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

TEST(EngineLogTest, CaptureSeesLinesOnlyWhileAlive) {
    EngineLog::SetStderrEnabled(false);
    EngineLog::Info("before");
    std::size_t seen = 0;
    {
        LogCapture log;
        EngineLog::Info("gold {}", 5);
        EngineLog::Warning("storage full");
        EngineLog::Error("save failed");
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].text, "gold 5");
        EXPECT_EQ(lines[1].level, LogLevel::WARNING);
        EXPECT_EQ(log.Count(LogLevel::ERROR, "save"), 1u);
        EXPECT_EQ(log.Count(LogLevel::INFO, "save"), 0u);
        EXPECT_EQ(log.Count("before"), 0u);
        seen = lines.size();
    }
    EngineLog::Info("after");
    EXPECT_EQ(seen, 3u);
    EngineLog::SetStderrEnabled(true);
}

TEST(EngineLogTest, LinesFromManyThreadsAreAllKept) {
    EngineLog::SetStderrEnabled(false);
    LogCapture log;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                EngineLog::Info("threaded line");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(log.Count("threaded line"), 200u);
    EngineLog::SetStderrEnabled(true);
}

} // namespace
} // namespace engine
