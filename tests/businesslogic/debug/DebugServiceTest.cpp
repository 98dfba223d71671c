/*
 * Checks which level and text DebugService passes to its sink, when called directly and when
 * serving as the provider behind common::Log. The sink belongs to the class, not to an instance,
 * so the fixture installs one before each test and takes it out afterwards.
 */
#include "businesslogic/debug/DebugService.h"

#include "common/locator/SimpleLocator.h"
#include "common/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ov::businesslogic {
namespace {

class DebugServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugService::SetSink(
            [this](LogLevel level, const std::string& message) { lines.emplace_back(level, message); });
    }
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { DebugService::SetSink(nullptr); }

    std::vector<std::pair<LogLevel, std::string>> lines;
    DebugService service;
};

TEST_F(DebugServiceTest, EachOperationWritesItsLevel) {
    service.Log("from the service");
    service.log(std::string("from the facade"));
    service.warning(std::string("careful"));
    // An absent message is written as "Null" at Info level, not dropped.
    service.log(std::nullopt);

    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "from the service"},
        {LogLevel::Info, "from the facade"},
        {LogLevel::Warning, "careful"},
        {LogLevel::Info, "Null"},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(DebugServiceTest, AsTheLogProviderItReceivesTheFacadesLines) {
    auto provider = std::make_shared<DebugService>();
    common::Log::Init(provider);
    // Enabling writes a banner of its own, which is why two lines are expected below.
    common::Log::Enable();
    common::Log::warning("low gold");
    // Detached before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the provider installed.
    common::Log::Init(nullptr);

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, "------------------------LOG ENABLED!------------------------");
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warning, std::string("low gold")));
}

TEST_F(DebugServiceTest, KeepsItsLocatorWithoutOwningIt) {
    auto locator = std::make_shared<common::SimpleLocator>();
    service.SetLocator(locator);
    EXPECT_EQ(service.GetLocator(), locator);
    // This drops the test's own reference; a service that shared ownership would still return the
    // locator.
    locator.reset();
    EXPECT_EQ(service.GetLocator(), nullptr);
}

TEST(DebugServiceDefaultSinkTest, WritesLevelTaggedLinesToStderr) {
    DebugService service;
    ::testing::internal::CaptureStderr();
    service.log(std::string("hello"));
    service.warning(std::string("careful"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info] hello\n[warning] careful\n");
}

} // namespace
} // namespace ov::businesslogic
